#include "standin/context.h"

#include <type_traits>

#include "host/kinds.h"

#include "standin/arguments.h"
#include "standin/builtins.h"
#include "standin/presentation.h"

namespace zeb::standin {

namespace {

// The host's own object behind an argument, or the call fails.
template <class T>
T* required(IUnknown* p)
{
    // object_of gives nullptr both for a null pointer and for an object that is not the host's own
    // T; the error tells them apart: E_POINTER for null, E_INVALIDARG otherwise.
    T* object = object_of<T>(p);
    if (object == nullptr) {
        throw_hresult(p == nullptr ? E_POINTER : E_INVALIDARG);
    }
    return object;
}

}  // namespace

HRESULT build_through_plugin(Host& host, AttrsObject& attrs)
{
    IDDDataModel* plugin = host.plugin();
    // Without a plugin, nothing is built and the build counts as a success.
    if (plugin == nullptr) {
        return S_OK;
    }
    auto kernel = host.kernel().ref<IKernel>();
    auto model = host.model().ref<IComponentModel>();
    bstr name(attrs.name());
    // visit_kind calls the lambda with a type for the item's kind, which carries that kind's
    // interface and the plugin member to call; a kind it does not know yields E_INVALIDARG. The
    // plugin's result object is released unused, so only its HRESULT reaches the kernel.
    return visit_kind(
        attrs.kind(),
        [&](auto kind) {
            using I = typename decltype(kind)::Interface;
            auto obj = com_ptr<I>::copy_from(static_cast<I*>(attrs.dispatch()));
            com_ptr<I> result;
            return (plugin->*decltype(kind)::compute)(kernel.get(), model.get(), name.address(), obj.address(),
                                                      result.put());
        },
        [] { return E_INVALIDARG; });
}

AttrsObject* ItemCollection::find(std::u16string_view name, LONG kind) const
{
    for (ModelItem* item : entries) {
        // The first item that matches both kind and name wins, so of two items added under the
        // same name and kind, the later one is never found; the same name under another kind is a
        // separate item.
        if (static_cast<LONG>(item->attrs.kind()) == kind && item->attrs.name() == name) {
            return &item->attrs;
        }
    }
    return nullptr;
}

HRESULT STDMETHODCALLTYPE ItemCollection::Lookup(IItemRef** ref, IDispatch** result) noexcept
{
    return get("IItemCollection.Lookup", result, [&] {
        const ItemRef* wanted = required<ItemRef>(value_of(ref));
        AttrsObject* attrs = find(wanted->name, wanted->kind);
        return attrs != nullptr ? attrs->model_item->ref<IDispatch>() : com_ptr<IDispatch>();
    });
}

HRESULT STDMETHODCALLTYPE ItemCollection::Add(IModelItem** item) noexcept
{
    return op("IItemCollection.Add", {object_arg(item)}, [&] { entries.push_back(entry_of<ModelItem>(item)); });
}

HRESULT STDMETHODCALLTYPE Diagnostics::Report(BSTR* text) noexcept
{
    return op("IDiagnostics.Report", {text_arg(text)}, [&] { host().post_diagnostic(text_of(value_of(text))); });
}

AttrsObject* Kernel::resolve(IItemRef* ref, ItemKind kind)
{
    const ItemRef* wanted = required<ItemRef>(ref);
    return built(host().items().find(wanted->name, static_cast<LONG>(kind)));
}

AttrsObject* Kernel::built(AttrsObject* attrs)
{
    // The flag is set before the plugin runs, so each item is built at most once, even when the
    // build fails or the plugin asks the kernel for the same item while building it.
    if (attrs != nullptr && !attrs->built) {
        attrs->built = true;
        HRESULT built = S_OK;
        host().quietly([&] { built = build_through_plugin(host(), *attrs); });
        if (FAILED(built)) {
            // The failure is only recorded; the attributes are still returned, and the caller's
            // call succeeds.
            failed_builds.push_back({attrs->name(), attrs->kind(), built});
        }
    }
    return attrs;
}

HRESULT Kernel::get_attrs(const char* name, IItemRef** ref, ItemKind kind, IDispatch** result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    return op(name, {object_arg(ref)}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        // An unknown name or kind leaves *result null; a ref that is null or not a host ItemRef
        // fails the call through required.
        if (AttrsObject* attrs = resolve(value_of(ref), kind)) {
            *result = com_ptr<IDispatch>::copy_from(attrs->dispatch()).detach();
        }
    });
}

HRESULT STDMETHODCALLTYPE Kernel::GetVarAttrs(IItemRef** ref, IDispatch** result) noexcept
{
    return get_attrs("IKernel.GetVarAttrs", ref, ItemKind::VARIABLE, result);
}
HRESULT STDMETHODCALLTYPE Kernel::GetArrayAttrs(IItemRef** ref, IDispatch** result) noexcept
{
    return get_attrs("IKernel.GetArrayAttrs", ref, ItemKind::ARRAY, result);
}
HRESULT STDMETHODCALLTYPE Kernel::GetMethodAttrs(IItemRef** ref, IDispatch** result) noexcept
{
    return get_attrs("IKernel.GetMethodAttrs", ref, ItemKind::METHOD, result);
}

HRESULT STDMETHODCALLTYPE Kernel::GetArrayElement(IDispatch** array, VARIANT* index, IDispatch** result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    return op("IKernel.GetArrayElement", {object_arg(array), variant_arg(index)}, [&] {
        if (result == nullptr || index == nullptr) {
            throw_hresult(E_POINTER);
        }
        const ArrayAttrs* attrs = required<ArrayAttrs>(value_of(array));
        // A variable not read from the device yet holds Empty, which automation turns into 0.
        const LONG wanted = index->vt == VT_EMPTY ? 0 : index_of(index);
        if (attrs->elements == nullptr) {
            return;  // an array without an element list has no element
        }
        for (const ArrayElement* element : attrs->elements->entries) {
            // An element with the wanted index but no reference is passed over and the search goes
            // on; the first element with both decides, and if its item is not found, *result stays
            // null.
            if (element->index == wanted && element->reference != nullptr) {
                // The element's collection has its members once the host hands it out.
                if (AttrsObject* item =
                        built(host().items().find(element->reference->name, element->reference->kind))) {
                    *result = item->model_item->ref<IDispatch>().detach();
                }
                return;
            }
        }
    });
}

HRESULT STDMETHODCALLTYPE Kernel::GetCollectionMember(IDispatch** collection, VARIANT* member,
                                                      IDispatch** result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    return op("IKernel.GetCollectionMember", {object_arg(collection), variant_arg(member)}, [&] {
        if (result == nullptr || member == nullptr) {
            throw_hresult(E_POINTER);
        }
        // Members are matched by name, so the member must be a string; a number fails with
        // DISP_E_TYPEMISMATCH.
        if (member->vt != VT_BSTR) {
            throw_hresult(DISP_E_TYPEMISMATCH);
        }
        IDispatch* object = value_of(collection);
        if (object == nullptr) {
            return;  // nothing in place of a collection holds no member
        }
        const CollectionAttrs* attrs = required<CollectionAttrs>(object);
        if (attrs->members == nullptr) {
            return;  // a collection without a member list has no member
        }
        for (const CollectionMember* entry : attrs->members->entries) {
            // Names compare as whole strings; the first member by that name that has a reference
            // decides the result.
            if (entry->name == bstr_view(member->bstrVal) && entry->reference != nullptr) {
                if (AttrsObject* item = host().items().find(entry->reference->name, entry->reference->kind)) {
                    *result = item->model_item->ref<IDispatch>().detach();
                }
                return;
            }
        }
    });
}

HRESULT STDMETHODCALLTYPE ComponentModel::get_Items(IItemCollection** result) noexcept
{
    return get("IComponentModel.get_Items", result, [&] { return m_items.ref<IItemCollection>(); });
}
HRESULT STDMETHODCALLTYPE ComponentModel::get_Diagnostics(IDiagnostics** result) noexcept
{
    return get("IComponentModel.get_Diagnostics", result, [&] { return m_diagnostics.ref<IDiagnostics>(); });
}
HRESULT STDMETHODCALLTYPE ComponentModel::GetBuiltins(IModelItem** method, BSTR* name, IDispatch** result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    // The method and name are only logged; every call hands out the object host().builtins()
    // gives, and its IMethodBuiltins pointer serves as the IDispatch.
    return op("IComponentModel.GetBuiltins", {object_arg(method), text_arg(name)}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        *result = static_cast<IDispatch*>(host().builtins().ref<IMethodBuiltins>().detach());
    });
}

}  // namespace zeb::standin
