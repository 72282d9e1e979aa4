// By-name references to DD items: every registration and every reference the
// plug-in makes gets a new host ItemRef.
#pragma once

#include <string_view>

#include "com/bstr.h"
#include "recipes/context.h"

namespace zeb {

// Creates a new ItemRef and gives it the name and kind (both passed by reference).
com_ptr<IItemRef> make_item_ref(std::u16string_view name, ItemKind kind);

// Exact comparison: same length, same 16-bit code units; a null BSTR is "".
inline bool same_name(BSTR name, std::u16string_view listed) noexcept { return bstr_view(name) == listed; }

}  // namespace zeb
