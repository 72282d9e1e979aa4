// Owner of one automation string. A null BSTR is the empty string everywhere.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "com/error.h"

namespace zeb {

// OLECHAR is char16_t here and wchar_t (also 16-bit) on Windows; source text is u"...".
inline const OLECHAR* ole_chars(const char16_t* text) noexcept { return reinterpret_cast<const OLECHAR*>(text); }

// The text of a BSTR by its length prefix, so an embedded NUL stays part of it.
inline std::u16string_view bstr_view(BSTR b) noexcept
{
    if (b == nullptr) {
        return {};
    }
    return {reinterpret_cast<const char16_t*>(b), SysStringLen(b)};
}

class bstr {
public:
    bstr() noexcept = default;
    explicit bstr(std::u16string_view text) : m_str(SysAllocStringLen(ole_chars(text.data()), size_of(text)))
    {
        if (m_str == nullptr) {
            throw_hresult(E_OUTOFMEMORY);
        }
    }
    bstr(const bstr& other) : bstr(other.view()) {}
    bstr(bstr&& other) noexcept : m_str(std::exchange(other.m_str, nullptr)) {}
    ~bstr() { SysFreeString(m_str); }
    bstr& operator=(bstr other) noexcept
    {
        std::swap(m_str, other.m_str);
        return *this;
    }

    static bstr attach(BSTR b) noexcept
    {
        bstr result;
        result.m_str = b;
        return result;
    }

    BSTR get() const noexcept { return m_str; }
    // For an in/out string argument passed by reference.
    BSTR* address() noexcept { return &m_str; }
    BSTR* put() noexcept
    {
        SysFreeString(std::exchange(m_str, nullptr));
        return &m_str;
    }
    BSTR detach() noexcept { return std::exchange(m_str, nullptr); }
    std::u16string_view view() const noexcept { return bstr_view(m_str); }

private:
    static UINT size_of(std::u16string_view text) { return static_cast<UINT>(text.size()); }

    BSTR m_str = nullptr;
};

// Hands a new string to an out parameter; the caller frees it.
inline HRESULT copy_text_to(std::u16string_view text, BSTR* out) noexcept
{
    *out = SysAllocStringLen(ole_chars(text.data()), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

std::string to_utf8(std::u16string_view text);
std::u16string to_utf16(std::string_view text);

}  // namespace zeb
