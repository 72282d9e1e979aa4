/*
 * Matches a requested item name against one catalogue table and, on a match, replaces the caller's
 * *Obj with the object that the row's builder returns. On success, the value handed back is a
 * separate reference to whatever *Obj then holds, so an unmatched name returns the caller's own
 * object, which may be null. The attribute dispatchers go through dispatch_item, which searches a
 * whole table, or through dispatch_relation, which searches the shared relations table for one
 * kind only; both reject a missing Name or Obj first. Method bodies and the validity checks read
 * the methods and variables tables directly.
 */
#include "frame/dispatch.h"

#include "frame/catalogue.h"
#include "frame/references.h"

namespace zeb {

namespace {

// Runs the builder of the matched row, if any, and stores its result into Obj.
template <class I>
com_ptr<I> dispatch_attrs(const Context& context, I** Obj, const void* matched, AttrsBuilder<I> build)
{
    // An unmatched name leaves *Obj alone and never calls the builder; only a match needs a
    // non-null *Obj and a builder.
    if (matched != nullptr) {
        if (*Obj == nullptr) {
            throw_hresult(E_POINTER);  // nothing to fill: a build cannot start
        }
        if (build == nullptr) {
            throw_hresult(E_NOTIMPL);
        }
        // Take the new reference before the old one goes, so the object never drops to zero.
        I* built = build(context, Obj).detach();
        I* old = *Obj;
        *Obj = built;
        if (old != nullptr) {
            old->Release();
        }
    }
    // The caller keeps its own reference in *Obj, and the result is an extra one to the same
    // object.
    return com_ptr<I>::copy_from(*Obj);
}

// This check must run first, because every caller dereferences Name and Obj right after it.
void require(const void* a, const void* b)
{
    if (a == nullptr || b == nullptr) {
        throw_hresult(E_POINTER);
    }
}

template <class I>
com_ptr<I> dispatch_item(const Context& context, BSTR* Name, I** Obj, std::span<const AttrsItem<I>> rows)
{
    require(Name, Obj);
    const auto* row = find_row(rows, *Name);
    // The builder is taken only from a found row, so a null row passes a null builder, which
    // dispatch_attrs never reaches.
    return dispatch_attrs(context, Obj, row, row != nullptr ? row->build : nullptr);
}

// The relations interleave three kinds; each dispatcher compares only its own kind.
template <class I>
com_ptr<I> dispatch_relation(const Context& context, BSTR* Name, I** Obj, ItemKind kind,
                             AttrsBuilder<I> RelationItem::*builder)
{
    require(Name, Obj);
    const auto* row =
        find_row(catalogue::relations(), *Name, [kind](const RelationItem& item) { return item.kind == kind; });
    // A name that exists only as another kind of relation finds no row here, so a unit name sent
    // to DispatchRefreshSpecifier returns Obj unchanged.
    return dispatch_attrs(context, Obj, row, row != nullptr ? row->*builder : nullptr);
}

template <class Row, class I>
VARIANT_BOOL validity(BSTR* Name, I** Obj, std::span<const Row> rows)
{
    require(Name, Obj);
    // Only a matched name needs an object; an unmatched name with an empty Obj still answers
    // VARIANT_TRUE, and no path answers VARIANT_FALSE.
    if (find_row(rows, *Name) != nullptr && *Obj == nullptr) {
        throw_hresult(E_POINTER);
    }
    return VARIANT_TRUE;
}

}  // namespace

com_ptr<IArrayAttrs> DispatchArrayAttrs(const Context& context, BSTR* Name, IArrayAttrs** Obj)
{
    return dispatch_item(context, Name, Obj, catalogue::arrays());
}

com_ptr<ICmdAttrs> DispatchCmdAttrs(const Context& context, BSTR* Name, ICmdAttrs** Obj)
{
    return dispatch_item(context, Name, Obj, catalogue::commands());
}

com_ptr<ICollectionAttrs> DispatchCollectionAttrs(const Context& context, BSTR* Name, ICollectionAttrs** Obj)
{
    return dispatch_item(context, Name, Obj, catalogue::collections());
}

com_ptr<IEditDisplayAttrs> DispatchEditDisplayAttrs(const Context& context, BSTR* Name, IEditDisplayAttrs** Obj)
{
    return dispatch_item(context, Name, Obj, catalogue::edit_displays());
}

com_ptr<IMenuAttrs> DispatchMenuAttrs(const Context& context, BSTR* Name, IMenuAttrs** Obj)
{
    return dispatch_item(context, Name, Obj, catalogue::menus());
}

com_ptr<IMethodAttrs> DispatchMethodAttrs(const Context& context, BSTR* Name, IMethodAttrs** Obj)
{
    require(Name, Obj);
    const auto* row = find_row(catalogue::methods(), *Name);
    // Method rows keep their builder in attrs, beside body, so this repeats dispatch_item's steps
    // instead of calling it.
    return dispatch_attrs(context, Obj, row, row != nullptr ? row->attrs : nullptr);
}

com_ptr<IRefreshSpecifier> DispatchRefreshSpecifier(const Context& context, BSTR* Name, IRefreshSpecifier** Obj)
{
    return dispatch_relation(context, Name, Obj, ItemKind::REFRESH, &RelationItem::refresh);
}

com_ptr<IUnitSpecifier> DispatchUnitSpecifier(const Context& context, BSTR* Name, IUnitSpecifier** Obj)
{
    return dispatch_relation(context, Name, Obj, ItemKind::UNIT, &RelationItem::unit);
}

com_ptr<IVarAttrs> DispatchVarAttrs(const Context& context, BSTR* Name, IVarAttrs** Obj)
{
    return dispatch_item(context, Name, Obj, catalogue::variables());
}

com_ptr<IWriteAsOneSpecifier> DispatchWriteAsOneSpecifier(const Context& context, BSTR* Name,
                                                          IWriteAsOneSpecifier** Obj)
{
    return dispatch_relation(context, Name, Obj, ItemKind::WRITE_AS_ONE, &RelationItem::write_as_one);
}

void DispatchMethodBody(const Context& context, BSTR* Name, IModelItem** Obj, VARIANT_BOOL* InAbort)
{
    if (Name == nullptr || Obj == nullptr || InAbort == nullptr) {
        throw_hresult(E_POINTER);
    }
    const MethodItem* row = find_row(catalogue::methods(), *Name);
    if (row == nullptr) {
        // An unknown name is not an error: nothing runs and nothing is thrown.
        return;
    }
    if (row->body == nullptr) {
        throw_hresult(E_NOTIMPL);
    }
    // The body receives the caller's own pointers; *Obj may still be null here, since only the
    // pointers themselves are checked.
    row->body(context, Name, Obj, InAbort);
}

VARIANT_BOOL DispatchMethodValidity(BSTR* Name, IMethodAttrs** Obj)
{
    return validity(Name, Obj, catalogue::methods());
}

VARIANT_BOOL DispatchVarValidity(BSTR* Name, IVarAttrs** Obj) { return validity(Name, Obj, catalogue::variables()); }

}  // namespace zeb
