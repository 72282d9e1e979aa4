// The edit display as data: the two sensor limits of element 0 of dynamic_variables
// shown, the two range values edited; each list in DD order.
#pragma once

#include "dd/presentation/definitions.h"

namespace zeb::dd {

// clang-format off
inline constexpr Reference Rerange_Edit_Display_display_items[] = {
    member(u"dynamic_variables", 0, u"UPPER_SENSOR_LIMIT", 2961, 30),
    member(u"dynamic_variables", 0, u"LOWER_SENSOR_LIMIT", 2962, 30),
};
inline constexpr Reference Rerange_Edit_Display_edit_items[] = {
    item(u"upperRange_value", VARIABLE),
    item(u"lowerRange_value", VARIABLE),
};
inline constexpr EditDisplay EditDisplayAttrs_Rerange_Edit_Display{
    .label =
        u"Range values"
        u"|fr|Valeurs ?chelle"
        u"|de|Werte Me?spannen"
        u"|kt|rennzi hanni",
    .display_items = Rerange_Edit_Display_display_items,
    .edit_items = Rerange_Edit_Display_edit_items,
};
// clang-format on

}  // namespace zeb::dd
