// References to a member of an array element, array[index].MEMBER, resolved through
// Kernel while an item is built, and the ReferenceDiagnostic that reports one that does
// not resolve. Every place that resolves such references or posts such diagnostics
// (commands, menus, the edit display, relations, arrays, method bodies) goes through
// here: the whole resolution with a policy for what the place accepts, or the single
// steps where a place walks its own way. Each read and fetch is a call the host sees, in
// the device description's order, repeated ones included (context.h).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "com/variant.h"
#include "recipes/context.h"

namespace zeb {

// The texts that end a diagnostic.
namespace reference_text {
// The element or the member is not found.
inline constexpr std::u16string_view not_found = u"reference evaluates to Nothing";
// The member is not a VARIABLE: command data items.
inline constexpr std::u16string_view not_a_variable = u"reference must evaluate to variable";
// The member is not a VARIABLE: the edit display and the refresh and unit relations.
inline constexpr std::u16string_view not_variables = u"reference must evaluate to variables";
// The item is no VARIABLE, MENU, EDIT_DISPLAY or METHOD: menu items (the text ends in a blank).
inline constexpr std::u16string_view not_a_menu_item =
    u"reference must evaluate to variables, menus, edit displays, or methods ";
// The member is not a VARIABLE: method bodies.
inline constexpr std::u16string_view not_a_method_variable = u"reference must evaluate to Variable";
// The element is not a COLLECTION: method bodies.
inline constexpr std::u16string_view not_a_collection = u"reference must evaluate to collections";
}  // namespace reference_text

// Where a reference stands in the DD source.
struct DdPosition {
    std::u16string_view path{};
    int line = 0;
    int column = 0;
};

// The ReferenceDiagnostic of a position: the path, ":", the line right-aligned in four
// characters, ",", the column right-aligned in three, ": " and the text.
std::u16string reference_diagnostic(const DdPosition& at, std::u16string_view text);

// Posts the diagnostic of a position and text: the sink is fetched anew, Report gets a
// copy of the string by reference, the sink is released. A failure of either call ends
// the caller.
void post_reference_diagnostic(const Context& context, const DdPosition& at, std::u16string_view text);

// The index of an array element: a 16-bit constant, or the current value of an index
// variable, read at every resolution and passed on as the host returns it.
struct ElementIndex {
    SHORT constant = 0;
    std::u16string_view variable{};  // empty: the constant
};
constexpr ElementIndex index_variable(std::u16string_view name) { return {0, name}; }

// array[index].MEMBER as the DD writes it.
struct ArrayMember {
    std::u16string_view array{};
    ElementIndex index{};
    std::u16string_view member{};
};

// What a place accepts of the item a member stands for, and the text it posts for
// any other kind.
struct MemberPolicy {
    std::span<const ItemKind> allowed;
    std::u16string_view wrong_kind;
    // Commands hand the element's collection object on to the member lookup as the host
    // returned it, nothing included (the lookup then finds no member); the other places
    // end with E_POINTER when there is none.
    bool collection_passed_on = false;
};

inline constexpr ItemKind variables_only[] = {ItemKind::VARIABLE};
// Command data items: a variable, or the wrong-kind text of commands.
inline constexpr MemberPolicy command_member{
    .allowed = variables_only, .wrong_kind = reference_text::not_a_variable, .collection_passed_on = true};
// The edit display and the refresh and unit relations: a variable, read once.
inline constexpr MemberPolicy variable_member{variables_only, reference_text::not_variables};
inline constexpr ItemKind menu_item_kinds[] = {ItemKind::VARIABLE, ItemKind::MENU, ItemKind::EDIT_DISPLAY,
                                               ItemKind::METHOD};
// Menu items: four kinds, the kind read once for each.
inline constexpr MemberPolicy menu_member{menu_item_kinds, reference_text::not_a_menu_item};

// What a resolution ends with: the member's model item and its own reference, or
// nothing in both.
struct ResolvedMember {
    com_ptr<IModelItem> item;
    com_ptr<IItemRef> ref;
};

// Resolves array[index].MEMBER at `at`: the array through a new ItemRef (ARRAY), its
// model item, the index (an index variable is read here), the element, the element's
// collection and the member. A missing element posts the not-found diagnostic twice,
// a missing member once, a member of a kind the policy does not allow the wrong-kind
// diagnostic once; each gives nothing. Otherwise the result is the member's model item
// and the very IItemRef it returns. Results the design does not test (the array, its
// model item, the array object it gives again, the index variable, the element's
// collection where the policy does not pass it on, the member's reference, the sink)
// that come back as nothing end the caller with E_POINTER.
ResolvedMember resolve_array_member(const Context& context, const ArrayMember& reference, const DdPosition& at,
                                    const MemberPolicy& policy = command_member);

// --- the single steps, for places that walk their own way ---

// A host result taken through the interface the caller needs; nothing stays nothing.
template <class I>
com_ptr<I> taken_as(const com_ptr<IDispatch>& object)
{
    return object ? object.as<I>() : com_ptr<I>();
}

// The array's attribute object through a new ItemRef (name, ARRAY), or nothing.
com_ptr<IArrayAttrs> find_array(const Context& context, std::u16string_view array);
// The index as a VARIANT: the VT_I2 constant, or the index variable's current value.
variant index_value(const Context& context, const ElementIndex& index);
// The model item the element at `index` of the array object stands for, or nothing.
com_ptr<IModelItem> find_element(const Context& context, IDispatch* array_object, variant& index);
// The element of array[index] as commands, menus, relations and arrays find it: the
// array, its model item, the index, the array object again, the element; or nothing.
com_ptr<IModelItem> find_array_element(const Context& context, std::u16string_view array, const ElementIndex& index);
// The model item of the member named `member` of a collection object, or nothing.
com_ptr<IModelItem> find_member(const Context& context, IDispatch* collection_object, std::u16string_view member);
// The item's own reference, as the host returns it.
com_ptr<IItemRef> item_ref_of(const com_ptr<IModelItem>& item);
// The kind of the item a reference names.
LONG kind_of(const com_ptr<IItemRef>& ref);

}  // namespace zeb
