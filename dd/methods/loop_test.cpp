// The loop test: the analog output is fixed at one value after the other, picked from a
// list or typed in, until the user picks "End"; the abort method then ends the test.
#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"

namespace zeb::dd {

namespace {

// clang-format off
constexpr std::u16string_view choose_analog_output_level =
    u"Choose analog output level"
    u"|fr|Choisir le niveau de sortie analogique"
    u"|de|Wert Analogausgang w?hlen"
    u"|kt|anarogusyuturyoku reberuwo senntakusitekudasai";

constexpr std::u16string_view output = u"Output|fr|Sortie|de|Ausgang|kt|syuturyoku";

constexpr std::u16string_view output_is_fixed =
    u"Fld dev output is fixed at %0 mA"
    u"|fr|La sortie de l'instrument est fix?e ? %0 mA"
    u"|de|Ausgang Feldger?t fest auf %0 mA"
    u"|kt|fwi-rudodebaisuno syuturyokuwo %0 .b.mA.e.ni koteisiteimasu";

// The first five entries of the list: the loop current each sets, and the place of the
// reference to the loop current in its assignment.
struct Level {
    FLOAT milliamps;
    MemberRef reference;
};
constexpr Level levels[] = {
    { 4.0f, loop_current(source::C2, 63, 79, 85)},
    { 8.0f, loop_current(source::C2, 67, 79, 85)},
    {12.0f, loop_current(source::C2, 71, 79, 85)},
    {16.0f, loop_current(source::C2, 75, 79, 85)},
    {20.0f, loop_current(source::C2, 79, 79, 85)},
};
// clang-format on

constexpr LONG other = 5;
constexpr LONG end = 6;
// Response codes of command 40 for a value refused as too high or too low.
constexpr BYTE too_high = 3;
constexpr BYTE too_low = 4;

}  // namespace

void MethodBody_loop_test(Method& m)
{
    auto& status = m.chars(u"status", 3);
    auto& choice = m.long_int(u"choice");
    auto& var_id = m.id_array(u"var_id", 1);
    auto& use_abort_method = m.long_int(u"use_abort_method");
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");

    slen1 = 60;
    slen2 = 60;
    warn_and_add_return_to_normal(m, disp_string1);
    set_up_status_handling(m, {response_codes, device_status, xmtr_device_status, xmtr_response_codes});
    use_abort_method = 0;
    do {
        m.localize(disp_string1, choose_analog_output_level);
        m.put_value(disp_string2, u"4mA;8mA;12mA;16mA;20mA;Other;End");
        choice = m.select_from_list(disp_string1, no_ids, disp_string2);
        if (choice >= 0 && choice < other) {
            const Level& level = levels[choice.value];
            m.assign_float(m.resolve(level.reference), level.milliamps);
        } else if (choice == other) {
            m.localize(disp_string1, output);
            m.get_dev_var_value(disp_string1, no_ids, m.resolve(loop_current(source::C2, 84, 103, 109)));
        } else {
            m.process_abort();
        }
        m.send(40, status);
        if (use_abort_method == 0) {
            const BYTE rc = m.response_code(status);
            if (rc != 0 && rc != too_high && rc != too_low) {
                m.abort_on_error(40, rc, disp_string1);
            }
            if (m.response_code(status) == 0) {
                m.remove_abort_method(u"return_to_normal");
                m.add_abort_method(u"leave_fixed_current_mode");
                use_abort_method = 1;
            }
        }
        const BYTE rc = m.response_code(status);
        if (rc != 0) {
            m.display_response_status(40, rc);
            const BYTE code = m.response_code(status);
            if (code != too_high && code != too_low) {
                m.abort_with_notice(disp_string1);
            }
        } else {
            var_id[0] = m.var_id(m.resolve(loop_current(source::C2, 118, 84, 90)));
            m.localize(disp_string1, output_is_fixed);
            m.acknowledge(disp_string1, var_id);
        }
    } while (choice < end);
    m.process_abort();
}

}  // namespace zeb::dd
