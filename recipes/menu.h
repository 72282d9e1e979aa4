// The menu recipe, written once: every menu is data (its label and its items, each a
// reference with its qualifier flags) that one procedure writes into the host's menu
// object. The references are shared with the edit display, the relations and the
// arrays: an item named plainly, or array[index].MEMBER found through Kernel while the
// item is built.
#pragma once

#include <string_view>

#include "recipes/array_member.h"
#include "recipes/table.h"

namespace zeb {

namespace pres {

using enum ItemKind;

// What an entry names. A plain reference: an item by name and kind, handed to the host
// untested. A resolved reference: array[index].MEMBER, or the element array[index]
// alone (arrays only), found while the item is built and reported at its position.
struct Reference {
    std::u16string_view name{};
    ItemKind kind = VARIABLE;
    ArrayMember member{};
    DdPosition at{};

    constexpr bool resolved() const { return !member.array.empty(); }
};

// The reference an entry carries: a new ItemRef for a plain reference, or what the
// resolution gives under `policy` (nothing after its diagnostics).
com_ptr<IItemRef> reference_of(const Context& context, const Reference& reference, const MemberPolicy& policy);

// The qualifier flags of a menu item, by index; the recipe puts them in ascending order.
struct Qualifiers {
    unsigned bits = 0;
};
constexpr Qualifiers operator|(Qualifiers a, Qualifiers b) { return {a.bits | b.bits}; }
// The device description gives the two flags no keyword: they go by "qualifier flag N".
inline constexpr Qualifiers QUALIFIER_FLAG_0{1u << 0};
inline constexpr Qualifiers QUALIFIER_FLAG_1{1u << 1};

struct MenuEntry {
    Reference reference;
    Qualifiers flags{};
};

struct Menu {
    std::u16string_view label;
    Table<MenuEntry> items;  // in menu order
};

// Writes the menu into the object in Obj and returns a new reference to it.
com_ptr<IMenuAttrs> build(const Context& context, IMenuAttrs** Obj, const Menu& menu);

}  // namespace pres

}  // namespace zeb
