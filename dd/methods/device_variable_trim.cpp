// The trims of a device variable chosen through device_variable_trim_code: the trim at
// its trim points against an applied input (commands 81, 80 and 82), and the reset of
// its factory trim (commands 80 and 83). Every member of the chosen variable is resolved
// anew at each use, so that a new choice takes effect at once.
#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"
#include "dd/methods/texts.h"

namespace zeb::dd {

namespace {

// clang-format off
constexpr std::u16string_view connect_meter_to_trim = u"Connect reference meter to trim device variable";

constexpr std::u16string_view select_variable_to_trim =
    u"Select fld dev var sensor to trim"
    u"|fr|S?lectionner capt var instr ? ajuster"
    u"|de|Sensor Feldger. z. Abgleich w?hl."
    u"|kt|torimuno fwi-rudodebaisu bariaburu sennsa-wo senntaku";

constexpr std::u16string_view apply_lower_input =
    u"Apply input between %{trim_min} and %{trim_max}, previous trim = %{trim_point}."
    u"\r\n\r\n"
    u"Process value is %0 %1. Press OK when stable.";

constexpr std::u16string_view apply_upper_input =
    u"Apply upper input between %{trim_min} and %{trim_max}, previous trim = %{trim_point}."
    u"\r\n\r\n"
    u"Process value is %0 %1. Press OK when stable.";

constexpr std::u16string_view applied_equal_to_meter = u"Applied process %0 %1 equal to reference meter?";

constexpr std::u16string_view trim_another_variable = u"Do you want to trim another device variable?";

constexpr std::u16string_view reset_trim_points =
    u"Current trimpoints: %{lower_trim_point} and %{upper_trim_point} %{0}."
    u"\r\n\r\n"
    u"Do you want to reset them?";
// clang-format on

// transmitter_variables[device_variable_trim_code].MEMBER where a statement names it: the
// line of the common DD source file, and the columns of the element and of the member.
constexpr MemberRef chosen(std::u16string_view member, int line, int element_column, int member_column)
{
    const ArrayMember reference = {u"transmitter_variables", index_variable(u"device_variable_trim_code"), member};
    return {reference, source::C, line, element_column, member_column};
}

// The variable's trim support when it has both trim points.
constexpr LONG both_points = 3;
// The trim point that command 82 writes, given in TRIM_POINT_SUPPORT.
constexpr SHORT lower_point = 1;
constexpr SHORT upper_point = 2;

// Response codes of command 81 that let the user choose again.
bool chooses_again(BYTE code) { return code == 17 || code == 19; }
// Response codes of command 82 that repeat the trim point: the value or the applied
// process too high or too low.
bool repeats_point(BYTE code) { return code == 3 || code == 4 || code == 9 || code == 10; }

// The user picks the device variable through its index variable.
void choose_variable(Method& m, Chars& text)
{
    m.localize(text, select_variable_to_trim);
    m.get_dev_var_value(text, no_ids, u"device_variable_trim_code");
}

// A member of the chosen variable, stored into a float local.
FLOAT float_value(Method& m, const MemberRef& member) { return to_single(m.get_float_value(m.resolve(member))); }

// The user enters the meter reading into the chosen variable's value, at `value`.
void enter_meter_reading(Method& m, Chars& text, const MemberRef& value)
{
    m.localize(text, enter_meter_value);
    m.get_dev_var_value(text, no_ids, m.resolve(value));
}

// Command 82 writes the trim point: the codes for a value or an applied process too high
// or too low repeat the point, any other code but 0 is the error exit.
void write_trim_point(Method& m, Chars& status, Chars& text, Long& retry)
{
    m.send(82, status);
    if (m.response_code(status) != 0) {
        m.display_response_status(82, m.response_code(status));
        if (repeats_point(m.response_code(status))) {
            retry = 1;
        } else {
            m.abort_with_notice(text);
        }
    }
}

}  // namespace

// The lower trim point puts trim_warning before return_to_normal while only it is written
// (for a variable with both points); the upper point takes it off again.
void MethodBody_device_variable_trim(Method& m)
{
    auto& status = m.chars(u"status", 3);
    auto& disp_string1 = m.chars(u"disp_string1", 135);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& var_id = m.id_array(u"var_id", 2);
    auto& trim_code = m.long_int(u"trim_code");
    auto& doneLowTrim = m.long_int(u"doneLowTrim");
    auto& retry = m.long_int(u"retry");
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");
    auto& trim_point = m.single(u"trim_point");
    auto& trim_min = m.single(u"trim_min");
    auto& trim_max = m.single(u"trim_max");

    slen1 = 135;
    slen2 = 60;
    set_up_status_handling(m, {device_status, response_codes, xmtr_device_status, xmtr_response_codes});
    warn_and_add_return_to_normal(m, disp_string1);
    m.localize(disp_string1, sensor_calibration_warning);
    m.acknowledge(disp_string1, no_ids);
    m.localize(disp_string1, connect_meter_to_trim);
    m.acknowledge(disp_string1, no_ids);
    do {
        doneLowTrim = 0;
        do {
            retry = 1;
            choose_variable(m, disp_string1);
            m.send(81, status);
            if (m.response_code(status) == 0) {
                retry = 0;
            } else {
                m.display_response_status(81, m.response_code(status));
                if (!chooses_again(m.response_code(status))) {
                    m.abort_with_notice(disp_string1);
                }
            }
        } while (retry != 0);
        var_id[0] = m.var_id(m.resolve(chosen(u"DIGITAL_VALUE", 3635, 52, 92)));
        var_id[1] = m.var_id(m.resolve(chosen(u"DIGITAL_UNITS", 3636, 52, 92)));
        trim_code = m.get_int_var_value(m.resolve(chosen(u"TRIM_POINT_SUPPORT", 3641, 57, 97)));
        do {
            send_or_abort(m, 80, status, disp_string1);
            trim_point = float_value(m, chosen(u"LOWER_TRIM_POINT", 3668, 62, 102));
            trim_min = float_value(m, chosen(u"MINIMUM_LOWER_TRIM_POINT", 3669, 60, 100));
            trim_max = float_value(m, chosen(u"MAXIMUM_LOWER_TRIM_POINT", 3670, 60, 100));
            m.localize(disp_string1, apply_lower_input);
            m.acknowledge(disp_string1, var_id);
            enter_meter_reading(m, disp_string1, chosen(u"DIGITAL_VALUE", 3680, 75, 115));
            if (trim_code == both_points) {
                m.assign_int(m.resolve(chosen(u"TRIM_POINT_SUPPORT", 3688, 50, 90)), lower_point);
            }
            write_trim_point(m, status, disp_string1, retry);
            if (m.response_code(status) == 0) {
                if (doneLowTrim == 0 && trim_code == both_points) {
                    m.remove_abort_method(u"return_to_normal");
                    m.add_abort_method(u"trim_warning");
                    m.add_abort_method(u"return_to_normal");
                }
                doneLowTrim = 1;
                retry = ask_yes_no(m, disp_string1, disp_string2, applied_equal_to_meter, var_id);
            }
        } while (retry != 0);
        if (trim_code == both_points) {
            do {
                send_or_abort(m, 80, status, disp_string1);
                trim_point = float_value(m, chosen(u"UPPER_TRIM_POINT", 3762, 66, 106));
                trim_min = float_value(m, chosen(u"MINIMUM_UPPER_TRIM_POINT", 3763, 64, 104));
                trim_max = float_value(m, chosen(u"MAXIMUM_UPPER_TRIM_POINT", 3764, 64, 104));
                m.localize(disp_string1, apply_upper_input);
                m.acknowledge(disp_string1, var_id);
                enter_meter_reading(m, disp_string1, chosen(u"DIGITAL_VALUE", 3774, 79, 119));
                m.assign_int(m.resolve(chosen(u"TRIM_POINT_SUPPORT", 3780, 50, 90)), upper_point);
                write_trim_point(m, status, disp_string1, retry);
                if (m.response_code(status) == 0) {
                    m.remove_abort_method(u"trim_warning");
                    retry = ask_yes_no(m, disp_string1, disp_string2, applied_equal_to_meter, var_id);
                }
            } while (retry != 0);
        }
        m.send(80, status);
        retry = ask_yes_no(m, disp_string1, disp_string2, trim_another_variable, no_ids);
    } while (retry == 0);
    m.process_abort();
}

void MethodBody_device_variable_trim_reset(Method& m)
{
    auto& status = m.chars(u"status", 3);
    auto& disp_string1 = m.chars(u"disp_string1", 100);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& ack = m.byte(u"ack");
    auto& var_id = m.id_array(u"var_id", 2);
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");
    auto& lower_trim_point = m.single(u"lower_trim_point");
    auto& upper_trim_point = m.single(u"upper_trim_point");

    slen1 = 100;
    slen2 = 60;
    set_up_status_handling(m, {device_status, response_codes, xmtr_device_status, xmtr_response_codes});
    warn_and_add_return_to_normal(m, disp_string1);
    m.localize(disp_string1, sensor_calibration_warning);
    m.acknowledge(disp_string1, no_ids);
    choose_variable(m, disp_string1);
    send_or_abort(m, 80, status, disp_string1);
    lower_trim_point = float_value(m, chosen(u"LOWER_TRIM_POINT", 3903, 60, 100));
    upper_trim_point = float_value(m, chosen(u"UPPER_TRIM_POINT", 3904, 60, 100));
    var_id[0] = m.var_id(m.resolve(chosen(u"TRIM_POINT_UNITS", 3909, 48, 88)));
    ack = static_cast<BYTE>(ask_yes_no(m, disp_string1, disp_string2, reset_trim_points, var_id).value & 0xFF);
    if (ack != 0) {
        return;  // No: nothing is sent, and no abort method runs
    }
    send_or_abort(m, 83, status, disp_string1);
    m.send(80, status);
}

}  // namespace zeb::dd
