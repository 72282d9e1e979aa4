// Owner of one automation variant, with factories for the types the device description uses.
#pragma once

#include <string_view>
#include <utility>

#include "com/bstr.h"
#include "com/ptr.h"

namespace zeb {

class variant {
public:
    variant() noexcept { VariantInit(&m_var); }
    variant(const variant& other) : variant() { check(VariantCopy(&m_var, &other.m_var)); }
    variant(variant&& other) noexcept : m_var(other.m_var) { VariantInit(&other.m_var); }
    ~variant() { VariantClear(&m_var); }
    variant& operator=(variant other) noexcept
    {
        std::swap(m_var, other.m_var);
        return *this;
    }

    static variant i2(SHORT value) noexcept
    {
        variant v;
        v.m_var.vt = VT_I2;
        v.m_var.iVal = value;
        return v;
    }
    static variant i4(LONG value) noexcept
    {
        variant v;
        v.m_var.vt = VT_I4;
        v.m_var.lVal = value;
        return v;
    }
    static variant r4(FLOAT value) noexcept
    {
        variant v;
        v.m_var.vt = VT_R4;
        v.m_var.fltVal = value;
        return v;
    }
    static variant r8(DOUBLE value) noexcept
    {
        variant v;
        v.m_var.vt = VT_R8;
        v.m_var.dblVal = value;
        return v;
    }
    static variant ui1(BYTE value) noexcept
    {
        variant v;
        v.m_var.vt = VT_UI1;
        v.m_var.bVal = value;
        return v;
    }
    static variant boolean(bool value) noexcept
    {
        variant v;
        v.m_var.vt = VT_BOOL;
        v.m_var.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
        return v;
    }
    static variant text(std::u16string_view value)
    {
        variant v;
        v.m_var.vt = VT_BSTR;
        v.m_var.bstrVal = bstr(value).detach();
        return v;
    }
    template <class I>
    static variant object(const com_ptr<I>& value) noexcept
    {
        variant v;
        v.m_var.vt = VT_DISPATCH;
        IDispatch* d = value.get();
        if (d != nullptr) {
            d->AddRef();
        }
        v.m_var.pdispVal = d;
        return v;
    }

    VARIANT* get() noexcept { return &m_var; }
    const VARIANT* get() const noexcept { return &m_var; }
    VARTYPE type() const noexcept { return m_var.vt; }
    // Clears what is held and gives the address for an out parameter.
    VARIANT* put() noexcept
    {
        VariantClear(&m_var);
        return &m_var;
    }

private:
    VARIANT m_var;
};

}  // namespace zeb
