// The DD source file of the general methods, as their reference diagnostics name it.
#pragma once

#include <string_view>

namespace zeb {

inline constexpr std::u16string_view methods_source = u"C:\\\\Brenvistor_v4\\\\import\\\\Brenvistor_CMN7_2_rev1.DDL";

}  // namespace zeb
