// The item catalogue: every DD item under its name, per kind in DD order, with the
// procedure that builds it. Registration walks these tables and dispatch compares
// names against them, so the names, kinds and orders live here once.
#pragma once

#include <span>
#include <string_view>

#include "frame/context.h"
#include "frame/references.h"

namespace zeb {

// An attribute builder fills the object in the caller's Obj variable and returns a
// new reference to the object Obj holds when it ends.
template <class I>
using AttrsBuilder = com_ptr<I> (*)(const Context& context, I** obj);

// A method body runs one DD method; Name, Obj and InAbort are the caller's own variables.
using MethodBody = void (*)(const Context& context, BSTR* name, IModelItem** obj, VARIANT_BOOL* in_abort);

// A row whose builder is still null names an item whose builder is not written yet;
// a request for it fails with E_NOTIMPL.
template <class I>
struct AttrsItem {
    using Interface = I;
    std::u16string_view name;
    AttrsBuilder<I> build;
};

struct MethodItem {
    using Interface = IMethodAttrs;
    std::u16string_view name;
    AttrsBuilder<IMethodAttrs> attrs;
    MethodBody body;
};

// The relations interleave three kinds; each row fills the builder of its own kind.
struct RelationItem {
    std::u16string_view name;
    ItemKind kind;
    AttrsBuilder<IRefreshSpecifier> refresh;
    AttrsBuilder<IUnitSpecifier> unit;
    AttrsBuilder<IWriteAsOneSpecifier> write_as_one;
};

namespace catalogue {
std::span<const AttrsItem<IVarAttrs>> variables();
std::span<const AttrsItem<ICmdAttrs>> commands();
std::span<const AttrsItem<IMenuAttrs>> menus();
std::span<const AttrsItem<IEditDisplayAttrs>> edit_displays();
std::span<const MethodItem> methods();
std::span<const RelationItem> relations();
std::span<const AttrsItem<IArrayAttrs>> arrays();
std::span<const AttrsItem<ICollectionAttrs>> collections();
}  // namespace catalogue

// The first row, among those `accept` takes, whose name equals `name` exactly: every
// request compares from the first row on, and the first match wins.
template <class Row, class Accept>
const Row* find_row(std::span<const Row> rows, BSTR name, Accept accept)
{
    for (const Row& row : rows) {
        if (accept(row) && same_name(name, row.name)) {
            return &row;
        }
    }
    return nullptr;
}

template <class Row>
const Row* find_row(std::span<const Row> rows, BSTR name)
{
    return find_row(rows, name, [](const Row&) { return true; });
}

}  // namespace zeb
