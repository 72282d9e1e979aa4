// Texts that more than one method shows.
#pragma once

#include <string_view>

namespace zeb::dd {

// clang-format off
// The warning that the methods which change the loop's output show first.
inline constexpr std::u16string_view loop_should_be_removed_warning =
    u"WARN-Loop should be removed from automatic control"
    u"|fr|ATTENTION- Sortir la boucle du mode automatique"
    u"|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd"
    u"|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";

// The second warning of the sensor trims.
inline constexpr std::u16string_view sensor_calibration_warning =
    u"WARN-This will affect sensor calibration"
    u"|fr|ATTENTION- Cela va affecter l'?talonnage du capteur"
    u"|de|WARNUNG- dies beeinflu?t Sensoreinstellg"
    u"|kt|.b.WARN- .e.koreha sennsa-kyaribure-syonnni eikyousimasu";

// The reading of the reference meter that the trims ask for.
inline constexpr std::u16string_view enter_meter_value =
    u"Enter meter value"
    u"|fr|Saisir la valeur de l'indicateur"
    u"|de|Wert Anzeige eing"
    u"|kt|me-ta-no suutiwo nyuuryokusitekudasai";

// The options of every yes/no question: entry 0 is Yes.
inline constexpr std::u16string_view yes_no = u"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";
// clang-format on

}  // namespace zeb::dd
