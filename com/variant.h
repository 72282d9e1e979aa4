// Owner of one automation variant, with factories for the types the device description uses.
#pragma once

#include <string_view>
#include <utility>

#include "com/bstr.h"
#include "com/ptr.h"

namespace zeb {

// Owns one VARIANT: the destructor clears it, a copy duplicates its contents and a move leaves the
// source empty.
class variant {
public:
    variant() noexcept { VariantInit(&m_var); }
    // Delegating to the default constructor gives VariantCopy an initialized destination. Because
    // the object is then fully constructed, its destructor still runs if check throws on a failed
    // copy.
    variant(const variant& other) : variant() { check(VariantCopy(&m_var, &other.m_var)); }
    // The source is re-initialized so that only one of the two objects clears a held string or
    // interface.
    variant(variant&& other) noexcept : m_var(other.m_var) { VariantInit(&other.m_var); }
    ~variant() { VariantClear(&m_var); }
    // One by-value assignment serves both copy and move; the old contents are cleared when the
    // parameter is destroyed.
    variant& operator=(variant other) noexcept
    {
        std::swap(m_var, other.m_var);
        return *this;
    }

    static variant i2(SHORT value) noexcept
    {
        return of(VT_I2, [&](VARIANT& v) { v.iVal = value; });
    }
    static variant i4(LONG value) noexcept
    {
        return of(VT_I4, [&](VARIANT& v) { v.lVal = value; });
    }
    static variant r4(FLOAT value) noexcept
    {
        return of(VT_R4, [&](VARIANT& v) { v.fltVal = value; });
    }
    static variant r8(DOUBLE value) noexcept
    {
        return of(VT_R8, [&](VARIANT& v) { v.dblVal = value; });
    }
    static variant ui1(BYTE value) noexcept
    {
        return of(VT_UI1, [&](VARIANT& v) { v.bVal = value; });
    }
    static variant boolean(bool value) noexcept
    {
        return of(VT_BOOL, [&](VARIANT& v) { v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; });
    }
    static variant text(std::u16string_view value)
    {
        variant v;
        v.m_var.vt = VT_BSTR;
        // The string given up by detach() now belongs to the variant and is freed when the variant
        // is cleared.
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
    // A variant of one scalar type, its value set by `set`.
    template <class F>
    static variant of(VARTYPE type, F&& set) noexcept
    {
        variant v;
        v.m_var.vt = type;
        set(v.m_var);
        return v;
    }

    // Stays an initialized VARIANT from construction to destruction, so VariantClear and
    // VariantCopy may always be called on it.
    VARIANT m_var;
};

}  // namespace zeb
