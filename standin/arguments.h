// How the stand-in's operations read their arguments: a missing one fails with
// E_POINTER, an index of the wrong type with DISP_E_TYPEMISMATCH.
#pragma once

#include <string>

#include "com/bstr.h"
#include "com/error.h"
#include "com/variant.h"

namespace zeb::standin {

inline std::u16string text_of(BSTR text) { return std::u16string(bstr_view(text)); }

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
