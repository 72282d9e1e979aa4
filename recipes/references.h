// References to DD items: by name, where every registration and every reference the
// plug-in makes gets a new host ItemRef, and through an item's model item.
#pragma once

#include <string_view>

#include "com/bstr.h"
#include "recipes/context.h"

namespace zeb {

// Creates a new ItemRef and gives it the name and kind (both passed by reference).
com_ptr<IItemRef> make_item_ref(std::u16string_view name, ItemKind kind);

// A reference handed on queried for IItemRef, where the device description asks for that
// query: the host sees it even on an object already held as IItemRef (context.h).
com_ptr<IItemRef> queried(const com_ptr<IItemRef>& ref);

// The model item of an attribute object, queried for IModelItem as soon as the host
// hands it out (context.h); registration alone hands it on unqueried.
template <class Attrs>
com_ptr<IModelItem> model_item_of(const com_ptr<Attrs>& attrs)
{
    com_ptr<IModelItem> item;
    check(attrs->get_ModelItem(item.put()));
    return item.as<IModelItem>();
}

}  // namespace zeb
