// The zero trim: with a zero input applied, command 43 makes the present sensor input
// the device's new zero. Codes 9 and 10 (applied process too high or too low) let the
// user apply zero again; every end goes through the abort method return_to_normal.
#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"
#include "dd/methods/texts.h"

namespace zeb::dd {

namespace {

// clang-format off
constexpr std::u16string_view apply_zero_input =
    u"Apply 0 input to sensor"
    u"|fr|Appliquer un signal nul au capteur"
    u"|de|Eing. 0 an Sensor anleg"
    u"|kt|sennsa-ni 0wo nyuuryokusitekudasai";

constexpr std::u16string_view sensor_input_stabilizing =
    u"Sensor input stabilizing"
    u"|fr|Stabilisation entr?e capteur"
    u"|de|Stabilisg. Sensoreingang"
    u"|kt|sennsa- nyuuryoku annteityuu";

constexpr std::u16string_view sensor_zero_succeeded =
    u"Sensor zero succeeded"
    u"|fr|Mise ? z?ro r?ussie"
    u"|de|Nullg Sensor gelungen"
    u"|kt|sennsa- zeroha seikousimasita";

constexpr std::u16string_view zero_again =
    u"Do you wish to zero the input and try again ?"
    u"|fr|Voulez-vous mettre l'entr?e ? z?ro et recommencer ?"
    u"|de|Soll Null angelegt und neu versucht werden ?"
    u"|kt|mouitido zerono nyuuryokuwo simasuka?";
// clang-format on

// Response codes of command 43 for an applied process too high or too low.
constexpr BYTE too_high = 9;
constexpr BYTE too_low = 10;

}  // namespace

// Each abort of the body's own ends it, also when it runs as an abort method: there the
// abort does not stop the run, and the zero loop would otherwise send command 43 again
// and again with nobody to stop it.
void MethodBody_zero_trim(Method& m)
{
    auto& status = m.chars(u"status", 3);
    auto& retry = m.long_int(u"retry");
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");

    slen1 = 60;
    slen2 = 60;
    set_up_status_handling(m, {response_codes, xmtr_response_codes, device_status, xmtr_device_status});
    warn_and_add_return_to_normal(m, disp_string1);
    m.localize(disp_string1, sensor_calibration_warning);
    m.acknowledge(disp_string1, no_ids);
    do {
        m.localize(disp_string1, apply_zero_input);
        m.acknowledge(disp_string1, no_ids);
        m.localize(disp_string1, sensor_input_stabilizing);
        m.delay(3, disp_string1, no_ids);
        m.send(43, status);
        const BYTE rc = m.response_code(status);
        if (rc == 0) {
            m.localize(disp_string1, sensor_zero_succeeded);
            m.delay(3, disp_string1, no_ids);
            m.process_abort();
            return;
        }
        m.display_response_status(43, rc);
        if (rc != too_high && rc != too_low) {
            m.abort_with_notice(disp_string1);
            return;
        }
        retry = ask_yes_no(m, disp_string1, disp_string2, zero_again, no_ids);
    } while (retry == 0);
    m.process_abort();
}

}  // namespace zeb::dd
