// The reserved codes 250 to 253 of the common code tables: wherever a table has one of
// these values, the entry carries the same text and no help.
#pragma once

#include "dd/variables/definitions.h"

namespace zeb::dd {

// clang-format off
inline constexpr EnumText reserved_250{250, u"Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai"};
inline constexpr EnumText reserved_251{251, u"None|fr|N?ant|de|Kein|kt|nasi"};
inline constexpr EnumText reserved_252{252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"};
inline constexpr EnumText reserved_253{253, u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru"};
// clang-format on

}  // namespace zeb::dd
