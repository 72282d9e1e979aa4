// Errors: inside the plug-in a failed HRESULT travels as one exception type and turns
// back into the very same code at exactly one boundary (every vtable method and export).
#pragma once

#include <concepts>

#include "com/platform.h"

namespace zeb {

class hresult_error {
public:
    explicit hresult_error(HRESULT code) noexcept : m_code(code) {}
    HRESULT code() const noexcept { return m_code; }

private:
    HRESULT m_code;
};

[[noreturn]] inline void throw_hresult(HRESULT code) { throw hresult_error(code); }

// Accepts only an HRESULT, so a Boolean or a count can never be mistaken for a result.
template <class T>
requires std::same_as<T, HRESULT>
inline void check(T hr)
{
    if (FAILED(hr)) {
        throw_hresult(hr);
    }
}

// Call only inside a catch block: maps the exception in flight to its HRESULT.
HRESULT to_hresult() noexcept;

// The one boundary of every vtable method and export: runs `body` and turns what it
// throws back into the code it carries.
template <class F>
HRESULT guarded(F&& body) noexcept
{
    try {
        body();
        return S_OK;
    } catch (...) {
        return to_hresult();
    }
}

// Clears an out-parameter on entry, as every member and export does before its work:
// nothing for an interface or string, False for a Boolean. A missing one is E_POINTER.
template <class T>
void clear_out(T* out)
{
    if (out == nullptr) {
        throw_hresult(E_POINTER);
    }
    *out = T{};
}

}  // namespace zeb
