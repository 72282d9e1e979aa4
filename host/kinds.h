// The item kinds and what the host's interfaces tie to each: the attribute interface,
// the host class of its attribute object, the Init operation that registers the kind
// and the Compute operation that builds one item. Registration, dispatch, the
// data-model class, the stand-in host and the tests all take these facts from here.
#pragma once

#include <utility>

#include "host/host.h"
#include "host/plugin.h"

namespace zeb {

using InitOperation = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IReferenceList*, IReferenceList*);
template <class I>
using ComputeOperation = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, I**, I**);

// Registration lists the references of these kinds on one of the two lists it gets.
enum class Listed { none, commands, relations };

template <ItemKind Kind, class I, const CLSID& Class, InitOperation Init, ComputeOperation<I> Compute,
          Listed List = Listed::none>
struct KindInfo {
    using Interface = I;
    static constexpr ItemKind kind = Kind;
    static constexpr const CLSID& attrs_class = Class;
    static constexpr InitOperation init = Init;
    static constexpr ComputeOperation<I> compute = Compute;
    static constexpr Listed listed = List;
};

// clang-format off
// Columns: kind, attribute interface, host class, Init operation, Compute operation, list.
namespace kinds {
using Variable    = KindInfo<ItemKind::VARIABLE,     IVarAttrs,            clsid::VarAttrs,            &IDDDataModel::InitVariables,    &IDDDataModel::ComputeVarAttrs>;
using Command     = KindInfo<ItemKind::COMMAND,      ICmdAttrs,            clsid::CmdAttrs,            &IDDDataModel::InitCommands,     &IDDDataModel::ComputeCmdAttrs,            Listed::commands>;
using Menu        = KindInfo<ItemKind::MENU,         IMenuAttrs,           clsid::MenuAttrs,           &IDDDataModel::InitMenus,        &IDDDataModel::ComputeMenuAttrs>;
using EditDisplay = KindInfo<ItemKind::EDIT_DISPLAY, IEditDisplayAttrs,    clsid::EditDisplayAttrs,    &IDDDataModel::InitEditDisplays, &IDDDataModel::ComputeEditDisplayAttrs>;
using Method      = KindInfo<ItemKind::METHOD,       IMethodAttrs,         clsid::MethodAttrs,         &IDDDataModel::InitMethods,      &IDDDataModel::ComputeMethodAttrs>;
using Refresh     = KindInfo<ItemKind::REFRESH,      IRefreshSpecifier,    clsid::RefreshSpecifier,    &IDDDataModel::InitRelations,    &IDDDataModel::ComputeRefreshSpecifier,    Listed::relations>;
using Unit        = KindInfo<ItemKind::UNIT,         IUnitSpecifier,       clsid::UnitSpecifier,       &IDDDataModel::InitRelations,    &IDDDataModel::ComputeUnitSpecifier,       Listed::relations>;
using WriteAsOne  = KindInfo<ItemKind::WRITE_AS_ONE, IWriteAsOneSpecifier, clsid::WriteAsOneSpecifier, &IDDDataModel::InitRelations,    &IDDDataModel::ComputeWriteAsOneSpecifier>;
using Array       = KindInfo<ItemKind::ARRAY,        IArrayAttrs,          clsid::ArrayAttrs,          &IDDDataModel::InitArrays,       &IDDDataModel::ComputeArrayAttrs>;
using Collection  = KindInfo<ItemKind::COLLECTION,   ICollectionAttrs,     clsid::CollectionAttrs,     &IDDDataModel::InitCollections,  &IDDDataModel::ComputeCollectionAttrs>;
}  // namespace kinds
// clang-format on

// The eight Init operations in the interface's order: the order a host registers in.
inline constexpr InitOperation init_operations[] = {
    &IDDDataModel::InitVariables, &IDDDataModel::InitCommands,     &IDDDataModel::InitCollections,
    &IDDDataModel::InitMenus,     &IDDDataModel::InitEditDisplays, &IDDDataModel::InitMethods,
    &IDDDataModel::InitRelations, &IDDDataModel::InitArrays,
};

// Calls `visit` with the KindInfo of `kind` and gives its result; `otherwise()` for a
// code that names no kind.
template <class Visit, class Otherwise>
decltype(auto) visit_kind(ItemKind kind, Visit&& visit, Otherwise&& otherwise)
{
    switch (kind) {
        case ItemKind::VARIABLE:
            return visit(kinds::Variable{});
        case ItemKind::COMMAND:
            return visit(kinds::Command{});
        case ItemKind::MENU:
            return visit(kinds::Menu{});
        case ItemKind::EDIT_DISPLAY:
            return visit(kinds::EditDisplay{});
        case ItemKind::METHOD:
            return visit(kinds::Method{});
        case ItemKind::REFRESH:
            return visit(kinds::Refresh{});
        case ItemKind::UNIT:
            return visit(kinds::Unit{});
        case ItemKind::WRITE_AS_ONE:
            return visit(kinds::WriteAsOne{});
        case ItemKind::ARRAY:
            return visit(kinds::Array{});
        case ItemKind::COLLECTION:
            return visit(kinds::Collection{});
    }
    return otherwise();
}

}  // namespace zeb
