// Host lists and automation collections are walked with the standard automation
// enumeration, in list order, one element at a time: each is handled before the next
// is fetched, the order of calls the device description gives (context.h).
#pragma once

#include "com/variant.h"

namespace zeb {

// Calls `visit` with each element the enumerator gives, taken as interface I (an
// interface query per element). An element that is no object fails like a call through
// nothing.
template <class I, class Visit>
void for_each_element(const com_ptr<IEnumVARIANT>& elements, Visit&& visit)
{
    for (;;) {
        variant element;
        ULONG fetched = 0;
        const HRESULT hr = elements->Next(1, element.put(), &fetched);
        check(hr);
        if (hr == S_FALSE || fetched == 0) {
            return;
        }
        if (element.type() != VT_DISPATCH && element.type() != VT_UNKNOWN) {
            throw_hresult(DISP_E_TYPEMISMATCH);
        }
        auto item = com_ptr<IUnknown>::copy_from(element.get()->punkVal).template as<I>();
        visit(item);
    }
}

// The same over a host list, whose get__NewEnum gives the enumerator.
template <class I, class List, class Visit>
void for_each_item(const com_ptr<List>& list, Visit&& visit)
{
    com_ptr<IUnknown> source;
    check(list->get__NewEnum(source.put()));
    for_each_element<I>(source.template as<IEnumVARIANT>(), visit);
}

}  // namespace zeb
