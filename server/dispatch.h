// Request dispatch: each Compute operation compares the requested name with the names
// of its kind, in catalogue order, and applies its kind's recipe to the matching row's
// definition.
#pragma once

#include "server/catalogue.h"

namespace zeb {

// The recipe of each kind, applied to one row's definition.
com_ptr<IVarAttrs> build_item(const Context& context, IVarAttrs** Obj, const VariableRow& row);
com_ptr<IMethodAttrs> build_item(const Context& context, IMethodAttrs** Obj, const MethodRow& row);
template <class K, class Definition>
com_ptr<typename K::Interface> build_item(const Context& context, typename K::Interface** Obj,
                                          const DefinitionRow<K, Definition>& row)
{
    return build(context, Obj, row.definition);  // the recipe of the definition's kind
}

// Builds the item whose row `row` is, if any, into Obj, and gives a new reference to
// what Obj then holds. A name that matched no row leaves Obj as it is.
template <class I, class Build>
com_ptr<I> dispatch_to(I** Obj, const void* row, Build&& build)
{
    if (row != nullptr) {
        if (*Obj == nullptr) {
            throw_hresult(E_POINTER);  // nothing to fill: a build cannot start
        }
        // Take the new reference before the old one goes, so the object never drops to zero.
        I* built = build().detach();
        I* old = *Obj;
        *Obj = built;
        if (old != nullptr) {
            old->Release();
        }
    }
    return com_ptr<I>::copy_from(*Obj);
}

inline void require(const void* a, const void* b)
{
    if (a == nullptr || b == nullptr) {
        throw_hresult(E_POINTER);
    }
}

// The Compute operation of one kind over the rows of that kind.
template <class Row, class I = typename Row::Kind::Interface>
com_ptr<I> dispatch_rows(const Context& context, BSTR* Name, I** Obj, std::span<const Row> rows)
{
    require(Name, Obj);
    const Row* row = find_row(rows, *Name);
    return dispatch_to(Obj, row, [&] { return build_item(context, Obj, *row); });
}

// The Compute operation of kind K, over the catalogue.
template <class K>
com_ptr<typename K::Interface> dispatch(const Context& context, BSTR* Name, typename K::Interface** Obj);

// Runs the body of the method named Name, or nothing. Method bodies run the methods of
// their abort-method list through it.
void DispatchMethodBody(const Context& context, BSTR* Name, IModelItem** Obj, VARIANT_BOOL* InAbort);

// The device description gives no validity conditions: every item is valid. A name
// that matches an item while Obj holds nothing fails as a build would.
VARIANT_BOOL dispatch_method_validity(BSTR* Name, IMethodAttrs** Obj);
VARIANT_BOOL dispatch_var_validity(BSTR* Name, IVarAttrs** Obj);

}  // namespace zeb
