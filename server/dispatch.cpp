/*
 * Implements per-kind dispatch, method-body dispatch and the validity answers. Most kinds go
 * through dispatch_rows with their catalogue table. The three relation kinds go through
 * dispatch_relation, which filters rows by kind and then reads that kind's definition pointer
 * through a member pointer. Variables and methods have their own build_item overloads, because
 * their rows hold groups or texts rather than a single definition. Validity reads no definition;
 * it only checks whether a matched name has an object to fill.
 */
#include "server/dispatch.h"

namespace zeb {

com_ptr<IVarAttrs> build_item(const Context& context, IVarAttrs** Obj, const VariableRow& row)
{
    return build_variable(context, Obj, row.groups);
}

// Only the texts are used here; the body is reached through DispatchMethodBody alone.
com_ptr<IMethodAttrs> build_item(const Context& context, IMethodAttrs** Obj, const MethodRow& row)
{
    return build_method_attrs(context, Obj, row.texts);
}

namespace {

// The relations interleave three kinds; each Compute operation compares only its own.
template <class K, class Definition>
com_ptr<typename K::Interface> dispatch_relation(const Context& context, BSTR* Name, typename K::Interface** Obj,
                                                 const Definition* RelationRow::*definition)
{
    require(Name, Obj);
    // A row of another kind is skipped even when its name matches. For example, a Refresh request
    // named pvUnitRelation finds nothing, and Obj is returned as given.
    const auto* row =
        find_row(catalogue::relations(), *Name, [](const RelationRow& item) { return item.kind == K::kind; });
    // A row of kind K holds the definition of that kind.
    return dispatch_to(Obj, row, [&] { return pres::build(context, Obj, *(row->*definition)); });
}

template <class Row, class I>
VARIANT_BOOL validity(BSTR* Name, I** Obj, std::span<const Row> rows)
{
    require(Name, Obj);
    // Example: loop_test with *Obj null throws E_POINTER. An unknown name with *Obj null returns
    // VARIANT_TRUE, as does any name with a non-null *Obj.
    if (find_row(rows, *Name) != nullptr && *Obj == nullptr) {
        throw_hresult(E_POINTER);
    }
    return VARIANT_TRUE;
}

}  // namespace

// clang-format off
template <> com_ptr<IVarAttrs> dispatch<kinds::Variable>(const Context& context, BSTR* Name, IVarAttrs** Obj) { return dispatch_rows(context, Name, Obj, catalogue::variables()); }
template <> com_ptr<ICmdAttrs> dispatch<kinds::Command>(const Context& context, BSTR* Name, ICmdAttrs** Obj) { return dispatch_rows(context, Name, Obj, catalogue::commands()); }
template <> com_ptr<IMenuAttrs> dispatch<kinds::Menu>(const Context& context, BSTR* Name, IMenuAttrs** Obj) { return dispatch_rows(context, Name, Obj, catalogue::menus()); }
template <> com_ptr<IEditDisplayAttrs> dispatch<kinds::EditDisplay>(const Context& context, BSTR* Name, IEditDisplayAttrs** Obj) { return dispatch_rows(context, Name, Obj, catalogue::edit_displays()); }
template <> com_ptr<IMethodAttrs> dispatch<kinds::Method>(const Context& context, BSTR* Name, IMethodAttrs** Obj) { return dispatch_rows(context, Name, Obj, catalogue::methods()); }
template <> com_ptr<IRefreshSpecifier> dispatch<kinds::Refresh>(const Context& context, BSTR* Name, IRefreshSpecifier** Obj) { return dispatch_relation<kinds::Refresh>(context, Name, Obj, &RelationRow::refresh); }
template <> com_ptr<IUnitSpecifier> dispatch<kinds::Unit>(const Context& context, BSTR* Name, IUnitSpecifier** Obj) { return dispatch_relation<kinds::Unit>(context, Name, Obj, &RelationRow::unit); }
template <> com_ptr<IWriteAsOneSpecifier> dispatch<kinds::WriteAsOne>(const Context& context, BSTR* Name, IWriteAsOneSpecifier** Obj) { return dispatch_relation<kinds::WriteAsOne>(context, Name, Obj, &RelationRow::write_as_one); }
template <> com_ptr<IArrayAttrs> dispatch<kinds::Array>(const Context& context, BSTR* Name, IArrayAttrs** Obj) { return dispatch_rows(context, Name, Obj, catalogue::arrays()); }
template <> com_ptr<ICollectionAttrs> dispatch<kinds::Collection>(const Context& context, BSTR* Name, ICollectionAttrs** Obj) { return dispatch_rows(context, Name, Obj, catalogue::collections()); }
// clang-format on

void DispatchMethodBody(const Context& context, BSTR* Name, IModelItem** Obj, VARIANT_BOOL* InAbort)
{
    // All three pointers are required here, unlike require, which checks only Name and Obj.
    // InAbort is checked even though the lookup does not read it.
    if (Name == nullptr || Obj == nullptr || InAbort == nullptr) {
        throw_hresult(E_POINTER);
    }
    const MethodRow* row = find_row(catalogue::methods(), *Name);
    if (row == nullptr) {
        return;
    }
    // The function passes itself so that a body can run the methods of its abort list through this
    // same lookup, nesting as deep as those lists go.
    run_method(context, Name, Obj, InAbort, row->body, DispatchMethodBody);
}

VARIANT_BOOL dispatch_method_validity(BSTR* Name, IMethodAttrs** Obj)
{
    return validity(Name, Obj, catalogue::methods());
}

VARIANT_BOOL dispatch_var_validity(BSTR* Name, IVarAttrs** Obj) { return validity(Name, Obj, catalogue::variables()); }

}  // namespace zeb
