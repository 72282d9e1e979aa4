// The menu recipe, written once: every menu is data (its label and its items, each a
// reference with its qualifier flags) that one procedure writes into the host's menu
// object. The references are shared with the edit display, the relations and the
// arrays: an item named plainly, or array[index].MEMBER found through Kernel while the
// item is built. A catalogue row names its menu as menu<MenuAttrs_name>.
#pragma once

#include <initializer_list>
#include <string_view>

#include "dd/commands/array_member.h"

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

// A plain reference to the item of that name and kind.
constexpr Reference item(std::u16string_view name, ItemKind kind) { return {.name = name, .kind = kind}; }
// array[index].MEMBER at line and column of the device description's own source file.
constexpr Reference member(std::u16string_view array, SHORT index, std::u16string_view name, int line, int column)
{
    return {.member = {array, ElementIndex{index, {}}, name}, .at = {dd_source::D, line, column}};
}
// The element array[index] itself, as an array element that stands for another's.
constexpr Reference element(std::u16string_view array, SHORT index, int line, int column)
{
    return member(array, index, {}, line, column);
}

// The reference an entry carries: a new ItemRef for a plain reference, or what the
// resolution gives under `policy` (nothing after its diagnostics).
com_ptr<IItemRef> reference_of(const Context& context, const Reference& reference, const MemberPolicy& policy);

// The qualifier flags of a menu item, by index; the recipe puts them in ascending order.
struct Qualifiers {
    unsigned bits = 0;
};
constexpr Qualifiers operator|(Qualifiers a, Qualifiers b) { return {a.bits | b.bits}; }
inline constexpr Qualifiers q0{1u << 0};
inline constexpr Qualifiers q1{1u << 1};

struct MenuEntry {
    Reference reference;
    Qualifiers flags{};
};

struct Menu {
    std::u16string_view label;
    std::initializer_list<MenuEntry> items;  // in menu order
};

// Writes the menu into the object in Obj and returns a new reference to it.
com_ptr<IMenuAttrs> build(const Context& context, IMenuAttrs** Obj, const Menu& menu);

}  // namespace pres

// The builder of one menu, for the catalogue: menu<MenuAttrs_root_menu>.
template <const pres::Menu& Data>
com_ptr<IMenuAttrs> menu(const Context& context, IMenuAttrs** Obj)
{
    return pres::build(context, Obj, Data);
}

}  // namespace zeb
