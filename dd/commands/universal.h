// The universal HART commands as data: number, operation, transactions with their
// request and reply items in wire order, and response codes in ascending value.
#pragma once

#include "dd/commands/definitions.h"
#include "dd/commands/response_texts.h"

namespace zeb::dd {

// clang-format off

// --- identity and tag ---

inline constexpr Transaction read_unique_identifier_transactions[] = {
    {0, {}, {
        var(u"response_code"),
        var(u"device_status"),
        constant(254),
        var(u"device_type"),
        var(u"request_preambles"),
        var(u"universal_revision"),
        var(u"transmitter_revision"),
        var(u"software_revision"),
        var(u"hardware_revision", 0xF8),
        var(u"physical_signaling_code", 0x07),
        var(u"device_flags"),
        var(u"device_id"),
        var(u"response_preambles_H7"),
        var(u"max_num_device_variables_H7"),
        var(u"config_change_counter_H7"),
        var(u"extended_fld_device_status_H7"),
        var(u"manufacturer_id"),
        var(u"private_label_distributor_H7"),
        var(u"device_profile_H7"),
    }},
};
// Codes 0, 6 and 16, with the same kinds and texts as commands 12, 13, 15 and 16. Command 0 sends
// no request items and, like every command here without them, lists no code 5.
inline constexpr ResponseCode read_unique_identifier_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
// Command 0's reply puts constant(254) after the two status items and places manufacturer_id among
// the _H7 items, while command 11 puts it straight after 254. The second arguments 0xF8 and 0x07
// on hardware_revision and physical_signaling_code share no bit and together make 0xFF.
inline constexpr Command CmdAttrs_read_unique_identifier{
    .number = 0,
    .operation = CommandOperation::READ,
    .transactions = read_unique_identifier_transactions,
    .codes = read_unique_identifier_response_codes,
};

// The request is the tag alone. The reply repeats command 0's items up to device_id, but moves
// manufacturer_id to fourth place and has no _H7 items.
inline constexpr Transaction read_unique_identifier_with_tag_transactions[] = {
    {0, {var(u"tag")}, {
        var(u"response_code"),
        var(u"device_status"),
        constant(254),
        var(u"manufacturer_id"),
        var(u"device_type"),
        var(u"request_preambles"),
        var(u"universal_revision"),
        var(u"transmitter_revision"),
        var(u"software_revision"),
        var(u"hardware_revision", 0xF8),
        var(u"physical_signaling_code", 0x07),
        var(u"device_flags"),
        var(u"device_id"),
    }},
};
// Adds code 5 to command 0's list. Every command in this file that sends request items lists code
// 5, and no command without them does.
inline constexpr ResponseCode read_unique_identifier_with_tag_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {5,  MISC_ERROR, text::too_few_data_bytes_received},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
// The only command in this file marked COMMAND rather than READ or WRITE.
inline constexpr Command CmdAttrs_read_unique_identifier_with_tag{
    .number = 11,
    .operation = CommandOperation::COMMAND,
    .transactions = read_unique_identifier_with_tag_transactions,
    .codes = read_unique_identifier_with_tag_response_codes,
};

// The reply carries message alone, the same variable command 17 writes and echoes.
inline constexpr Transaction read_message_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status"), var(u"message")}},
};
// Same three codes as commands 0, 13 and 16.
inline constexpr ResponseCode read_message_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_read_message{
    .number = 12,
    .operation = CommandOperation::READ,
    .transactions = read_message_transactions,
    .codes = read_message_response_codes,
};

// Reads tag, descriptor and date in the order command 18 writes and echoes them. This tag is the
// same variable command 11 sends as its request.
inline constexpr Transaction read_tag_descriptor_date_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status"), var(u"tag"), var(u"descriptor"), var(u"date")}},
};
// Same three codes as commands 0 and 12.
inline constexpr ResponseCode read_tag_descriptor_date_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_read_tag_descriptor_date{
    .number = 13,
    .operation = CommandOperation::READ,
    .transactions = read_tag_descriptor_date_transactions,
    .codes = read_tag_descriptor_date_response_codes,
};

// Read partner of command 19, which writes and echoes final_assembly_number.
inline constexpr Transaction read_final_assembly_number_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status"), var(u"final_assembly_number")}},
};
inline constexpr ResponseCode read_final_assembly_number_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_read_final_assembly_number{
    .number = 16,
    .operation = CommandOperation::READ,
    .transactions = read_final_assembly_number_transactions,
    .codes = read_final_assembly_number_response_codes,
};

// The reply item is the variable command 22 writes and echoes.
inline constexpr Transaction read_long_tag_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status"), var(u"longTag")}},
};
// Unlike commands 12, 13 and 16, code 6 is absent and code 32 (busy) is present, as in command 14.
inline constexpr ResponseCode read_long_tag_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {16, MODE_ERROR, text::access_restricted},
    {32, MODE_ERROR, text::busy},
};
inline constexpr Command CmdAttrs_read_long_tag{
    .number = 20,
    .operation = CommandOperation::READ,
    .transactions = read_long_tag_transactions,
    .codes = read_long_tag_response_codes,
};

// --- dynamic variables ---

inline constexpr Transaction read_pv_transactions[] = {
    {0, {}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"DIGITAL_UNITS", {U, 793, 78}),
        member(u"dynamic_variables", 0, u"DIGITAL_VALUE", {U, 793, 116}),
    }},
    {1, {}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"DIGITAL_UNITS", {U, 804, 78}),
        var(u"PV_Value"),
    }},
};
// Same four codes as commands 2 and 3, the only commands here that give code 8 the text
// update_fail.
inline constexpr ResponseCode read_pv_response_codes[] = {
    {0,  SUCCESS,      text::no_specific_error},
    {6,  MISC_ERROR,   text::field_device_specific_error},
    {8,  MISC_WARNING, text::update_fail},
    {16, MODE_ERROR,   text::access_restricted},
};
// Two transactions. Transaction 0 reads both units and value as dynamic_variables members.
// Transaction 1 reads the units member with a different reference (804 rather than 793) and takes
// the value from PV_Value instead. Each member reference carries its own triple, so a copied row
// needs its triple checked.
inline constexpr Command CmdAttrs_read_pv{
    .number = 1,
    .operation = CommandOperation::READ,
    .transactions = read_pv_transactions,
    .codes = read_pv_response_codes,
};

// Reads loop_current and then percentRange, two plain variables with no member references.
inline constexpr Transaction read_pv_current_and_percent_range_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status"), var(u"loop_current"), var(u"percentRange")}},
};
// Same four codes as commands 1 and 3.
inline constexpr ResponseCode read_pv_current_and_percent_range_response_codes[] = {
    {0,  SUCCESS,      text::no_specific_error},
    {6,  MISC_ERROR,   text::field_device_specific_error},
    {8,  MISC_WARNING, text::update_fail},
    {16, MODE_ERROR,   text::access_restricted},
};
inline constexpr Command CmdAttrs_read_pv_current_and_percent_range{
    .number = 2,
    .operation = CommandOperation::READ,
    .transactions = read_pv_current_and_percent_range_transactions,
    .codes = read_pv_current_and_percent_range_response_codes,
};

// Lists three dynamic_variables members and nothing else. Each cites source D, where commands 1,
// 14 and 15 cite U. DIGITAL_UNITS and DIGITAL_VALUE share 87 in their references, while
// ANALOG_VALUE has 86.
inline constexpr Transaction read_dynamic_variables_and_pv_current_transactions[] = {
    {0, {}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"ANALOG_VALUE",  {D, 86, 64}),
        member(u"dynamic_variables", 0, u"DIGITAL_UNITS", {D, 87, 64}),
        member(u"dynamic_variables", 0, u"DIGITAL_VALUE", {D, 87, 102}),
    }},
};
// Same four codes as commands 1 and 2.
inline constexpr ResponseCode read_dynamic_variables_and_pv_current_response_codes[] = {
    {0,  SUCCESS,      text::no_specific_error},
    {6,  MISC_ERROR,   text::field_device_specific_error},
    {8,  MISC_WARNING, text::update_fail},
    {16, MODE_ERROR,   text::access_restricted},
};
inline constexpr Command CmdAttrs_read_dynamic_variables_and_pv_current{
    .number = 3,
    .operation = CommandOperation::READ,
    .transactions = read_dynamic_variables_and_pv_current_transactions,
    .codes = read_dynamic_variables_and_pv_current_response_codes,
};

// --- loop, sensor, output and additional status ---

inline constexpr Transaction read_loop_configuration_transactions[] = {
    {0, {}, {var(u"response_code"), var(u"device_status"), var(u"polling_address"), var(u"loop_current_mode")}},
};
// Only codes 0 and 16, the shortest list here.
inline constexpr ResponseCode read_loop_configuration_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
// The reply is polling_address and then loop_current_mode, the two variables command 6 sends and
// echoes in the same order.
inline constexpr Command CmdAttrs_read_loop_configuration{
    .number = 7,
    .operation = CommandOperation::READ,
    .transactions = read_loop_configuration_transactions,
    .codes = read_loop_configuration_response_codes,
};

// constant(255) fills the position between the serial number and the upper limit. The four members
// all cite U, with 1266, 1268, 1269 and 1270 as the middle number and 36 as the last.
inline constexpr Transaction read_pv_sensor_info_transactions[] = {
    {0, {}, {
        var(u"response_code"),
        var(u"device_status"),
        member(u"dynamic_variables", 0, u"SENSOR_SERIAL_NUMBER", {U, 1266, 36}),
        constant(255),
        member(u"dynamic_variables", 0, u"UPPER_SENSOR_LIMIT",   {U, 1268, 36}),
        member(u"dynamic_variables", 0, u"LOWER_SENSOR_LIMIT",   {U, 1269, 36}),
        member(u"dynamic_variables", 0, u"MINIMUM_SPAN",         {U, 1270, 36}),
    }},
};
// Codes 0, 16 and 32, as in command 20.
inline constexpr ResponseCode read_pv_sensor_info_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {16, MODE_ERROR, text::access_restricted},
    {32, MODE_ERROR, text::busy},
};
inline constexpr Command CmdAttrs_read_pv_sensor_info{
    .number = 14,
    .operation = CommandOperation::READ,
    .transactions = read_pv_sensor_info_transactions,
    .codes = read_pv_sensor_info_response_codes,
};

// Eleven reply items. upperRange_value comes before lowerRange_value, constant(250) sits between
// write_protect and loop_flags, and RANGE_UNITS is the only item marked .info(). DAMPING_VALUE is
// the only other member reference.
inline constexpr Transaction read_pv_output_info_transactions[] = {
    {0, {}, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"loop_alarm_code"),
        var(u"transfer_function"),
        member(u"dynamic_variables", 0, u"RANGE_UNITS",   {U, 1336, 64}).info(),
        var(u"upperRange_value"),
        var(u"lowerRange_value"),
        member(u"dynamic_variables", 0, u"DAMPING_VALUE", {U, 1337, 64}),
        var(u"write_protect"),
        constant(250),
        var(u"loop_flags"),
    }},
};
// Same three codes as command 0.
inline constexpr ResponseCode read_pv_output_info_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_read_pv_output_info{
    .number = 15,
    .operation = CommandOperation::READ,
    .transactions = read_pv_output_info_transactions,
    .codes = read_pv_output_info_response_codes,
};

// Transaction 0 sends nothing and reads eight status variables, numbered 0 to 5, 14 and 15.
// Transaction 1 sends the same eight marked .info() and reads them back marked .info(), in the
// same eight-item order on both sides.
inline constexpr Transaction read_additional_device_status_transactions[] = {
    {0, {}, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"device_specific_status_0"),
        var(u"device_specific_status_1"),
        var(u"device_specific_status_2"),
        var(u"device_specific_status_3"),
        var(u"device_specific_status_4"),
        var(u"device_specific_status_5"),
        var(u"device_specific_status_14"),
        var(u"device_specific_status_15"),
    }},
    {1, {
        var(u"device_specific_status_0").info(),
        var(u"device_specific_status_1").info(),
        var(u"device_specific_status_2").info(),
        var(u"device_specific_status_3").info(),
        var(u"device_specific_status_4").info(),
        var(u"device_specific_status_5").info(),
        var(u"device_specific_status_14").info(),
        var(u"device_specific_status_15").info(),
    }, {
        var(u"response_code"),
        var(u"device_status"),
        var(u"device_specific_status_0").info(),
        var(u"device_specific_status_1").info(),
        var(u"device_specific_status_2").info(),
        var(u"device_specific_status_3").info(),
        var(u"device_specific_status_4").info(),
        var(u"device_specific_status_5").info(),
        var(u"device_specific_status_14").info(),
        var(u"device_specific_status_15").info(),
    }},
};
// The only list with code 8 as update_in_progress and code 14 as status_bytes_mismatch, both
// MISC_WARNING. Code 5 here is DATA_ENTRY_ERROR, as in command 22, rather than MISC_ERROR as in 6,
// 11, 17, 18 and 19.
inline constexpr ResponseCode read_additional_device_status_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {5,  DATA_ENTRY_ERROR, text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {8,  MISC_WARNING,     text::update_in_progress},
    {14, MISC_WARNING,     text::status_bytes_mismatch},
    {16, MODE_ERROR,       text::access_restricted},
};
// The universal command 48 (status bytes 0 to 5, 14, 15); the common-practice 48 is read_additional_transmitter_status.
inline constexpr Command CmdAttrs_read_additional_device_status{
    .number = 48,
    .operation = CommandOperation::READ,
    .transactions = read_additional_device_status_transactions,
    .codes = read_additional_device_status_response_codes,
};

// --- writes ---

inline constexpr Transaction write_polling_address_transactions[] = {
    {0, {var(u"polling_address"), var(u"loop_current_mode")},
        {var(u"response_code"), var(u"device_status"), var(u"polling_address"), var(u"loop_current_mode")}},
};
// Code 2 (invalid_selection, DATA_ENTRY_ERROR) appears only here. Codes 5, 6, 7 and 16 match those
// of commands 17, 18 and 19.
inline constexpr ResponseCode write_polling_address_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {2,  DATA_ENTRY_ERROR, text::invalid_selection},
    {5,  MISC_ERROR,       text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {16, MODE_ERROR,       text::access_restricted},
};
// The request and the echoed reply name the same two variables, in the same order as command 7's
// reply.
inline constexpr Command CmdAttrs_write_polling_address{
    .number = 6,
    .operation = CommandOperation::WRITE,
    .transactions = write_polling_address_transactions,
    .codes = write_polling_address_response_codes,
};

// Sends message and gets it echoed after the two status items.
inline constexpr Transaction write_message_transactions[] = {
    {0, {var(u"message")}, {var(u"response_code"), var(u"device_status"), var(u"message")}},
};
// Same five codes as commands 18 and 19. These writes add codes 5 and 7 to the 0, 6 and 16 of the
// reads they pair with.
inline constexpr ResponseCode write_message_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {5,  MISC_ERROR, text::too_few_data_bytes_received},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {7,  MODE_ERROR, text::in_write_protect_mode},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_write_message{
    .number = 17,
    .operation = CommandOperation::WRITE,
    .transactions = write_message_transactions,
    .codes = write_message_response_codes,
};

// Sends tag, descriptor and date and gets all three echoed, in the order command 13 reads them.
inline constexpr Transaction write_tag_descriptor_date_transactions[] = {
    {0, {var(u"tag"), var(u"descriptor"), var(u"date")},
        {var(u"response_code"), var(u"device_status"), var(u"tag"), var(u"descriptor"), var(u"date")}},
};
// Same five codes as commands 17 and 19.
inline constexpr ResponseCode write_tag_descriptor_date_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {5,  MISC_ERROR, text::too_few_data_bytes_received},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {7,  MODE_ERROR, text::in_write_protect_mode},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_write_tag_descriptor_date{
    .number = 18,
    .operation = CommandOperation::WRITE,
    .transactions = write_tag_descriptor_date_transactions,
    .codes = write_tag_descriptor_date_response_codes,
};

// Write partner of command 16. The request and the echo both hold final_assembly_number alone.
inline constexpr Transaction write_final_assembly_number_transactions[] = {
    {0, {var(u"final_assembly_number")},
        {var(u"response_code"), var(u"device_status"), var(u"final_assembly_number")}},
};
// Same five codes as commands 17 and 18.
inline constexpr ResponseCode write_final_assembly_number_response_codes[] = {
    {0,  SUCCESS,    text::no_specific_error},
    {5,  MISC_ERROR, text::too_few_data_bytes_received},
    {6,  MISC_ERROR, text::field_device_specific_error},
    {7,  MODE_ERROR, text::in_write_protect_mode},
    {16, MODE_ERROR, text::access_restricted},
};
inline constexpr Command CmdAttrs_write_final_assembly_number{
    .number = 19,
    .operation = CommandOperation::WRITE,
    .transactions = write_final_assembly_number_transactions,
    .codes = write_final_assembly_number_response_codes,
};

// Sends longTag and gets it echoed, the variable command 20 reads.
inline constexpr Transaction write_long_tag_transactions[] = {
    {0, {var(u"longTag")}, {var(u"response_code"), var(u"device_status"), var(u"longTag")}},
};
// Ten codes, the longest list here. Codes 33 to 36 appear only in this command, and code 32 is
// shared with commands 14 and 20. Codes 7 and 16 to 36 are all MODE_ERROR.
inline constexpr ResponseCode write_long_tag_response_codes[] = {
    {0,  SUCCESS,          text::no_specific_error},
    {5,  DATA_ENTRY_ERROR, text::too_few_data_bytes_received},
    {6,  MISC_ERROR,       text::field_device_specific_error},
    {7,  MODE_ERROR,       text::in_write_protect_mode},
    {16, MODE_ERROR,       text::access_restricted},
    {32, MODE_ERROR,       text::busy},
    {33, MODE_ERROR,       text::delayed_response_initiated},
    {34, MODE_ERROR,       text::delayed_response_running},
    {35, MODE_ERROR,       text::delayed_response_dead},
    {36, MODE_ERROR,       text::delayed_response_conflict},
};
// Write partner of command 20.
inline constexpr Command CmdAttrs_write_long_tag{
    .number = 22,
    .operation = CommandOperation::WRITE,
    .transactions = write_long_tag_transactions,
    .codes = write_long_tag_response_codes,
};

// clang-format on

}  // namespace zeb::dd
