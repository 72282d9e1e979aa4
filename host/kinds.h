// The item kinds and what the host's interfaces tie to each: the attribute interface,
// the host class of its attribute object and the Compute operation that builds one item.
// Registration, dispatch, the data-model class, the stand-in host and the tests all take
// these facts from here; which Init operation registers a kind follows from the
// catalogue rows its procedure registers (ZEB_INIT_OPERATIONS below).
#pragma once

#include <utility>

#include "host/host.h"
#include "host/plugin.h"

// clang-format off

// One row per kind, in the order of the kind codes. Columns: our name for the kind,
// its ItemKind, attribute interface, host class of the attribute object, Compute
// operation, and the list registration puts its references on. A write-as-one relation
// is on no list: the host's RelationList takes the refresh and unit relations alone.
#define ZEB_ITEM_KINDS(X)                                                                                         \
    X(Variable,    VARIABLE,     IVarAttrs,            VarAttrs,            ComputeVarAttrs,            none)      \
    X(Command,     COMMAND,      ICmdAttrs,            CmdAttrs,            ComputeCmdAttrs,            commands)  \
    X(Menu,        MENU,         IMenuAttrs,           MenuAttrs,           ComputeMenuAttrs,           none)      \
    X(EditDisplay, EDIT_DISPLAY, IEditDisplayAttrs,    EditDisplayAttrs,    ComputeEditDisplayAttrs,    none)      \
    X(Method,      METHOD,       IMethodAttrs,         MethodAttrs,         ComputeMethodAttrs,         none)      \
    X(Refresh,     REFRESH,      IRefreshSpecifier,    RefreshSpecifier,    ComputeRefreshSpecifier,    relations) \
    X(Unit,        UNIT,         IUnitSpecifier,       UnitSpecifier,       ComputeUnitSpecifier,       relations) \
    X(WriteAsOne,  WRITE_AS_ONE, IWriteAsOneSpecifier, WriteAsOneSpecifier, ComputeWriteAsOneSpecifier, none)      \
    X(Array,       ARRAY,        IArrayAttrs,          ArrayAttrs,          ComputeArrayAttrs,          none)      \
    X(Collection,  COLLECTION,   ICollectionAttrs,     CollectionAttrs,     ComputeCollectionAttrs,     none)

// One row per Init operation, in the interface's order: the order a host registers in.
// Relations registers three kinds; every other operation one. Columns: Init operation,
// the registration procedure it runs, and the catalogue's rows that procedure registers.
#define ZEB_INIT_OPERATIONS(X)                               \
    X(InitVariables,    RegisterVariables,    variables)     \
    X(InitCommands,     RegisterCommands,     commands)      \
    X(InitCollections,  RegisterCollections,  collections)   \
    X(InitMenus,        RegisterMenus,        menus)         \
    X(InitEditDisplays, RegisterEditDisplays, edit_displays) \
    X(InitMethods,      RegisterMethods,      methods)       \
    X(InitRelations,    RegisterRelations,    relations)     \
    X(InitArrays,       RegisterArrays,       arrays)

// clang-format on

namespace zeb {

using InitOperation = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IReferenceList*, IReferenceList*);
template <class I>
using ComputeOperation = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, I**, I**);

// Registration lists the references of these kinds on one of the two lists it gets.
enum class Listed { none, commands, relations };

template <ItemKind Kind, class I, const CLSID& Class, ComputeOperation<I> Compute, Listed List>
struct KindInfo {
    using Interface = I;
    static constexpr ItemKind kind = Kind;
    static constexpr const CLSID& attrs_class = Class;
    static constexpr ComputeOperation<I> compute = Compute;
    static constexpr Listed listed = List;
};

namespace kinds {
#define ZEB_KIND_INFO(name, code, I, attrs_class, compute, list) \
    using name = KindInfo<ItemKind::code, I, clsid::attrs_class, &IDDDataModel::compute, Listed::list>;
ZEB_ITEM_KINDS(ZEB_KIND_INFO)
#undef ZEB_KIND_INFO
}  // namespace kinds

inline constexpr InitOperation init_operations[] = {
#define ZEB_INIT_OPERATION(init, ...) &IDDDataModel::init,
    ZEB_INIT_OPERATIONS(ZEB_INIT_OPERATION)
#undef ZEB_INIT_OPERATION
};

// Calls `visit` with the KindInfo of `kind` and gives its result; `otherwise()` for a
// code that names no kind.
template <class Visit, class Otherwise>
decltype(auto) visit_kind(ItemKind kind, Visit&& visit, Otherwise&& otherwise)
{
    switch (kind) {
#define ZEB_VISIT_KIND(name, code, ...) \
    case ItemKind::code:                \
        return visit(kinds::name{});
        ZEB_ITEM_KINDS(ZEB_VISIT_KIND)
#undef ZEB_VISIT_KIND
    }
    return otherwise();
}

}  // namespace zeb
