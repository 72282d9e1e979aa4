// By-name references to DD items: every registration and every reference the
// plug-in makes gets a new host ItemRef.
#pragma once

#include <string_view>

#include "com/bstr.h"
#include "recipes/context.h"

namespace zeb {

// Creates a new ItemRef and gives it the name and kind (both passed by reference).
com_ptr<IItemRef> make_item_ref(std::u16string_view name, ItemKind kind);

}  // namespace zeb
