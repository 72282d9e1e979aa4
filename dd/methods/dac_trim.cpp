// The trims of the loop current's digital-to-analog converter: the output is fixed at
// 4 mA and then at 20 mA, the user enters what a reference meter shows, and the device
// trims its output with command 45 (zero) and 46 (gain) until the user confirms that the
// output equals the meter. Each ends by aborting itself, so that its abort method takes
// the output out of fixed-current mode. scaled_dac_trim reads the meter on a scale of
// the user's choosing and converts the reading to milliamperes.
#include <cmath>

#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"
#include "dd/methods/texts.h"

namespace zeb::dd {

namespace {

// clang-format off
constexpr std::u16string_view connect_reference_meter =
    u"Connect reference meter"
    u"|fr|Relier indicateur de r?f"
    u"|de|Referenzanzeige anschl."
    u"|kt|kizyunnno sokuteikini setuzokusimasu";

constexpr std::u16string_view setting_output_to_4ma =
    u"Setting fld dev output to 4mA"
    u"|fr|R?glage de la sortie de l'instrument ? 4mA"
    u"|de|Setzen Ausg.Feldger?t auf 4mA"
    u"|kt|fwi-rudodebaisuno syuturyokuwo 4.b.mA.e.nisimasu";

constexpr std::u16string_view setting_output_to_20ma =
    u"Setting fld dev output to 20mA"
    u"|fr|R?glage de la sortie de l'instrument ? 20 mA"
    u"|de|Setzen Ausg.Feldger?t auf 20mA"
    u"|kt|fwi-rudodebaisuno syuturyokuwo 20.b.mA.e.nisimasu";

constexpr std::u16string_view output_equal_to_meter =
    u"Fld dev output %0 mA equal to reference meter?"
    u"|fr|%0 mA instrument ?gal ? r?f?rence ?"
    u"|de|Ausg.Feldger?t %0 mA gleich m. Ref. Anzeige?"
    u"|kt|fwi-rudodebaisuno syuturyoku %0 .b.mA.e.to dennryuukeino hyouziha altuteimasuka?";

constexpr std::u16string_view trim_will_be_scaled =
    u"Trim will be scaled from %{low} to %{high}"
    u"|fr|Mise ? l'?chelle ajust de %{low} ? %{high}"
    u"|de|Abgleich skaliert von %{low} bis %{high}"
    u"|kt|%{.b.low}.e.kara %{.b.high}.e.madeno suke-rude torimusimasu";

constexpr std::u16string_view proceed_change =
    u"Proceed;Change|fr|Ex?cuter;Modifier|de|Weiter;Aendern|kt|tudukeru;hennkou";

constexpr std::u16string_view set_scale_low =
    u"Set scale- Lo output value"
    u"|fr|R?gl mini d'?chelle"
    u"|de|Skalierung best. unt. Wert"
    u"|kt|seltuto suke-ru - .b.Lo .e.syuturyokuti";

constexpr std::u16string_view set_scale_high =
    u"Set scale- Hi output value"
    u"|fr|R?gl maxi d'?chelle"
    u"|de|Skalierung best. ob. Wert"
    u"|kt|seltuto suke-ru - .b.Hi .e.syuturyokuti";

constexpr std::u16string_view zero_span_is_invalid =
    u"high - low = 0 is invalid"
    u"|fr|Maxi - mini = 0 ; incorrect"
    u"|de|Ob. - Unt.Wert = 0 ung?lt"
    u"|kt|hai - ro- = 0ha mukoudesu";

constexpr std::u16string_view scaled_low_equal_to_meter =
    u"Scaled output: %{low} equal readout device?"
    u"|fr|Sortie mise ? l'?chelle : %{low} ?gal ? indicateur ?"
    u"|de|Skalierter Ausg: %{low} gleich Ableseger?t?"
    u"|kt|suke-ru syuturyoku: %{.b.low}.e.ha debaisuno yomitorito onazidesuka?";

constexpr std::u16string_view scaled_high_equal_to_meter =
    u"Scaled output: %{high} equal readout device?"
    u"|fr|Sortie mise ? l'?chelle : %{high} ?gal ? indicateur ?"
    u"|de|Skalierter Ausg: %{high} gleich Ableseger?t?"
    u"|kt|suke-ru syuturyoku: %{.b.high}.e.ha debaisuno yomitorito onazidesuka?";

// clang-format on

// Response codes of commands 45 and 46 that ask for the reading again.
constexpr BYTE too_high = 3;
constexpr BYTE too_low = 4;

// The user connects the reference meter.
void connect_meter(Method& m, Chars& text)
{
    m.localize(text, connect_reference_meter);
    m.acknowledge(text, no_ids);
}

// After the prompt that says so, command 40 fixes the output at `milliamps`, given to the
// loop current at `output`; any code but 0 is the error exit.
void fix_output(Method& m, Chars& status, Chars& text, std::u16string_view prompt, FLOAT milliamps,
                const MemberRef& output)
{
    m.localize(text, prompt);
    m.acknowledge(text, no_ids);
    m.assign_float(m.resolve(output), milliamps);
    send_or_abort(m, 40, status, text);
}

// Once the output is fixed, an abort takes it out of fixed-current mode.
void leave_fixed_current_mode_on_abort(Method& m)
{
    m.remove_abort_method(u"return_to_normal");
    m.add_abort_method(u"leave_fixed_current_mode");
}

// The user enters the meter reading into the loop current itself, at `reading`, and the
// trim command sends it.
void send_meter_reading(Method& m, Chars& status, Chars& text, LONG command, const MemberRef& reading)
{
    m.localize(text, enter_meter_value);
    m.get_dev_var_value(text, no_ids, m.resolve(reading));
    m.send(command, status);
}

// The test of the trim command's response code as dac_trim writes it: one test, three
// ways. 3 and 4 ask for the reading again without the question, any other nonzero code
// is the error exit (`retry` unchanged), 0 asks the question.
void test_trim_code_once(Method& m, LONG command, Chars& status, Chars& text, Chars& options, Ids ids, Long& retry)
{
    switch (m.response_code(status)) {
        case too_high:
        case too_low:
            m.display_response_status(command, m.response_code(status));
            retry = 1;
            break;
        case 0:
            retry = ask_yes_no(m, text, options, output_equal_to_meter, ids);
            break;
        default:
            m.abort_on_error(command, m.response_code(status), text);
            break;
    }
}

// The same as the other trims write it: two tests in turn, "3 or 4", then "not 0", each
// reading the code anew. The host sees every read, so the two forms stay apart.
void test_trim_code_in_turn(Method& m, LONG command, Chars& status, Chars& text, Chars& options,
                            std::u16string_view question, Ids ids, Long& retry)
{
    const BYTE rc = m.response_code(status);
    if (rc == too_high || rc == too_low) {
        m.display_response_status(command, m.response_code(status));
        retry = 1;
    } else if (m.response_code(status) != 0) {
        m.abort_on_error(command, m.response_code(status), text);
    } else {
        retry = ask_yes_no(m, text, options, question, ids);
    }
}

// The scale ends `low` and `high` are equal when their difference is zero or unordered;
// a difference of two infinities of one sign is an invalid operation.
bool zero_span(FLOAT low, FLOAT high)
{
    if (std::isinf(low) && std::isinf(high) && std::signbit(low) == std::signbit(high)) {
        throw_hresult(DISP_E_OVERFLOW);
    }
    const DOUBLE span = static_cast<DOUBLE>(high) - static_cast<DOUBLE>(low);
    return !(span < 0.0 || span > 0.0);
}

// The meter reading on the user's scale in milliamperes: (16 / (high - low)) * (reading
// - low) + 4, in double precision and in this order, rounded once. A current no float
// stands for (not a number, or infinite, also after the rounding) is an invalid
// operation: it must not reach the device as a trim value.
FLOAT scaled_milliamps(FLOAT low, FLOAT high, FLOAT reading)
{
    const DOUBLE span = static_cast<DOUBLE>(high) - static_cast<DOUBLE>(low);
    if (span == 0.0) {
        throw_hresult(DISP_E_DIVBYZERO);
    }
    const DOUBLE per_unit = 16.0 / span;
    const DOUBLE offset = static_cast<DOUBLE>(reading) - static_cast<DOUBLE>(low);
    const DOUBLE milliamps = per_unit * offset + 4.0;
    if (!std::isfinite(milliamps)) {
        throw_hresult(DISP_E_OVERFLOW);
    }
    const FLOAT rounded = to_single(milliamps);
    if (!std::isfinite(rounded)) {
        throw_hresult(DISP_E_OVERFLOW);
    }
    return rounded;
}

// The user enters the meter reading on the scale into `tmp_av`; the loop current, at
// `output`, gets it in milliamperes, and the trim command sends it.
void send_scaled_reading(Method& m, Chars& status, Chars& text, LONG command, const MemberRef& output, FLOAT& tmp_av,
                         const FLOAT& low, const FLOAT& high)
{
    m.localize(text, enter_meter_value);
    m.get_local_var_value(text, no_ids, tmp_av);
    // Resolved before the conversion: its diagnostics come even when the conversion fails.
    const std::u16string name = m.resolve(output);
    m.assign_float(name, scaled_milliamps(low, high, tmp_av));
    m.send(command, status);
}

}  // namespace

// After each trim command the loop current holds the end point's current again, which
// the question shows through var_ids.
void MethodBody_dac_trim(Method& m)
{
    auto& retry = m.long_int(u"retry");
    auto& status = m.chars(u"status", 3);
    auto& var_ids = m.id_array(u"var_ids", 2);
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");

    slen1 = 60;
    slen2 = 60;
    warn_and_add_return_to_normal(m, disp_string1);
    connect_meter(m, disp_string1);
    set_up_status_handling(m, {device_status, response_codes, xmtr_device_status, xmtr_response_codes});
    fix_output(m, status, disp_string1, setting_output_to_4ma, 4.0f, loop_current(source::C2, 163, 63, 69));
    leave_fixed_current_mode_on_abort(m);
    var_ids[0] = m.var_id(m.resolve(loop_current(source::C2, 176, 69, 75)));
    do {
        send_meter_reading(m, status, disp_string1, 45, loop_current(source::C2, 180, 95, 101));
        m.assign_float(m.resolve(loop_current(source::C2, 182, 71, 77)), 4.0f);
        test_trim_code_once(m, 45, status, disp_string1, disp_string2, var_ids, retry);
    } while (retry != 0);
    fix_output(m, status, disp_string1, setting_output_to_20ma, 20.0f, loop_current(source::C2, 202, 63, 69));
    do {
        send_meter_reading(m, status, disp_string1, 46, loop_current(source::C2, 214, 95, 101));
        m.assign_float(m.resolve(loop_current(source::C2, 216, 71, 77)), 20.0f);
        test_trim_code_once(m, 46, status, disp_string1, disp_string2, var_ids, retry);
    } while (retry != 0);
    m.process_abort();
}

// The dialogue of dac_trim, with the set-up calls first and the response code tested in turn.
void MethodBody_transmitter_dac_trim(Method& m)
{
    auto& status = m.chars(u"status", 3);
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& var_id = m.id_array(u"var_id", 1);
    auto& retry = m.long_int(u"retry");
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");

    slen1 = 60;
    slen2 = 60;
    set_up_status_handling(m, {device_status, response_codes, xmtr_device_status, xmtr_response_codes});
    warn_and_add_return_to_normal(m, disp_string1);
    connect_meter(m, disp_string1);
    fix_output(m, status, disp_string1, setting_output_to_4ma, 4.0f, loop_current(source::C, 3468, 39, 45));
    leave_fixed_current_mode_on_abort(m);
    var_id[0] = m.var_id(m.resolve(loop_current(source::C, 3482, 44, 50)));
    do {
        send_meter_reading(m, status, disp_string1, 45, loop_current(source::C, 3487, 67, 73));
        m.assign_float(m.resolve(loop_current(source::C, 3491, 43, 49)), 4.0f);
        test_trim_code_in_turn(m, 45, status, disp_string1, disp_string2, output_equal_to_meter, var_id, retry);
    } while (retry != 0);
    fix_output(m, status, disp_string1, setting_output_to_20ma, 20.0f, loop_current(source::C, 3516, 39, 45));
    do {
        send_meter_reading(m, status, disp_string1, 46, loop_current(source::C, 3531, 67, 73));
        m.assign_float(m.resolve(loop_current(source::C, 3535, 43, 49)), 20.0f);
        test_trim_code_in_turn(m, 46, status, disp_string1, disp_string2, output_equal_to_meter, var_id, retry);
    } while (retry != 0);
    m.process_abort();
}

// Every pass of a trim loop offers the scale's end as the reading; nothing gives the loop
// current its end point's current again after the trim command.
void MethodBody_scaled_dac_trim(Method& m)
{
    auto& retry = m.long_int(u"retry");
    auto& status = m.chars(u"status", 3);
    auto& low = m.single(u"low");
    auto& high = m.single(u"high");
    auto& tmp_av = m.single(u"tmp_av");
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");

    slen1 = 60;
    slen2 = 60;
    set_up_status_handling(m, {device_status, xmtr_device_status, response_codes, xmtr_response_codes});
    low = 4.0f;
    high = 20.0f;
    warn_and_add_return_to_normal(m, disp_string1);
    do {
        m.localize(disp_string1, trim_will_be_scaled);
        m.localize(disp_string2, proceed_change);
        retry = m.select_from_list(disp_string1, no_ids, disp_string2);
        if (retry != 0) {
            do {
                m.localize(disp_string1, set_scale_low);
                m.get_local_var_value(disp_string1, no_ids, low);
                m.localize(disp_string1, set_scale_high);
                m.get_local_var_value(disp_string1, no_ids, high);
                if (zero_span(low, high)) {
                    m.localize(disp_string1, zero_span_is_invalid);
                    m.acknowledge(disp_string1, no_ids);
                }
            } while (zero_span(low, high));
        }
    } while (retry != 0);
    connect_meter(m, disp_string1);
    fix_output(m, status, disp_string1, setting_output_to_4ma, 4.0f, loop_current(source::C2, 298, 63, 69));
    leave_fixed_current_mode_on_abort(m);
    do {
        tmp_av = low;
        send_scaled_reading(m, status, disp_string1, 45, loop_current(source::C2, 314, 71, 77), tmp_av, low, high);
        test_trim_code_in_turn(m, 45, status, disp_string1, disp_string2, scaled_low_equal_to_meter, no_ids, retry);
    } while (retry != 0);
    fix_output(m, status, disp_string1, setting_output_to_20ma, 20.0f, loop_current(source::C2, 335, 63, 69));
    do {
        tmp_av = high;
        send_scaled_reading(m, status, disp_string1, 46, loop_current(source::C2, 348, 71, 77), tmp_av, low, high);
        test_trim_code_in_turn(m, 46, status, disp_string1, disp_string2, scaled_high_equal_to_meter, no_ids, retry);
    } while (retry != 0);
    m.process_abort();
}

}  // namespace zeb::dd
