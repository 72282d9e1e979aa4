// Host lists are walked with the standard automation enumeration, in list order.
#pragma once

#include "com/variant.h"

namespace zeb {

// Calls `visit` with each item of `list` taken as interface I (an interface query per
// item). An item that is no object fails like a call through nothing.
template <class I, class List, class Visit>
void for_each_item(const com_ptr<List>& list, Visit&& visit)
{
    com_ptr<IUnknown> source;
    check(list->get__NewEnum(source.put()));
    auto items = source.template as<IEnumVARIANT>();
    for (;;) {
        variant item;
        ULONG fetched = 0;
        check(items->Next(1, item.put(), &fetched));
        if (fetched == 0) {
            return;
        }
        if (item.type() != VT_DISPATCH && item.type() != VT_UNKNOWN) {
            throw_hresult(DISP_E_TYPEMISMATCH);
        }
        auto element = com_ptr<IUnknown>::copy_from(item.get()->punkVal).template as<I>();
        visit(*element.get());
    }
}

}  // namespace zeb
