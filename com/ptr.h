// One owner for interface references. Every member says whether it takes a reference:
// attach() adopts one, copy_from() and copies add one, put() releases before handing
// out the address, detach() gives the reference away.
#pragma once

#include <utility>

#include "com/error.h"
#include "com/guid.h"

namespace zeb {

template <class I>
class com_ptr {
public:
    com_ptr() noexcept = default;
    com_ptr(std::nullptr_t) noexcept {}
    com_ptr(const com_ptr& other) noexcept : m_ptr(other.m_ptr) { add_ref(); }
    com_ptr(com_ptr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    ~com_ptr() { release(); }

    com_ptr& operator=(const com_ptr& other) noexcept
    {
        com_ptr(other).swap(*this);
        return *this;
    }
    com_ptr& operator=(com_ptr&& other) noexcept
    {
        com_ptr(std::move(other)).swap(*this);
        return *this;
    }
    com_ptr& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    // Adopts a reference the caller already owns.
    static com_ptr attach(I* p) noexcept
    {
        com_ptr result;
        result.m_ptr = p;
        return result;
    }
    // Takes a new reference to p.
    static com_ptr copy_from(I* p) noexcept
    {
        com_ptr result;
        result.m_ptr = p;
        result.add_ref();
        return result;
    }

    I* get() const noexcept { return m_ptr; }
    explicit operator bool() const noexcept { return m_ptr != nullptr; }

    // Calling through nothing is a failure like any other, not undefined behaviour.
    I* operator->() const
    {
        if (m_ptr == nullptr) {
            throw_hresult(E_POINTER);
        }
        return m_ptr;
    }

    // Releases what is held and gives the address for an out parameter.
    I** put() noexcept
    {
        reset();
        return &m_ptr;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

    // For an object argument passed by reference: the callee may replace the reference.
    I** address() noexcept { return &m_ptr; }

    I* detach() noexcept { return std::exchange(m_ptr, nullptr); }
    void reset() noexcept { release(); }
    void swap(com_ptr& other) noexcept { std::swap(m_ptr, other.m_ptr); }

    // Hands a new reference to an out parameter.
    void copy_to(I** out) const noexcept
    {
        *out = m_ptr;
        if (m_ptr != nullptr) {
            m_ptr->AddRef();
        }
    }

    // An interface query; a failed query is a failed call and throws its code.
    template <class J>
    com_ptr<J> as() const
    {
        com_ptr<J> result;
        check(operator->()->QueryInterface(iid_of<J>, result.put_void()));
        return result;
    }

private:
    void add_ref() noexcept
    {
        if (m_ptr != nullptr) {
            m_ptr->AddRef();
        }
    }
    void release() noexcept
    {
        if (I* p = std::exchange(m_ptr, nullptr)) {
            p->Release();
        }
    }

    I* m_ptr = nullptr;
};

// Creates a new object of a class registered with the COM runtime; a failed creation
// is a failed call.
template <class I>
com_ptr<I> create_instance(const CLSID& clsid)
{
    com_ptr<I> result;
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid_of<I>, result.put_void()));
    return result;
}

}  // namespace zeb
