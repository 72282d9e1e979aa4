// The rerange by applied values: the user applies the input that is to become the lower
// (4 mA) or upper (20 mA) range value and has the device take it as that range point.
#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"

namespace zeb::dd {

namespace {

// clang-format off
constexpr std::u16string_view set_the =
    u"Set the:|fr|R?gler le :|de|Setze:|kt|seltuto:";

constexpr std::u16string_view range_menu =
    u"4mA;20mA;Exit|fr|4mA;20mA;Sortie|de|4mA;20mA;Verlassen|kt|4.b.mA;20mA;.e.tyuusi";

constexpr std::u16string_view current_applied_process_value =
    u"Current applied process value: %{0} %{1}"
    u"|fr|Valeur proc?d? actuelle : %{0} %{1}"
    u"|de|Jetzt anliegender Proze?wert: %{0} %{1}"
    u"|kt|gennzaino purosesu nyuuryokuti: %{0} %{1}";

// A range point: its apply prompt, its option list and the command that sets it.
struct RangePoint {
    std::u16string_view apply_prompt;
    std::u16string_view options;
    LONG command;
};
constexpr RangePoint range_points[] = {
    {
        u"Apply new 4ma input"
        u"|fr|Appliquer nouv entr?e 4 mA"
        u"|de|Neuen 4mA Eing. anl"
        u"|kt|atarasii 4.b.mA.e.noataiwo nyuuryokusitekudasai",
        u"Set as 4mA value;Read new value;Leave as found"
        u"|fr|D?finir val 4 mA ; Lire nouv val ; Laisser en l'?tat"
        u"|de|Als 4mA setzen;Wert neu ablesen;Belassen"
        u"|kt|4.b.mA.e.no ataitosite seltutosimasu;nyuuryokuwo yarinaosimasu;yomitoriwo tyuusisimasu",
        37,
    },
    {
        u"Apply new 20ma input"
        u"|fr|Appliquer nouv entr?e 20 mA"
        u"|de|Neuen 20mA Eing. anl"
        u"|kt|atarasii 20.b.mA.e.noataiwo nyuuryokusitekudasai",
        u"Set as 20mA value;Read new value;Leave as found"
        u"|fr|D?finir val 20 mA ; Lire nouv val ; Laisser en l'?tat"
        u"|de|Als 20mA setzen;Wert neu ablesen;Belassen"
        u"|kt|20.b.mA.e.no ataitosite seltutosimasu;nyuuryokuwo yarinaosimasu;yomitoriwo tyuusisimasu",
        36,
    },
};

constexpr MemberRef process_value = {{u"dynamic_variables", {}, u"DIGITAL_VALUE"}, source::C2, 495, 66, 72};
constexpr MemberRef process_unit  = {{u"dynamic_variables", {}, u"DIGITAL_UNITS"}, source::C2, 496, 66, 72};
// clang-format on

// Entries of a range-point list.
constexpr LONG set_range_point = 0;
constexpr LONG read_new_value = 1;

}  // namespace

void MethodBody_applied_rerange(Method& m)
{
    auto& rc = m.long_int(u"rc");
    auto& varid = m.id_array(u"varid", 3);
    auto& status = m.chars(u"status", 3);
    auto& disp_string1 = m.chars(u"disp_string1", 60);
    auto& disp_string2 = m.chars(u"disp_string2", 60);
    auto& slen1 = m.long_int(u"slen1");
    auto& slen2 = m.long_int(u"slen2");

    slen1 = 60;
    slen2 = 60;
    set_up_status_handling(m, {response_codes, device_status, xmtr_response_codes, xmtr_device_status});
    warn_and_add_return_to_normal(m, disp_string1);
    varid[0] = m.var_id(m.resolve(process_value));
    varid[1] = m.var_id(m.resolve(process_unit));
    for (;;) {
        m.localize(disp_string1, set_the);
        m.localize(disp_string2, range_menu);
        const Long point = m.select_from_list(disp_string1, no_ids, disp_string2);
        if (point != 0 && point != 1) {
            m.process_abort();
            // Run as an abort method, the abort above cannot end the body: "Exit" ends it.
            return;
        }
        const RangePoint& range_point = range_points[point.value];
        m.localize(disp_string1, range_point.apply_prompt);
        m.acknowledge(disp_string1, no_ids);
        do {
            m.send_command(1);
            m.localize(disp_string1, current_applied_process_value);
            m.localize(disp_string2, range_point.options);
            rc = m.select_from_list(disp_string1, varid, disp_string2);
        } while (rc == read_new_value);
        if (rc == set_range_point) {
            m.send(range_point.command, status);
            if (m.response_code(status) != 0) {
                m.display_response_status(range_point.command, m.response_code(status));
            }
            m.send_command(15);
        }
    }
}

}  // namespace zeb::dd
