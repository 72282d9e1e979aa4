// The notices, the programming-mode methods and the method that takes the loop current
// out of fixed-current mode; most of them run as abort methods of other methods.
#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"

namespace zeb::dd {

namespace {

// clang-format off
constexpr std::u16string_view note_loop_may_be_returned =
    u"NOTE-Loop may be returned to automatic control"
    u"|fr|NOTA- La boucle peut ?tre remise en mode automatique"
    u"|de|HINWEIS- Autom. Steuerg ev. wieder einschalten"
    u"|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";

constexpr std::u16string_view remove_loop_from_automatic_control =
    u"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after sending."
    u"|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre."
    u"|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder einschalten."
    u"|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi modositekudasai.";

constexpr std::u16string_view only_one_trim_value_performed =
    u"WARN-Only one of the trim values was performed. Your device may be in an unstable state.";

constexpr std::u16string_view returning_to_original_output =
    u"Returning fld dev to original output"
    u"|fr|R?tablissement signal de sortie originel"
    u"|de|Feldger?t zur?ck zu Original Ausgang"
    u"|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";

// A notice: the size of its text local, the value its first statement gives slen1, its text.
struct Notice {
    LONG text_size;
    LONG slen1;
    std::u16string_view text;
};
constexpr Notice return_to_normal = {60,  60, note_loop_may_be_returned};
constexpr Notice warning_message  = {126, 125, remove_loop_from_automatic_control};
constexpr Notice trim_warning     = {90,  90, only_one_trim_value_performed};

// clang-format on

// Run as an abort method a body cannot be ended by an abort, so a device that never
// answers 0 must not keep it repeating for ever.
constexpr int passes_without_abort = 10;

void notice(Method& m, const Notice& notice)
{
    auto& disp_string1 = m.chars(u"disp_string1", notice.text_size);
    auto& slen1 = m.long_int(u"slen1");

    slen1 = notice.slen1;
    m.localize(disp_string1, notice.text);
    m.acknowledge(disp_string1, no_ids);
}

// Enters (transaction 0) or leaves (transaction 1) the device's programming mode.
void programming_mode(Method& m, std::u16string_view prompt, LONG transaction)
{
    m.add_abort_method(u"exit_method");
    m.acknowledge(prompt, no_ids);
    m.send_command_trans(130, transaction);
}

}  // namespace

void MethodBody_return_to_normal(Method& m) { notice(m, return_to_normal); }
void MethodBody_warning_message(Method& m) { notice(m, warning_message); }
void MethodBody_trim_warning(Method& m) { notice(m, trim_warning); }

void MethodBody_exit_method(Method& m)
{
    m.chars(u"disp_string1", 60);
    auto& slen1 = m.long_int(u"slen1");

    slen1 = 60;
    m.acknowledge(u"Press OK to exit method", no_ids);
}

void MethodBody_enter_progarmming_mode_method(Method& m) { programming_mode(m, u"Entering program mode", 0); }
void MethodBody_exit_progarmming_mode_method(Method& m) { programming_mode(m, u"Exiting program mode", 1); }

void MethodBody_leave_fixed_current_mode(Method& m)
{
    auto& status = m.chars(u"status", 3);
    m.id_array(u"var_id", 1);
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& slen1 = m.long_int(u"slen1");

    slen1 = 60;
    m.assign_float(m.resolve(loop_current(source::C2, 446, 63, 69)), 0.0f);
    set_up_status_handling(m, {response_codes, xmtr_response_codes, device_status, xmtr_device_status});
    for (int pass = 1;; ++pass) {
        m.localize(disp_string1, returning_to_original_output);
        m.delay(3, disp_string1, no_ids);
        m.send(40, status);
        const BYTE rc = m.response_code(status);
        if (rc != 0) {
            m.display_response_status(40, rc);
        }
        if (m.response_code(status) == 0) {
            break;
        }
        if (m.in_abort() && pass == passes_without_abort) {
            return;  // the output may still be fixed: no note that the loop may be returned
        }
    }
    m.localize(disp_string1, note_loop_may_be_returned);
    m.acknowledge(disp_string1, no_ids);
}

}  // namespace zeb::dd
