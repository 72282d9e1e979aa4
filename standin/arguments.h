// How the stand-in's operations read their arguments: a missing one fails with
// E_POINTER, one of the wrong kind with E_INVALIDARG or DISP_E_TYPEMISMATCH.
#pragma once

#include <string>

#include "com/variant.h"
#include "standin/items.h"

namespace zeb::standin {

inline std::u16string text_of(BSTR text) { return std::u16string(bstr_view(text)); }

template <class T>
T* required(IUnknown* p)
{
    T* object = object_of<T>(p);
    if (object == nullptr) {
        throw_hresult(p == nullptr ? E_POINTER : E_INVALIDARG);
    }
    return object;
}

inline variant copy_of(const VARIANT* value)
{
    if (value == nullptr) {
        throw_hresult(E_POINTER);
    }
    variant copy;
    check(VariantCopy(copy.get(), value));
    return copy;
}

template <class T>
T value_of(const T* p)
{
    if (p == nullptr) {
        throw_hresult(E_POINTER);
    }
    return *p;
}

inline LONG index_of(const VARIANT* index)
{
    switch (index->vt) {
        case VT_I2:
            return index->iVal;
        case VT_I4:
            return index->lVal;
        case VT_UI1:
            return index->bVal;
        default:
            throw_hresult(DISP_E_TYPEMISMATCH);
    }
}

}  // namespace zeb::standin
