// What every stand-in object of an item shares: the item reference, the kind-neutral
// record, the base of the attribute objects, and the two shapes of host list.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "standin/format.h"
#include "standin/host.h"

namespace zeb::standin {

// A kind of item by its name, as the dump and the demo host show it.
std::string kind_name(LONG kind);

// The object behind an interface pointer, if it is a stand-in object of class T.
template <class T>
T* object_of(IUnknown* p) noexcept
{
    return dynamic_cast<T*>(HostObject::of(p));
}

class ItemRef final : public host_object<ItemRef, IItemRef> {
public:
    explicit ItemRef(Host& host) : host_object(host, "ItemRef") {}
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Kind(LONG* kind) noexcept override;
    HRESULT STDMETHODCALLTYPE Init(BSTR* name, LONG* kind) noexcept override;
    std::string describe() const override;

    std::u16string name;
    LONG kind = -1;
};

// The entry behind an object argument: one of ours of class T, or the call fails.
template <class T, class I>
T* entry_of(I* const* item)
{
    T* entry = item != nullptr ? object_of<T>(*item) : nullptr;
    if (entry == nullptr) {
        throw_hresult(item == nullptr || *item == nullptr ? E_POINTER : E_INVALIDARG);
    }
    return entry;
}

// Insert positions as the host's lists take them: Before n puts the entry in front of
// the n-th entry (1 = first), After n behind it, (0, 0) at the end.
template <class T>
void insert_entry(std::vector<T*>& entries, T* entry, const LONG* before, const LONG* after)
{
    const LONG b = before != nullptr ? *before : 0;
    const LONG a = after != nullptr ? *after : 0;
    std::size_t at = entries.size();
    if (b > 0) {
        at = std::min<std::size_t>(static_cast<std::size_t>(b - 1), entries.size());
    } else if (a > 0) {
        at = std::min<std::size_t>(static_cast<std::size_t>(a), entries.size());
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

// A host list whose Add takes the entry and two insert positions.
template <class Self, class I, class Entry, class EntryInterface>
class positioned_list : public host_object<Self, I> {
public:
    positioned_list(Host& host, const char* class_name, const char* interface)
        : host_object<Self, I>(host, class_name), m_add(std::string(interface) + ".Add")
    {
    }
    HRESULT STDMETHODCALLTYPE Add(EntryInterface** item, LONG* before, LONG* after) noexcept override
    {
        return this->op(m_add, {object_arg(item), number_arg(before), number_arg(after)},
                        [&] { insert_entry(entries, entry_of<Entry>(item), before, after); });
    }

    std::vector<Entry*> entries;

private:
    std::string m_add;
};

// A host list whose Add appends the entry.
template <class Self, class I, class Entry, class EntryInterface>
class appending_list : public host_object<Self, I> {
public:
    appending_list(Host& host, const char* class_name, const char* interface)
        : host_object<Self, I>(host, class_name), m_add(std::string(interface) + ".Add")
    {
    }
    HRESULT STDMETHODCALLTYPE Add(EntryInterface** item) noexcept override
    {
        return this->op(m_add, {object_arg(item)}, [&] { entries.push_back(entry_of<Entry>(item)); });
    }

    std::vector<Entry*> entries;

private:
    std::string m_add;
};

class ReferenceList final : public positioned_list<ReferenceList, IReferenceList, ItemRef, IItemRef> {
public:
    explicit ReferenceList(Host& host) : positioned_list(host, "ReferenceList", "IReferenceList") {}
};

class AttrsObject;

// The kind-neutral record of one attribute object, made with it.
class ModelItem final : public host_object<ModelItem, IModelItem> {
public:
    ModelItem(Host& host, AttrsObject& owner) : host_object(host, "ModelItem"), attrs(owner) {}
    HRESULT STDMETHODCALLTYPE get_ItemRef(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_VarAttrs(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ArrayAttrs(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_CollectionAttrs(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_MethodAttrs(IDispatch** result) noexcept override;
    std::string describe() const override;

    AttrsObject& attrs;

private:
    HRESULT attrs_of_kind(const char* name, ItemKind kind, IDispatch** result) noexcept;
};

// What every attribute object shares: its item reference, its record, and whether the
// host has had it built for a reference.
class AttrsObject {
public:
    AttrsObject(ItemKind kind, const char* interface_name) : m_kind(kind), m_interface(interface_name) {}
    virtual ~AttrsObject() = default;
    ItemKind kind() const noexcept { return m_kind; }
    const char* interface_name() const noexcept { return m_interface; }
    virtual HostObject& self() = 0;
    virtual IDispatch* dispatch() = 0;
    std::u16string name() const { return item_ref != nullptr ? item_ref->name : u""; }

    ItemRef* item_ref = nullptr;
    ModelItem* model_item = nullptr;
    bool built = false;

private:
    ItemKind m_kind;
    const char* m_interface;
};

template <class Self, class I>
class attrs_object : public host_object<Self, I>, public AttrsObject {
public:
    attrs_object(Host& host, const char* class_name, ItemKind kind, const char* interface)
        : host_object<Self, I>(host, class_name), AttrsObject(kind, interface)
    {
        model_item = &host.template make<ModelItem>(*this);
    }

    HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) noexcept override
    {
        return this->op(name_of("putref_ItemRef"), {object_arg(ref)},
                        [&] { item_ref = ref != nullptr ? object_of<ItemRef>(*ref) : nullptr; });
    }
    HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) noexcept override
    {
        return this->get(name_of("get_ModelItem"), result, [&] { return model_item->template ref<IModelItem>(); });
    }

    HostObject& self() override { return *this; }
    IDispatch* dispatch() override { return static_cast<I*>(static_cast<Self*>(this)); }
    std::string describe() const override { return this->class_name() + "(" + quote_text(name()) + ")"; }

protected:
    std::string name_of(const char* operation) const { return std::string(interface_name()) + "." + operation; }
};

}  // namespace zeb::standin
