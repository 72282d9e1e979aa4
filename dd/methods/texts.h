// Texts that more than one general method shows.
#pragma once

#include <string_view>

namespace zeb {

// clang-format off
// The warning that applied_rerange and loop_test show first.
inline constexpr std::u16string_view loop_should_be_removed_warning =
    u"WARN-Loop should be removed from automatic control"
    u"|fr|ATTENTION- Sortir la boucle du mode automatique"
    u"|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd"
    u"|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
// clang-format on

}  // namespace zeb
