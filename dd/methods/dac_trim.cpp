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

namespace zeb {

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

// The loop current, at each place the DD names it.
constexpr ArrayMember loop_current = {u"dynamic_variables", {}, u"ANALOG_VALUE"};

// One end point of a trim: its prompt, the fixed current, the trim command, and the places
// of the loop current's references: the fixed value, the meter reading and (in the trims
// without a scale) the fixed value again after the trim command.
struct EndPoint {
    std::u16string_view prompt;
    FLOAT milliamps;
    LONG command;
    MemberRef fixed;
    MemberRef reading;
    MemberRef refixed;
};

// A trim without a scale: its two end points, the place of the loop current whose id the
// question shows, and whether the trim command's response code is read once for the three
// ways it can go (or once for "3 or 4" and again for "not 0").
struct OutputTrim {
    EndPoint zero;
    EndPoint gain;
    MemberRef shown;
    bool code_read_once;
};

constexpr OutputTrim dac_trim = {
    {setting_output_to_4ma,  4.0f, 45,
     {loop_current, dd_source::C2, 163, 63, 69}, {loop_current, dd_source::C2, 180, 95, 101}, {loop_current, dd_source::C2, 182, 71, 77}},
    {setting_output_to_20ma, 20.0f, 46,
     {loop_current, dd_source::C2, 202, 63, 69}, {loop_current, dd_source::C2, 214, 95, 101}, {loop_current, dd_source::C2, 216, 71, 77}},
    {loop_current, dd_source::C2, 176, 69, 75},
    true,
};

constexpr OutputTrim transmitter_dac_trim = {
    {setting_output_to_4ma,  4.0f, 45,
     {loop_current, dd_source::C, 3468, 39, 45}, {loop_current, dd_source::C, 3487, 67, 73}, {loop_current, dd_source::C, 3491, 43, 49}},
    {setting_output_to_20ma, 20.0f, 46,
     {loop_current, dd_source::C, 3516, 39, 45}, {loop_current, dd_source::C, 3531, 67, 73}, {loop_current, dd_source::C, 3535, 43, 49}},
    {loop_current, dd_source::C, 3482, 44, 50},
    false,
};

// The scaled trim names the loop current only where it gives it a value.
constexpr EndPoint scaled_zero = {setting_output_to_4ma,  4.0f, 45,
                                  {loop_current, dd_source::C2, 298, 63, 69}, {loop_current, dd_source::C2, 314, 71, 77}, {}};
constexpr EndPoint scaled_gain = {setting_output_to_20ma, 20.0f, 46,
                                  {loop_current, dd_source::C2, 335, 63, 69}, {loop_current, dd_source::C2, 348, 71, 77}, {}};
// clang-format on

// Response codes of commands 45 and 46 that ask for the reading again.
constexpr BYTE too_high = 3;
constexpr BYTE too_low = 4;

// The locals every trim of the output shares.
struct TrimLocals {
    Chars& status;
    Chars& text;
    Chars& options;
    Long& retry;
};

// Fixes the output at the end point's current with command 40; any code but 0 is the
// error exit.
void fix_output(Method& m, const TrimLocals& l, const EndPoint& point)
{
    m.localize(l.text, point.prompt);
    m.acknowledge(l.text, no_ids);
    m.assign_float(m.resolve(point.fixed), point.milliamps);
    m.send(40, l.status);
    if (m.response_code(l.status) != 0) {
        m.abort_on_error(40, m.response_code(l.status), l.text);
    }
}

// After a trim command: codes 3 and 4 ask for the reading again without the question,
// any other nonzero code is the error exit (`retry` unchanged), 0 asks the question.
void judge_trim(Method& m, const TrimLocals& l, const EndPoint& point, bool code_read_once,
                std::u16string_view question, Ids ids)
{
    enum class Way { again, refused, accepted };
    const BYTE rc = m.response_code(l.status);
    Way way = Way::accepted;
    if (rc == too_high || rc == too_low) {
        way = Way::again;
    } else if ((code_read_once ? rc : m.response_code(l.status)) != 0) {
        way = Way::refused;
    }
    switch (way) {
        case Way::again:
            m.display_response_status(point.command, m.response_code(l.status));
            l.retry = 1;
            break;
        case Way::refused:
            m.abort_on_error(point.command, m.response_code(l.status), l.text);
            break;
        case Way::accepted:
            m.localize(l.text, question);
            m.localize(l.options, yes_no);
            l.retry = m.select_from_list(l.text, ids, l.options);
            break;
    }
}

// The reading goes into the loop current itself; after the trim command the loop current
// holds the end point's current again, which the question shows.
void trim_end_point(Method& m, const TrimLocals& l, long_array& ids, const OutputTrim& trim, const EndPoint& point)
{
    do {
        m.localize(l.text, enter_meter_value);
        m.get_dev_var_value(l.text, no_ids, m.resolve(point.reading));
        m.send(point.command, l.status);
        m.assign_float(m.resolve(point.refixed), point.milliamps);
        judge_trim(m, l, point, trim.code_read_once, output_equal_to_meter, ids);
    } while (l.retry != 0);
}

// The user connects the reference meter.
void connect_meter(Method& m, Chars& text)
{
    m.localize(text, connect_reference_meter);
    m.acknowledge(text, no_ids);
}

// From the 4 mA prompt to the end, once the meter is connected.
void trim_output(Method& m, const TrimLocals& l, long_array& ids, const OutputTrim& trim)
{
    fix_output(m, l, trim.zero);
    m.remove_abort_method(u"return_to_normal");
    m.add_abort_method(u"leave_fixed_current_mode");
    ids[0] = m.var_id(m.resolve(trim.shown));
    trim_end_point(m, l, ids, trim, trim.zero);
    fix_output(m, l, trim.gain);
    trim_end_point(m, l, ids, trim, trim.gain);
    m.process_abort();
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

// The scaled trim at one end point: every pass offers the scale's end as the reading.
void trim_scaled_end_point(Method& m, const TrimLocals& l, const EndPoint& point, const FLOAT& end, FLOAT& tmp_av,
                           const FLOAT& low, const FLOAT& high, std::u16string_view question)
{
    do {
        tmp_av = end;
        m.localize(l.text, enter_meter_value);
        m.get_local_var_value(l.text, no_ids, tmp_av);
        const std::u16string name = m.resolve(point.reading);
        m.assign_float(name, scaled_milliamps(low, high, tmp_av));
        m.send(point.command, l.status);
        judge_trim(m, l, point, false, question, no_ids);
    } while (l.retry != 0);
}

}  // namespace

void MethodBody_dac_trim(Method& m)
{
    auto& retry = m.long_int(u"retry");
    auto& status = m.chars(u"status", 3);
    auto& var_ids = m.id_array(u"var_ids", 2);
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");
    const TrimLocals l{status, disp_string1, disp_string2, retry};

    slen1 = 60;
    slen2 = 60;
    warn_and_add_return_to_normal(m, disp_string1);
    connect_meter(m, disp_string1);
    set_up_status_handling(m);
    trim_output(m, l, var_ids, dac_trim);
}

void MethodBody_transmitter_dac_trim(Method& m)
{
    auto& status = m.chars(u"status", 3);
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& var_id = m.id_array(u"var_id", 1);
    auto& retry = m.long_int(u"retry");
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");
    const TrimLocals l{status, disp_string1, disp_string2, retry};

    slen1 = 60;
    slen2 = 60;
    set_up_status_handling(m);
    warn_and_add_return_to_normal(m, disp_string1);
    connect_meter(m, disp_string1);
    trim_output(m, l, var_id, transmitter_dac_trim);
}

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
    const TrimLocals l{status, disp_string1, disp_string2, retry};

    slen1 = 60;
    slen2 = 60;
    m.set_device_status_action(0xFF, 0);
    m.set_xmtr_device_status_action(0xFF, 0);
    m.set_response_codes_action(0);
    m.set_xmtr_response_codes_action(0);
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
    fix_output(m, l, scaled_zero);
    m.remove_abort_method(u"return_to_normal");
    m.add_abort_method(u"leave_fixed_current_mode");
    trim_scaled_end_point(m, l, scaled_zero, low, tmp_av, low, high, scaled_low_equal_to_meter);
    fix_output(m, l, scaled_gain);
    trim_scaled_end_point(m, l, scaled_gain, high, tmp_av, low, high, scaled_high_equal_to_meter);
    m.process_abort();
}

}  // namespace zeb
