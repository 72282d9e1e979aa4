/*
 * Implements the keyed collection and the variant enumerator that the host hands to methods.
 * Lookups by key or by 1-based number go through position. Item, Remove and Add report a bad index
 * or a repeated key by throwing inside the body given to op. _NewEnum and the abort list copy
 * their items into a new Enumerator, which keeps its own cursor.
 */
#include "standin/automation.h"

#include <algorithm>

#include "standin/arguments.h"
#include "standin/format.h"

namespace zeb::standin {

// --- keyed collection ---

std::optional<std::size_t> KeyedCollection::position(const VARIANT* index) const
{
    // An absent index matches nothing, so Item and Remove fail with DISP_E_BADINDEX.
    if (index == nullptr) {
        return std::nullopt;
    }
    // A text index is a key and must match exactly; the first entry with it wins.
    if (index->vt == VT_BSTR) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].key == bstr_view(index->bstrVal)) {
                return i;
            }
        }
        return std::nullopt;
    }
    // Numbers count from 1: with three entries, 3 gives position 2, while 0 and 4 give nothing.
    // Any other variant type throws DISP_E_TYPEMISMATCH from index_of.
    const LONG n = index_of(index);
    if (n < 1 || static_cast<std::size_t>(n) > entries.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(n - 1);
}

HRESULT STDMETHODCALLTYPE KeyedCollection::Item(VARIANT* index, VARIANT* result) noexcept
{
    // The result is emptied before the body runs, so a failed lookup leaves a valid empty variant.
    if (result != nullptr) {
        VariantInit(result);
    }
    return op("IKeyedCollection.Item", {variant_arg(index)}, [&] {
        const auto at = position(index);
        if (!at || result == nullptr) {
            throw_hresult(DISP_E_BADINDEX);
        }
        check(VariantCopy(result, entries[*at].item.get()));
    });
}

HRESULT STDMETHODCALLTYPE KeyedCollection::Add(VARIANT* item, VARIANT* key, VARIANT* before, VARIANT* after) noexcept
{
    return op("IKeyedCollection.Add", {variant_arg(item), variant_arg(key), variant_arg(before), variant_arg(after)},
              [&] {
                  // before and after are only logged: every item goes to the end. An item added
                  // without a text key can be reached only by number.
                  Entry entry{{}, copy_of(item)};
                  if (key != nullptr && key->vt == VT_BSTR) {
                      entry.key = bstr_view(key->bstrVal);
                      // The new entry is not pushed yet, so this finds only an existing entry with
                      // the same key.
                      if (position(key)) {
                          throw_hresult(E_INVALIDARG);  // a key is held once
                      }
                  }
                  entries.push_back(std::move(entry));
              });
}

HRESULT STDMETHODCALLTYPE KeyedCollection::Count(LONG* result) noexcept
{
    return op("IKeyedCollection.Count", {}, [&] { *result = static_cast<LONG>(entries.size()); });
}

HRESULT STDMETHODCALLTYPE KeyedCollection::Remove(VARIANT* index) noexcept
{
    return op("IKeyedCollection.Remove", {variant_arg(index)}, [&] {
        const auto at = position(index);
        if (!at) {
            throw_hresult(DISP_E_BADINDEX);
        }
        // Later entries move down one, so their numbers shrink by one.
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*at));
    });
}

HRESULT STDMETHODCALLTYPE KeyedCollection::_NewEnum(IUnknown** result) noexcept
{
    return get("IKeyedCollection._NewEnum", result, [&] {
        // The enumerator gets copies of the items, so a later Add or Remove does not change an
        // enumeration already handed out.
        std::vector<variant> items;
        for (const auto& entry : entries) {
            items.push_back(entry.item);
        }
        return host().make<Enumerator>(std::move(items)).ref<IUnknown>();
    });
}

// --- enumerator ---

HRESULT STDMETHODCALLTYPE Enumerator::Next(ULONG count, VARIANT* items, ULONG* fetched) noexcept
{
    if (fetched != nullptr) {
        *fetched = 0;
    }
    HRESULT more = S_OK;
    const HRESULT hr = op("IEnumVARIANT.Next", {number_arg(count)}, [&] {
        ULONG n = 0;
        // With 3 items, m_next at 2 and count 2, one item is copied, fetched becomes 1 and S_FALSE
        // is returned.
        for (; n < count && m_next < m_items.size(); ++n, ++m_next) {
            VariantInit(&items[n]);
            check(VariantCopy(&items[n], m_items[m_next].get()));
        }
        if (fetched != nullptr) {
            *fetched = n;
        }
        more = n == count ? S_OK : S_FALSE;
    });
    return FAILED(hr) ? hr : more;
}

ULONG STDMETHODCALLTYPE Enumerator::Release() noexcept
{
    const ULONG left = host_object::Release();
    if (left == 0) {
        m_items.clear();
    }
    return left;
}

HRESULT STDMETHODCALLTYPE Enumerator::Skip(ULONG count) noexcept
{
    // The cursor stops at the end: skipping past it leaves nothing more to fetch.
    return op("IEnumVARIANT.Skip", {number_arg(count)},
              [&] { m_next = std::min<std::size_t>(m_items.size(), m_next + count); });
}

HRESULT STDMETHODCALLTYPE Enumerator::Reset() noexcept
{
    return op("IEnumVARIANT.Reset", {}, [&] { m_next = 0; });
}

HRESULT STDMETHODCALLTYPE Enumerator::Clone(IEnumVARIANT** result) noexcept
{
    return get("IEnumVARIANT.Clone", result, [&] {
        // The clone copies the items and starts at the same place, then moves on its own.
        auto& copy = host().make<Enumerator>(m_items);
        copy.m_next = m_next;
        return copy.ref<IEnumVARIANT>();
    });
}

}  // namespace zeb::standin
