// The DD source files, as diagnostics name the places of references in them: two
// backslashes per separator, as the device description's compiler wrote them.
#pragma once

#include <string_view>

namespace zeb::dd::source {
inline constexpr std::u16string_view U = uR"(C:\\Brenvistor_v4\\import\\Brenvistor_UNIV5_rev1.DDL)";
inline constexpr std::u16string_view D = uR"(C:\\Brenvistor_v4\\dd\\Brenvistor_DTM_v1.ddl)";
inline constexpr std::u16string_view C = uR"(C:\\Brenvistor_v4\\import\\Brenvistor_COMMON7_rev1.DDL)";
inline constexpr std::u16string_view C2 = uR"(C:\\Brenvistor_v4\\import\\Brenvistor_CMN7_2_rev1.DDL)";
}  // namespace zeb::dd::source
