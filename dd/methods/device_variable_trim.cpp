// The trims of a device variable chosen through device_variable_trim_code: the trim at
// its trim points against an applied input (commands 81, 80 and 82), and the reset of
// its factory trim (commands 80 and 83). Every member of the chosen variable is resolved
// anew at each use, so that a new choice takes effect at once.
#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"
#include "dd/methods/texts.h"

namespace zeb {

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

// transmitter_variables[device_variable_trim_code].MEMBER at each place the DD names it.
constexpr ArrayMember chosen(std::u16string_view member)
{
    return {u"transmitter_variables", index_variable(u"device_variable_trim_code"), member};
}

constexpr MemberRef shown_value      = {chosen(u"DIGITAL_VALUE"),      dd_source::C, 3635, 52, 92};
constexpr MemberRef shown_units      = {chosen(u"DIGITAL_UNITS"),      dd_source::C, 3636, 52, 92};
constexpr MemberRef supported_points = {chosen(u"TRIM_POINT_SUPPORT"), dd_source::C, 3641, 57, 97};

// One trim point: its prompt, the places of its present value, its limits, the applied
// value and the point written, and the code that names it to command 82.
struct TrimPoint {
    std::u16string_view prompt;
    MemberRef present;
    MemberRef minimum;
    MemberRef maximum;
    MemberRef applied;
    MemberRef written;
    SHORT code;
};
constexpr TrimPoint lower_point = {
    apply_lower_input,
    {chosen(u"LOWER_TRIM_POINT"),         dd_source::C, 3668, 62, 102},
    {chosen(u"MINIMUM_LOWER_TRIM_POINT"), dd_source::C, 3669, 60, 100},
    {chosen(u"MAXIMUM_LOWER_TRIM_POINT"), dd_source::C, 3670, 60, 100},
    {chosen(u"DIGITAL_VALUE"),            dd_source::C, 3680, 75, 115},
    {chosen(u"TRIM_POINT_SUPPORT"),       dd_source::C, 3688, 50, 90},
    1,
};
constexpr TrimPoint upper_point = {
    apply_upper_input,
    {chosen(u"UPPER_TRIM_POINT"),         dd_source::C, 3762, 66, 106},
    {chosen(u"MINIMUM_UPPER_TRIM_POINT"), dd_source::C, 3763, 64, 104},
    {chosen(u"MAXIMUM_UPPER_TRIM_POINT"), dd_source::C, 3764, 64, 104},
    {chosen(u"DIGITAL_VALUE"),            dd_source::C, 3774, 79, 119},
    {chosen(u"TRIM_POINT_SUPPORT"),       dd_source::C, 3780, 50, 90},
    2,
};

constexpr MemberRef reset_lower = {chosen(u"LOWER_TRIM_POINT"), dd_source::C, 3903, 60, 100};
constexpr MemberRef reset_upper = {chosen(u"UPPER_TRIM_POINT"), dd_source::C, 3904, 60, 100};
constexpr MemberRef reset_units = {chosen(u"TRIM_POINT_UNITS"), dd_source::C, 3909, 48, 88};
// clang-format on

// The variable's trim support when it has both trim points.
constexpr LONG both_points = 3;

// Response codes of command 81 that let the user choose again.
bool chooses_again(BYTE code) { return code == 17 || code == 19; }
// Response codes of command 82 that repeat the trim point: the value or the applied
// process too high or too low.
bool repeats_point(BYTE code) { return code == 3 || code == 4 || code == 9 || code == 10; }

// The locals of device_variable_trim that the trim points use.
struct PointLocals {
    Chars& status;
    Chars& text;
    Chars& options;
    long_array& var_id;
    Long& trim_code;
    Long& doneLowTrim;
    Long& retry;
    FLOAT& trim_point;
    FLOAT& trim_min;
    FLOAT& trim_max;
};

// One trim point, from its command 80 until the user confirms the applied value. The
// lower point puts trim_warning before return_to_normal while only it is written (for a
// variable with both points); the upper point takes it off again.
void trim_at(Method& m, const PointLocals& l, const TrimPoint& point)
{
    const bool lower = point.code == lower_point.code;
    do {
        m.send(80, l.status);
        if (m.response_code(l.status) != 0) {
            m.abort_on_error(80, m.response_code(l.status), l.text);
        }
        l.trim_point = to_single(m.get_float_value(m.resolve(point.present)));
        l.trim_min = to_single(m.get_float_value(m.resolve(point.minimum)));
        l.trim_max = to_single(m.get_float_value(m.resolve(point.maximum)));
        m.localize(l.text, point.prompt);
        m.acknowledge(l.text, l.var_id);
        m.localize(l.text, enter_meter_value);
        const std::u16string applied = m.resolve(point.applied);
        m.get_dev_var_value(l.text, no_ids, applied);
        if (!lower || l.trim_code == both_points) {
            m.assign_int(m.resolve(point.written), point.code);
        }
        m.send(82, l.status);
        if (m.response_code(l.status) != 0) {
            m.display_response_status(82, m.response_code(l.status));
            if (repeats_point(m.response_code(l.status))) {
                l.retry = 1;
            } else {
                m.abort_with_notice(l.text);
            }
        }
        if (m.response_code(l.status) == 0) {
            if (!lower) {
                m.remove_abort_method(u"trim_warning");
            } else {
                if (l.doneLowTrim == 0 && l.trim_code == both_points) {
                    m.remove_abort_method(u"return_to_normal");
                    m.add_abort_method(u"trim_warning");
                    m.add_abort_method(u"return_to_normal");
                }
                l.doneLowTrim = 1;
            }
            m.localize(l.text, applied_equal_to_meter);
            m.localize(l.options, yes_no);
            l.retry = m.select_from_list(l.text, l.var_id, l.options);
        }
    } while (l.retry != 0);
}

// The user picks the device variable through its index variable.
void choose_variable(Method& m, Chars& text)
{
    m.localize(text, select_variable_to_trim);
    m.get_dev_var_value(text, no_ids, u"device_variable_trim_code");
}

}  // namespace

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
    const PointLocals l{status,      disp_string1, disp_string2, var_id,   trim_code,
                        doneLowTrim, retry,        trim_point,   trim_min, trim_max};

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
        var_id[0] = m.var_id(m.resolve(shown_value));
        var_id[1] = m.var_id(m.resolve(shown_units));
        trim_code = m.get_int_var_value(m.resolve(supported_points));
        trim_at(m, l, lower_point);
        if (trim_code == both_points) {
            trim_at(m, l, upper_point);
        }
        m.send(80, status);
        m.localize(disp_string1, trim_another_variable);
        m.localize(disp_string2, yes_no);
        retry = m.select_from_list(disp_string1, no_ids, disp_string2);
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
    m.send(80, status);
    if (m.response_code(status) != 0) {
        m.abort_on_error(80, m.response_code(status), disp_string1);
    }
    lower_trim_point = to_single(m.get_float_value(m.resolve(reset_lower)));
    upper_trim_point = to_single(m.get_float_value(m.resolve(reset_upper)));
    var_id[0] = m.var_id(m.resolve(reset_units));
    m.localize(disp_string1, reset_trim_points);
    m.localize(disp_string2, yes_no);
    ack = static_cast<BYTE>(m.select_from_list(disp_string1, var_id, disp_string2).value & 0xFF);
    if (ack != 0) {
        return;  // No: nothing is sent, and no abort method runs
    }
    m.send(83, status);
    if (m.response_code(status) != 0) {
        m.abort_on_error(83, m.response_code(status), disp_string1);
    }
    m.send(80, status);
}

}  // namespace zeb
