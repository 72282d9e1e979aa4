// Object base: a class names its interfaces once, in its base, and QueryInterface,
// AddRef and Release come from that list. Objects are made only through make<T>().
#pragma once

#include <atomic>
#include <new>
#include <type_traits>
#include <utility>

#include "com/ptr.h"

namespace zeb {

// Finds the interface with the given id in the list; IUnknown and IDispatch are
// answered by the first listed interface (every listed interface derives from them).
template <class First, class... Rest>
struct interface_list {
    template <class Self>
    static void* find(Self* self, REFIID iid) noexcept
    {
        if (iid == iid_of<IUnknown>) {
            return static_cast<IUnknown*>(static_cast<First*>(self));
        }
        if constexpr (std::is_base_of_v<IDispatch, First>) {
            if (iid == iid_of<IDispatch>) {
                return static_cast<IDispatch*>(static_cast<First*>(self));
            }
        }
        return find_listed<Self, First, Rest...>(self, iid);
    }

private:
    template <class Self, class I, class... Others>
    static void* find_listed(Self* self, REFIID iid) noexcept
    {
        if (iid == iid_of<I>) {
            return static_cast<I*>(self);
        }
        if constexpr (sizeof...(Others) > 0) {
            return find_listed<Self, Others...>(self, iid);
        } else {
            return nullptr;
        }
    }
};

template <class Self, class... Interfaces>
class implements : public Interfaces... {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) noexcept override
    {
        if (ppv == nullptr) {
            return E_POINTER;
        }
        *ppv = interface_list<Interfaces...>::find(static_cast<Self*>(this), iid);
        if (*ppv == nullptr) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() noexcept override
    {
        const ULONG left = --m_refs;
        if (left == 0) {
            delete static_cast<Self*>(this);
        }
        return left;
    }

protected:
    implements() = default;
    virtual ~implements() = default;

private:
    std::atomic<ULONG> m_refs{1};
};

// IDispatch for objects that are called through their interface tables only: no
// type information and no late-bound calls. `Base` derives from the object's interfaces.
template <class Base>
class without_type_info : public Base {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept override
    {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) noexcept override
    {
        if (info != nullptr) {
            *info = nullptr;
        }
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) noexcept override
    {
        return E_NOTIMPL;
    }
};

template <class Self, class... Interfaces>
using dispatch_implements = without_type_info<implements<Self, Interfaces...>>;

// Makes a new object and gives the reference its creation holds, as interface I.
template <class I, class T, class... Args>
com_ptr<I> make(Args&&... args)
{
    return com_ptr<I>::attach(static_cast<I*>(new T(std::forward<Args>(args)...)));
}

}  // namespace zeb
