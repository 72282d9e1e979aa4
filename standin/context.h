// The host's own objects that a request reaches: the item collection of the model, the
// diagnostics sink, the Kernel (which has the plug-in build a referenced item the first
// time it is asked for) and the component model.
#pragma once

#include <string_view>
#include <vector>

#include "standin/items.h"

namespace zeb::standin {

class ItemCollection final : public host_object<ItemCollection, IItemCollection> {
public:
    explicit ItemCollection(Host& host) : host_object(host, "ItemCollection") {}
    HRESULT STDMETHODCALLTYPE Lookup(IItemRef** ref, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE Add(IModelItem** item) noexcept override;

    // The first registered item with this name and kind.
    AttrsObject* find(std::u16string_view name, LONG kind) const;

    std::vector<ModelItem*> entries;
};

class Diagnostics final : public host_object<Diagnostics, IDiagnostics> {
public:
    explicit Diagnostics(Host& host) : host_object(host, "Diagnostics") {}
    HRESULT STDMETHODCALLTYPE Report(BSTR* text) noexcept override;
};

// Has the plug-in build a registered item through the Compute operation of its kind, as
// a host does when it asks for an item and before others read it; gives the result.
HRESULT build_through_plugin(Host& host, AttrsObject& attrs);

class Kernel final : public host_object<Kernel, IKernel> {
public:
    explicit Kernel(Host& host) : host_object(host, "Kernel") {}
    HRESULT STDMETHODCALLTYPE GetVarAttrs(IItemRef** ref, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetArrayAttrs(IItemRef** ref, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetArrayElement(IDispatch** array, VARIANT* index, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetCollectionMember(IDispatch** collection, VARIANT* member,
                                                  IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetMethodAttrs(IItemRef** ref, IDispatch** result) noexcept override;

    // The registered item named by `ref`, built through the plug-in the first time it
    // is asked for, so that what other items copy from it is real.
    AttrsObject* resolve(IItemRef* ref, ItemKind kind);
    // The same for a registered item found otherwise (an array element's collection).
    AttrsObject* built(AttrsObject* attrs);

    // The builds of referenced items that failed: the request goes on with the item as it
    // is, and the demo host shows which item and which code.
    struct FailedBuild {
        std::u16string name;
        ItemKind kind;
        HRESULT result;
    };
    std::vector<FailedBuild> failed_builds;

private:
    HRESULT get_attrs(const char* name, IItemRef** ref, ItemKind kind, IDispatch** result) noexcept;
};

class ComponentModel final : public host_object<ComponentModel, IComponentModel> {
public:
    ComponentModel(Host& host, ItemCollection& items, Diagnostics& diagnostics)
        : host_object(host, "ComponentModel"), m_items(items), m_diagnostics(diagnostics)
    {
    }
    HRESULT STDMETHODCALLTYPE get_Items(IItemCollection** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Diagnostics(IDiagnostics** result) noexcept override;
    // The builtins object of the host's method runs (Host::builtins).
    HRESULT STDMETHODCALLTYPE GetBuiltins(IModelItem** method, BSTR* name, IDispatch** result) noexcept override;

private:
    ItemCollection& m_items;
    Diagnostics& m_diagnostics;
};

}  // namespace zeb::standin
