// The common-practice HART commands as data, in the order the device description
// lists them: number, operation, the one transaction with its request and reply items
// in wire order, and response codes in ascending value. A member taken through an
// index variable names the element that variable selects when the host asks for the
// command, so a host that changes the index asks again.
#pragma once

#include "dd/commands/definitions.h"
#include "dd/commands/response_texts.h"

namespace zeb::dd {

// clang-format off

// The texts that one command alone gives.
namespace text {
// Codes 9 to 12 of command 35 use these four texts, one for each bound and direction.
inline constexpr std::u16string_view lower_range_value_too_high     = u"Lower range value too high|fr|Val basse ?ch trop haute|de|Me?anfang zu hoch|kt|.b.Lower .e.rennzino ataiga takasugimasu";
inline constexpr std::u16string_view lower_range_value_too_low      = u"Lower range value too low|fr|Val basse ?ch trop basse|de|Me?anfang zu niedrig|kt|.b.Lower .e.rennzino ataiga hikusugimasu";
inline constexpr std::u16string_view upper_range_value_too_high     = u"Upper range value too high|fr|Valeur haute ?ch trop haute|de|Me?ende zu hoch|kt|.b.Upper .e.rennzino ataiga takasugimasu";
inline constexpr std::u16string_view upper_range_value_too_low      = u"Upper range value too low|fr|Valeur haute ?ch trop basse|de|Me?ende zu niedrig|kt|.b.Upper .e.rennzino ataiga hikusugimasu";
// Code 13 of command 35, for when both range values fail at once.
inline constexpr std::u16string_view range_values_out_of_limits     = u"Lower range value and upper range value out of limits|fr|Valeurs haute et basse ?ch hors limites|de|Me?anfang und -ende au?erhalb Me?grenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu";
// Code 14 of command 37. Command 36 gives span_too_small for the same code value.
inline constexpr std::u16string_view upper_range_value_pushed_over  = u"New lower range value pushed upper range value over upper sensor limit|fr|La nouv valeur basse ?ch repousse la valeur haute ?ch au-del? du maxi de gamme|de|Neuer Me?anfang hat Me?ende ?ber die obere Me?bereichsgrenze geschoben|kt|atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga sennsa-rimiltutowo koemasita";
// Codes 11 and 13 of command 82 use these two texts, both as MISC_ERROR.
inline constexpr std::u16string_view excess_correction_attempted    = u"Excess correction attempted";
inline constexpr std::u16string_view computational_error            = u"Computational error, values unchanged";
}  // namespace text

// The request sends four codes, each marked info_index(). The reply repeats each code and follows
// it with the DIGITAL_UNITS and DIGITAL_VALUE of the element that code selects. That makes 2
// status items plus 4 groups of 3, or 14 items in all.
inline constexpr Transaction read_transmitter_variables_transactions[] = {
    {0, {
        var(u"transmitter_variable_code_1").info_index(),
        var(u"transmitter_variable_code_2").info_index(),
        var(u"transmitter_variable_code_3").info_index(),
        var(u"transmitter_variable_code_4").info_index(),
    }, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"transmitter_variable_code_1"),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code_1"), u"DIGITAL_UNITS", {C, 94, 76}),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code_1"), u"DIGITAL_VALUE", {C, 95, 76}),
        var(u"transmitter_variable_code_2"),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code_2"), u"DIGITAL_UNITS", {C, 97, 76}),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code_2"), u"DIGITAL_VALUE", {C, 98, 76}),
        var(u"transmitter_variable_code_3"),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code_3"), u"DIGITAL_UNITS", {C, 100, 76}),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code_3"), u"DIGITAL_VALUE", {C, 101, 76}),
        var(u"transmitter_variable_code_4"),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code_4"), u"DIGITAL_UNITS", {C, 103, 76}),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code_4"), u"DIGITAL_VALUE", {C, 104, 76}),
    }},
};
// Code values ascend and each appears once. Code 8 is the only warning, and code 2 is a MISC_ERROR
// here, whereas command 35 lists it as DATA_ENTRY_ERROR.
inline constexpr ResponseCode read_transmitter_variables_response_codes[] = {
    {0,  SUCCESS,      text::no_specific_error},
    {2,  MISC_ERROR,   text::invalid_selection},
    {5,  MISC_ERROR,   text::too_few_data_bytes_received},
    {6,  MISC_ERROR,   text::field_device_specific_error},
    {8,  MISC_WARNING, text::update_fail},
    {16, MODE_ERROR,   text::access_restricted},
};
// A READ whose request still carries data: the four codes decide which elements the reply fills.
inline constexpr Command CmdAttrs_read_transmitter_variables{
    .number = 33,
    .operation = CommandOperation::READ,
    .transactions = read_transmitter_variables_transactions,
    .codes = read_transmitter_variables_response_codes,
};

// Index 0 is a fixed element of dynamic_variables, not an index variable, so the command always
// touches the same element whatever any code variable holds. The reply echoes DAMPING_VALUE after
// the two status items.
inline constexpr Transaction write_pv_damping_value_transactions[] = {
    {0, {member(u"dynamic_variables", 0, u"DAMPING_VALUE", {C, 129, 48})}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"DAMPING_VALUE", {C, 134, 78}),
    }},
};
// Codes 3 and 4 reject the value sent. Code 8 is a DATA_ENTRY_WARNING, and its text says the value
// was set to the nearest possible one, which is what the echoed item then carries.
inline constexpr ResponseCode write_pv_damping_value_response_codes[] = {
    {0,  SUCCESS,            text::no_specific_error},
    {3,  DATA_ENTRY_ERROR,   text::value_was_too_high},
    {4,  DATA_ENTRY_ERROR,   text::value_was_too_low},
    {5,  MISC_ERROR,         text::too_few_data_bytes_received},
    {6,  MISC_ERROR,         text::field_device_specific_error},
    {7,  MODE_ERROR,         text::in_write_protect_mode},
    {8,  DATA_ENTRY_WARNING, text::set_to_nearest_possible_value},
    {16, MODE_ERROR,         text::access_restricted},
};
// A WRITE of one item and an echo of it, the same shape as commands 44 and 47.
inline constexpr Command CmdAttrs_write_pv_damping_value{
    .number = 34,
    .operation = CommandOperation::WRITE,
    .transactions = write_pv_damping_value_transactions,
    .codes = write_pv_damping_value_response_codes,
};

// The units member is selected by whatever primary_variable_code holds and is marked info() in
// both directions. The upper range value precedes the lower in request and reply alike, so
// reordering them changes the wire layout.
inline constexpr Transaction write_pv_range_values_transactions[] = {
    {0, {
        member(u"transmitter_variables", index_variable(u"primary_variable_code"), u"DIGITAL_UNITS", {C, 161, 70}).info(),
        var(u"upperRange_value"),
        var(u"lowerRange_value"),
    }, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"transmitter_variables", index_variable(u"primary_variable_code"), u"DIGITAL_UNITS", {C, 167, 70}).info(),
        var(u"upperRange_value"),
        var(u"lowerRange_value"),
    }},
};
// Twelve codes, the longest list before command 82. Codes 9 to 13 use the texts defined above, and
// code 14 is the only warning.
inline constexpr ResponseCode write_pv_range_values_response_codes[] = {
    {0,  SUCCESS,            text::no_specific_error},
    {2,  DATA_ENTRY_ERROR,   text::invalid_selection},
    {5,  MISC_ERROR,         text::too_few_data_bytes_received},
    {6,  MISC_ERROR,         text::field_device_specific_error},
    {7,  MODE_ERROR,         text::in_write_protect_mode},
    {9,  DATA_ENTRY_ERROR,   text::lower_range_value_too_high},
    {10, DATA_ENTRY_ERROR,   text::lower_range_value_too_low},
    {11, DATA_ENTRY_ERROR,   text::upper_range_value_too_high},
    {12, DATA_ENTRY_ERROR,   text::upper_range_value_too_low},
    {13, DATA_ENTRY_ERROR,   text::range_values_out_of_limits},
    {14, DATA_ENTRY_WARNING, text::span_too_small},
    {16, MODE_ERROR,         text::access_restricted},
};
// A WRITE with three items each way; the range values are plain variables, not members of an
// indexed collection.
inline constexpr Command CmdAttrs_write_pv_range_values{
    .number = 35,
    .operation = CommandOperation::WRITE,
    .transactions = write_pv_range_values_transactions,
    .codes = write_pv_range_values_response_codes,
};

// No request items. The reply holds only the two status items, the same shape as commands 37, 38,
// 41, 42 and 43.
inline constexpr Transaction set_pv_upper_range_value_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status")}},
};
// Codes 9 and 10 are PROCESS_ERROR here, while command 35 uses the same values as DATA_ENTRY_ERROR
// for its range texts.
inline constexpr ResponseCode set_pv_upper_range_value_response_codes[] = {
    {0,  SUCCESS,            text::no_specific_error},
    {6,  MISC_ERROR,         text::field_device_specific_error},
    {7,  MODE_ERROR,         text::in_write_protect_mode},
    {9,  PROCESS_ERROR,      text::applied_process_too_high},
    {10, PROCESS_ERROR,      text::applied_process_too_low},
    {14, DATA_ENTRY_WARNING, text::span_too_small},
    {16, MODE_ERROR,         text::access_restricted},
};
// A COMMAND with no data either way, so only the code list tells it apart from command 37.
inline constexpr Command CmdAttrs_set_pv_upper_range_value{
    .number = 36,
    .operation = CommandOperation::COMMAND,
    .transactions = set_pv_upper_range_value_transactions,
    .codes = set_pv_upper_range_value_response_codes,
};

// Identical items to command 36; only the number and code list differ.
inline constexpr Transaction set_pv_lower_range_value_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status")}},
};
// The same list as command 36 except code 14, which uses the text defined above for this command
// alone.
inline constexpr ResponseCode set_pv_lower_range_value_response_codes[] = {
    {0,  SUCCESS,            text::no_specific_error},
    {6,  MISC_ERROR,         text::field_device_specific_error},
    {7,  MODE_ERROR,         text::in_write_protect_mode},
    {9,  PROCESS_ERROR,      text::applied_process_too_high},
    {10, PROCESS_ERROR,      text::applied_process_too_low},
    {14, DATA_ENTRY_WARNING, text::upper_range_value_pushed_over},
    {16, MODE_ERROR,         text::access_restricted},
};
inline constexpr Command CmdAttrs_set_pv_lower_range_value{
    .number = 37,
    .operation = CommandOperation::COMMAND,
    .transactions = set_pv_lower_range_value_transactions,
    .codes = set_pv_lower_range_value_response_codes,
};

// No data sent, and only the two status items returned.
inline constexpr Transaction reset_configuration_change_flag_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status")}},
};
// Four codes and no data-entry or process codes, since the request carries nothing to reject.
inline constexpr ResponseCode reset_configuration_change_flag_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {7,  MODE_ERROR, text::in_write_protect_mode},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_reset_configuration_change_flag{
    .number = 38,
    .operation = CommandOperation::COMMAND,
    .transactions = reset_configuration_change_flag_transactions,
    .codes = reset_configuration_change_flag_response_codes,
};

// ANALOG_VALUE of fixed element 0 goes out and is echoed back. Commands 45 and 46 have the same
// items and differ only in their code lists.
inline constexpr Transaction enter_exit_fixed_pv_current_mode_transactions[] = {
    {0, {member(u"dynamic_variables", 0, u"ANALOG_VALUE", {C, 331, 48})}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"ANALOG_VALUE", {C, 335, 78}),
    }},
};
// Code 11 is a MODE_ERROR for multidrop mode, a value that command 35 uses for an upper range
// error. A code value has meaning only within its own command's list.
inline constexpr ResponseCode enter_exit_fixed_pv_current_mode_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {3,  DATA_ENTRY_ERROR, text::value_was_too_high},
    {4,  DATA_ENTRY_ERROR, text::value_was_too_low},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {11, MODE_ERROR,       text::in_multidrop_mode},
    {16, MODE_ERROR,       text::access_restricted},
};
inline constexpr Command CmdAttrs_enter_exit_fixed_pv_current_mode{
    .number = 40,
    .operation = CommandOperation::COMMAND,
    .transactions = enter_exit_fixed_pv_current_mode_transactions,
    .codes = enter_exit_fixed_pv_current_mode_response_codes,
};

// No data either way, like commands 38 and 42.
inline constexpr Transaction perform_transmitter_self_test_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status")}},
};
// Three codes, the shortest list in the file, identical to command 42's.
inline constexpr ResponseCode perform_transmitter_self_test_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_perform_transmitter_self_test{
    .number = 41,
    .operation = CommandOperation::COMMAND,
    .transactions = perform_transmitter_self_test_transactions,
    .codes = perform_transmitter_self_test_response_codes,
};

// Same items as command 41.
inline constexpr Transaction perform_master_reset_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status")}},
};
inline constexpr ResponseCode perform_master_reset_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_perform_master_reset{
    .number = 42,
    .operation = CommandOperation::COMMAND,
    .transactions = perform_master_reset_transactions,
    .codes = perform_master_reset_response_codes,
};

// No data sent; the reply holds only the two status items.
inline constexpr Transaction set_pv_zero_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status")}},
};
// Command 36's list without code 14.
inline constexpr ResponseCode set_pv_zero_response_codes[] = {
    {0,  SUCCESS,       text::no_specific_error},
    {6,  MISC_ERROR,    text::field_device_specific_error},
    {7,  MODE_ERROR,    text::in_write_protect_mode},
    {9,  PROCESS_ERROR, text::applied_process_too_high},
    {10, PROCESS_ERROR, text::applied_process_too_low},
    {16, MODE_ERROR,    text::access_restricted},
};
inline constexpr Command CmdAttrs_set_pv_zero{
    .number = 43,
    .operation = CommandOperation::COMMAND,
    .transactions = set_pv_zero_transactions,
    .codes = set_pv_zero_response_codes,
};

// DIGITAL_UNITS of fixed element 0. Command 53 instead picks its element through
// transmitter_variable_code.
inline constexpr Transaction write_pv_units_transactions[] = {
    {0, {member(u"dynamic_variables", 0, u"DIGITAL_UNITS", {C, 440, 48})}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"DIGITAL_UNITS", {C, 445, 78}),
    }},
};
// Code 2 is the only data-entry error, since a unit is either valid or not; command 47 has the
// same list.
inline constexpr ResponseCode write_pv_units_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {2,  DATA_ENTRY_ERROR, text::invalid_selection},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {16, MODE_ERROR,       text::access_restricted},
};
inline constexpr Command CmdAttrs_write_pv_units{
    .number = 44,
    .operation = CommandOperation::WRITE,
    .transactions = write_pv_units_transactions,
    .codes = write_pv_units_response_codes,
};

// The same items as command 40: one ANALOG_VALUE of element 0 each way.
inline constexpr Transaction trim_pv_current_dac_zero_transactions[] = {
    {0, {member(u"dynamic_variables", 0, u"ANALOG_VALUE", {C, 470, 48})}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"ANALOG_VALUE", {C, 475, 78}),
    }},
};
// Command 40's list plus code 9, not_in_fixed_current_mode, which command 40 lacks. Code 9 is
// therefore a MODE_ERROR here, not a PROCESS_ERROR as in command 43.
inline constexpr ResponseCode trim_pv_current_dac_zero_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {3,  DATA_ENTRY_ERROR, text::value_was_too_high},
    {4,  DATA_ENTRY_ERROR, text::value_was_too_low},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {9,  MODE_ERROR,       text::not_in_fixed_current_mode},
    {11, MODE_ERROR,       text::in_multidrop_mode},
    {16, MODE_ERROR,       text::access_restricted},
};
inline constexpr Command CmdAttrs_trim_pv_current_dac_zero{
    .number = 45,
    .operation = CommandOperation::COMMAND,
    .transactions = trim_pv_current_dac_zero_transactions,
    .codes = trim_pv_current_dac_zero_response_codes,
};

// The same items as command 45.
inline constexpr Transaction trim_pv_current_dac_gain_transactions[] = {
    {0, {member(u"dynamic_variables", 0, u"ANALOG_VALUE", {C, 503, 48})}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"ANALOG_VALUE", {C, 508, 78}),
    }},
};
// Identical to command 45's list, code for code.
inline constexpr ResponseCode trim_pv_current_dac_gain_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {3,  DATA_ENTRY_ERROR, text::value_was_too_high},
    {4,  DATA_ENTRY_ERROR, text::value_was_too_low},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {9,  MODE_ERROR,       text::not_in_fixed_current_mode},
    {11, MODE_ERROR,       text::in_multidrop_mode},
    {16, MODE_ERROR,       text::access_restricted},
};
inline constexpr Command CmdAttrs_trim_pv_current_dac_gain{
    .number = 46,
    .operation = CommandOperation::COMMAND,
    .transactions = trim_pv_current_dac_gain_transactions,
    .codes = trim_pv_current_dac_gain_response_codes,
};

// TRANSFER_FUNCTION of fixed element 0, sent and echoed.
inline constexpr Transaction write_pv_transfer_function_transactions[] = {
    {0, {member(u"dynamic_variables", 0, u"TRANSFER_FUNCTION", {C, 536, 48})}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"TRANSFER_FUNCTION", {C, 541, 78}),
    }},
};
// Identical to command 44's list.
inline constexpr ResponseCode write_pv_transfer_function_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {2,  DATA_ENTRY_ERROR, text::invalid_selection},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {16, MODE_ERROR,       text::access_restricted},
};
inline constexpr Command CmdAttrs_write_pv_transfer_function{
    .number = 47,
    .operation = CommandOperation::WRITE,
    .transactions = write_pv_transfer_function_transactions,
    .codes = write_pv_transfer_function_response_codes,
};

// The reply has 26 items: the two status items, device_specific_status_0 to 5 and
// extended_fld_device_status. A constant 0 follows, then the standardized and analog-channel
// items, then device_specific_status_14 to 23. The constant holds its place, so removing it would
// shift every later item by one.
inline constexpr Transaction read_additional_transmitter_status_transactions[] = {
    {0, {}, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"device_specific_status_0"),
        var(u"device_specific_status_1"),
        var(u"device_specific_status_2"),
        var(u"device_specific_status_3"),
        var(u"device_specific_status_4"),
        var(u"device_specific_status_5"),
        var(u"extended_fld_device_status"),
        constant(0),
        var(u"standardized_status_0"),
        var(u"standardized_status_1"),
        var(u"analog_channel_saturated1"),
        var(u"standardized_status_2"),
        var(u"standardized_status_3"),
        var(u"analog_channel_fixed1"),
        var(u"device_specific_status_14"),
        var(u"device_specific_status_15"),
        var(u"device_specific_status_16"),
        var(u"device_specific_status_17"),
        var(u"device_specific_status_18"),
        var(u"device_specific_status_19"),
        var(u"device_specific_status_20"),
        var(u"device_specific_status_21"),
        var(u"device_specific_status_22"),
        var(u"device_specific_status_23"),
    }},
};
// Code 8 here is update_in_progress, while command 33 uses update_fail for the same value.
inline constexpr ResponseCode read_additional_transmitter_status_response_codes[] = {
    {0,  SUCCESS,      text::no_specific_error},
    {6,  MISC_ERROR,   text::field_device_specific_error},
    {8,  MISC_WARNING, text::update_in_progress},
    {16, MODE_ERROR,   text::access_restricted},
};
// The common-practice command 48, with more status bytes than the universal 48, read_additional_device_status.
inline constexpr Command CmdAttrs_read_additional_transmitter_status{
    .number = 48,
    .operation = CommandOperation::READ,
    .transactions = read_additional_transmitter_status_transactions,
    .codes = read_additional_transmitter_status_response_codes,
};

// transmitter_variable_code is a plain var here without info_index(), and no member in this
// transaction depends on it.
inline constexpr Transaction set_transmitter_variable_zero_transactions[] = {
    {0, {var(u"transmitter_variable_code")},
        {var(u"response_code"), var(u"device_status"), var(u"transmitter_variable_code")}},
};
// Codes 9 and 10 are PROCESS_ERROR, as in commands 36, 37 and 43.
inline constexpr ResponseCode set_transmitter_variable_zero_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {2,  DATA_ENTRY_ERROR, text::invalid_selection},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {9,  PROCESS_ERROR,    text::applied_process_too_high},
    {10, PROCESS_ERROR,    text::applied_process_too_low},
    {16, MODE_ERROR,       text::access_restricted},
};
inline constexpr Command CmdAttrs_set_transmitter_variable_zero{
    .number = 52,
    .operation = CommandOperation::COMMAND,
    .transactions = set_transmitter_variable_zero_transactions,
    .codes = set_transmitter_variable_zero_response_codes,
};

// The code is marked info_index() and selects the element whose DIGITAL_UNITS are written and
// echoed. A code that selects element 2 makes both units items refer to element 2.
inline constexpr Transaction write_transmitter_variable_units_transactions[] = {
    {0, {
        var(u"transmitter_variable_code").info_index(),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code"), u"DIGITAL_UNITS", {C, 1425, 74}),
    }, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"transmitter_variable_code").info_index(),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code"), u"DIGITAL_UNITS", {C, 1431, 74}),
    }},
};
// Codes 11 and 12 separate a bad variable code from a bad unit, and there is no code 2 here,
// unlike command 55.
inline constexpr ResponseCode write_transmitter_variable_units_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {11, DATA_ENTRY_ERROR, text::invalid_field_device_variable_code},
    {12, DATA_ENTRY_ERROR, text::invalid_unit},
    {16, MODE_ERROR,       text::access_restricted},
};
inline constexpr Command CmdAttrs_write_transmitter_variable_units{
    .number = 53,
    .operation = CommandOperation::WRITE,
    .transactions = write_transmitter_variable_units_transactions,
    .codes = write_transmitter_variable_units_response_codes,
};

// The same shape as command 53, with DAMPING_VALUE in place of DIGITAL_UNITS.
inline constexpr Transaction write_transmitter_variable_damping_value_transactions[] = {
    {0, {
        var(u"transmitter_variable_code").info_index(),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code"), u"DAMPING_VALUE", {C, 1496, 74}),
    }, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"transmitter_variable_code").info_index(),
        member(u"transmitter_variables", index_variable(u"transmitter_variable_code"), u"DAMPING_VALUE", {C, 1502, 74}),
    }},
};
// Nine codes: command 34's eight plus code 2 for an invalid selection.
inline constexpr ResponseCode write_transmitter_variable_damping_value_response_codes[] = {
    {0,  SUCCESS,            text::no_specific_error},
    {2,  DATA_ENTRY_ERROR,   text::invalid_selection},
    {3,  DATA_ENTRY_ERROR,   text::value_was_too_high},
    {4,  DATA_ENTRY_ERROR,   text::value_was_too_low},
    {5,  MISC_ERROR,         text::too_few_data_bytes_received},
    {6,  MISC_ERROR,         text::field_device_specific_error},
    {7,  MODE_ERROR,         text::in_write_protect_mode},
    {8,  DATA_ENTRY_WARNING, text::set_to_nearest_possible_value},
    {16, MODE_ERROR,         text::access_restricted},
};
inline constexpr Command CmdAttrs_write_transmitter_variable_damping_value{
    .number = 55,
    .operation = CommandOperation::WRITE,
    .transactions = write_transmitter_variable_damping_value_transactions,
    .codes = write_transmitter_variable_damping_value_response_codes,
};

// One plain variable sent and echoed, with no index and no member.
inline constexpr Transaction write_number_of_response_preambles_transactions[] = {
    {0, {var(u"response_preambles")}, {var(u"response_code"), var(u"device_status"), var(u"response_preambles")}},
};
// The same list as command 34 without its code 8 warning.
inline constexpr ResponseCode write_number_of_response_preambles_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {3,  DATA_ENTRY_ERROR, text::value_was_too_high},
    {4,  DATA_ENTRY_ERROR, text::value_was_too_low},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {16, MODE_ERROR,       text::access_restricted},
};
inline constexpr Command CmdAttrs_write_number_of_response_preambles{
    .number = 59,
    .operation = CommandOperation::WRITE,
    .transactions = write_number_of_response_preambles_transactions,
    .codes = write_number_of_response_preambles_response_codes,
};

// The reply holds 2 status items, the echoed code and seven members, 10 in all. Each member is
// selected by whatever device_variable_trim_code holds.
inline constexpr Transaction read_device_variable_trim_guidelines_transactions[] = {
    {0, {var(u"device_variable_trim_code").info_index()}, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"device_variable_trim_code").info_index(),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"TRIM_POINT_SUPPORT",        {C, 2235, 62}),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"TRIM_POINT_UNITS",          {C, 2236, 62}),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"MINIMUM_LOWER_TRIM_POINT",  {C, 2237, 62}),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"MAXIMUM_LOWER_TRIM_POINT",  {C, 2238, 62}),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"MINIMUM_UPPER_TRIM_POINT",  {C, 2239, 62}),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"MAXIMUM_UPPER_TRIM_POINT",  {C, 2240, 62}),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"MINIMUM_TRIM_DIFFERENTIAL", {C, 2241, 62}),
    }},
};
// Code 5 is a DATA_ENTRY_ERROR here, where commands 33 to 59 list it as MISC_ERROR. There is no
// code 6 or 16, and codes 17, 19 and 32 appear only in commands 80 to 83.
inline constexpr ResponseCode read_device_variable_trim_guidelines_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {5,  DATA_ENTRY_ERROR, text::too_few_data_bytes_received},
    {17, DATA_ENTRY_ERROR, text::invalid_field_device_variable_code},
    {19, DATA_ENTRY_ERROR, text::device_variable_not_allowed},
    {32, MODE_ERROR,       text::busy},
};
// Number 81 comes before 80 here, so these definitions are not sorted by command number.
inline constexpr Command CmdAttrs_read_device_variable_trim_guidelines{
    .number = 81,
    .operation = CommandOperation::READ,
    .transactions = read_device_variable_trim_guidelines_transactions,
    .codes = read_device_variable_trim_guidelines_response_codes,
};

// Element 0 whatever device_variable_trim_code holds.
inline constexpr Transaction read_device_variable_trim_point_transactions[] = {
    {0, {var(u"device_variable_trim_code").info_index()}, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"device_variable_trim_code").info_index(),
        member(u"transmitter_variables", 0, u"TRIM_POINT_UNITS", {C, 2205, 38}),
        member(u"transmitter_variables", 0, u"LOWER_TRIM_POINT", {C, 2206, 38}),
        member(u"transmitter_variables", 0, u"UPPER_TRIM_POINT", {C, 2207, 38}),
    }},
};
// Identical to command 81's list.
inline constexpr ResponseCode read_device_variable_trim_point_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {5,  DATA_ENTRY_ERROR, text::too_few_data_bytes_received},
    {17, DATA_ENTRY_ERROR, text::invalid_field_device_variable_code},
    {19, DATA_ENTRY_ERROR, text::device_variable_not_allowed},
    {32, MODE_ERROR,       text::busy},
};
inline constexpr Command CmdAttrs_read_device_variable_trim_point{
    .number = 80,
    .operation = CommandOperation::READ,
    .transactions = read_device_variable_trim_point_transactions,
    .codes = read_device_variable_trim_point_response_codes,
};

// TRIM_POINT_SUPPORT is marked info() while units and value are plain. All three follow
// device_variable_trim_code in both directions.
inline constexpr Transaction write_device_variable_trim_point_transactions[] = {
    {0, {
        var(u"device_variable_trim_code").info_index(),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"TRIM_POINT_SUPPORT", {C, 2263, 62}).info(),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"TRIM_POINT_UNITS",   {C, 2264, 62}),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"DIGITAL_VALUE",      {C, 2265, 62}),
    }, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"device_variable_trim_code").info_index(),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"TRIM_POINT_SUPPORT", {C, 2271, 62}).info(),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"TRIM_POINT_UNITS",   {C, 2272, 62}),
        member(u"transmitter_variables", index_variable(u"device_variable_trim_code"), u"DIGITAL_VALUE",      {C, 2273, 62}),
    }},
};
// 21 codes, the longest list in the file. Codes 33 to 36 are delayed-response states, all
// MODE_ERROR, and codes 11 and 13 use the texts defined above.
inline constexpr ResponseCode write_device_variable_trim_point_response_codes[] = {
    {0,  SUCCESS,            text::no_specific_error},
    {2,  DATA_ENTRY_ERROR,   text::invalid_selection},
    {3,  DATA_ENTRY_ERROR,   text::value_was_too_high},
    {4,  DATA_ENTRY_ERROR,   text::value_was_too_low},
    {5,  DATA_ENTRY_ERROR,   text::too_few_data_bytes_received},
    {6,  MISC_ERROR,         text::field_device_specific_error},
    {7,  MODE_ERROR,         text::in_write_protect_mode},
    {9,  PROCESS_ERROR,      text::applied_process_too_high},
    {10, PROCESS_ERROR,      text::applied_process_too_low},
    {11, MISC_ERROR,         text::excess_correction_attempted},
    {13, MISC_ERROR,         text::computational_error},
    {14, DATA_ENTRY_WARNING, text::span_too_small},
    {16, MODE_ERROR,         text::access_restricted},
    {17, DATA_ENTRY_ERROR,   text::invalid_field_device_variable_code},
    {18, DATA_ENTRY_ERROR,   text::invalid_unit},
    {19, DATA_ENTRY_ERROR,   text::device_variable_not_allowed},
    {32, MODE_ERROR,         text::busy},
    {33, MODE_ERROR,         text::delayed_response_initiated},
    {34, MODE_ERROR,         text::delayed_response_running},
    {35, MODE_ERROR,         text::delayed_response_dead},
    {36, MODE_ERROR,         text::delayed_response_conflict},
};
inline constexpr Command CmdAttrs_write_device_variable_trim_point{
    .number = 82,
    .operation = CommandOperation::WRITE,
    .transactions = write_device_variable_trim_point_transactions,
    .codes = write_device_variable_trim_point_response_codes,
};

// Only the trim code goes out and comes back.
inline constexpr Transaction reset_device_variable_trim_transactions[] = {
    {0, {var(u"device_variable_trim_code").info_index()},
        {var(u"response_code"), var(u"device_status"), var(u"device_variable_trim_code").info_index()}},
};
// Twelve codes. Like commands 80 and 81, it has no code 6, and it shares command 82's
// delayed-response codes 33 to 36.
inline constexpr ResponseCode reset_device_variable_trim_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {2,  DATA_ENTRY_ERROR, text::invalid_selection},
    {5,  DATA_ENTRY_ERROR, text::too_few_data_bytes_received},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {16, MODE_ERROR,       text::access_restricted},
    {17, DATA_ENTRY_ERROR, text::invalid_field_device_variable_code},
    {19, DATA_ENTRY_ERROR, text::device_variable_not_allowed},
    {32, MODE_ERROR,       text::busy},
    {33, MODE_ERROR,       text::delayed_response_initiated},
    {34, MODE_ERROR,       text::delayed_response_running},
    {35, MODE_ERROR,       text::delayed_response_dead},
    {36, MODE_ERROR,       text::delayed_response_conflict},
};
// A COMMAND whose only data is the selecting code, unlike 80 to 82, which are READ and WRITE.
inline constexpr Command CmdAttrs_reset_device_variable_trim{
    .number = 83,
    .operation = CommandOperation::COMMAND,
    .transactions = reset_device_variable_trim_transactions,
    .codes = reset_device_variable_trim_response_codes,
};

// clang-format on

}  // namespace zeb::dd
