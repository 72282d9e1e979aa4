// The automation runtime's objects that the host hands out: the keyed collection of a
// method's locals and the standard enumerator.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "com/variant.h"
#include "standin/host.h"

namespace zeb::standin {

// The automation runtime's keyed collection: items kept in order under optional keys.
class KeyedCollection final : public host_object<KeyedCollection, IKeyedCollection> {
public:
    explicit KeyedCollection(Host& host) : host_object(host, "Collection") {}
    HRESULT STDMETHODCALLTYPE Item(VARIANT* index, VARIANT* result) noexcept override;
    HRESULT STDMETHODCALLTYPE Add(VARIANT* item, VARIANT* key, VARIANT* before, VARIANT* after) noexcept override;
    HRESULT STDMETHODCALLTYPE Count(LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE Remove(VARIANT* index) noexcept override;
    HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown** result) noexcept override;

    struct Entry {
        std::u16string key;
        variant item;
    };
    std::vector<Entry> entries;

private:
    std::optional<std::size_t> position(const VARIANT* index) const;
};

// The standard enumeration over a snapshot of a list.
class Enumerator final : public host_object<Enumerator, IEnumVARIANT> {
public:
    Enumerator(Host& host, std::vector<variant> items) : host_object(host, "Enumerator"), m_items(std::move(items)) {}
    // Like any enumerator, it lets go of its items with its last reference.
    ULONG STDMETHODCALLTYPE Release() noexcept override;
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) noexcept override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) noexcept override;
    HRESULT STDMETHODCALLTYPE Reset() noexcept override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** result) noexcept override;

private:
    std::vector<variant> m_items;
    std::size_t m_next = 0;
};

}  // namespace zeb::standin
