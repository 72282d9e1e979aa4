// The item catalogue: every DD item under its name, per kind in DD order, with the
// definition its kind's recipe builds it from. Registration walks these tables and
// dispatch compares names against them, so the names, kinds and orders live here once.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "host/kinds.h"
#include "recipes/command.h"
#include "recipes/menu.h"
#include "recipes/method.h"
#include "recipes/method_attrs.h"
#include "recipes/presentation.h"
#include "recipes/references.h"
#include "recipes/variable.h"

namespace zeb {

// A row names one item and holds its definition: a row cannot be written without it.
struct VariableRow {
    using Kind = kinds::Variable;
    // The groups are checked while compiling (groups_of).
    template <std::size_t N>
    consteval VariableRow(std::u16string_view name_, const Variable<N>& definition)
        : name(name_), groups(groups_of(definition))
    {
    }
    std::u16string_view name;
    std::span<const Group> groups;
};

// A row whose definition is one object of the kind's recipe.
template <class K, class Definition>
struct DefinitionRow {
    using Kind = K;
    std::u16string_view name;
    const Definition& definition;
};
using CommandRow = DefinitionRow<kinds::Command, cmd::Command>;
using MenuRow = DefinitionRow<kinds::Menu, pres::Menu>;
using EditDisplayRow = DefinitionRow<kinds::EditDisplay, pres::EditDisplay>;
using ArrayRow = DefinitionRow<kinds::Array, pres::Array>;
using CollectionRow = DefinitionRow<kinds::Collection, pres::Collection>;

// A method has two definitions, both required: its texts and the statements of its body.
struct MethodRow {
    using Kind = kinds::Method;
    std::u16string_view name;
    const MethodTexts& texts;
    std::remove_pointer_t<Statements>& body;
};

// The relations interleave three kinds; each row holds the definition of one, and its
// kind is the definition's.
struct RelationRow {
    constexpr RelationRow(std::u16string_view name_, const pres::RefreshRelation& definition)
        : name(name_), kind(ItemKind::REFRESH), refresh(&definition)
    {
    }
    constexpr RelationRow(std::u16string_view name_, const pres::UnitRelation& definition)
        : name(name_), kind(ItemKind::UNIT), unit(&definition)
    {
    }
    constexpr RelationRow(std::u16string_view name_, const pres::WriteAsOneRelation& definition)
        : name(name_), kind(ItemKind::WRITE_AS_ONE), write_as_one(&definition)
    {
    }
    std::u16string_view name;
    ItemKind kind;
    // The one of the row's kind is set; the other two are null.
    const pres::RefreshRelation* refresh = nullptr;
    const pres::UnitRelation* unit = nullptr;
    const pres::WriteAsOneRelation* write_as_one = nullptr;
};

namespace catalogue {
std::span<const VariableRow> variables();
std::span<const CommandRow> commands();
std::span<const MenuRow> menus();
std::span<const EditDisplayRow> edit_displays();
std::span<const MethodRow> methods();
std::span<const RelationRow> relations();
std::span<const ArrayRow> arrays();
std::span<const CollectionRow> collections();
}  // namespace catalogue

// The first row, among those `accept` takes, whose name equals `name` exactly (same
// length, same 16-bit code units; a null BSTR is ""): every request compares from the
// first row on, and the first match wins.
template <class Row, class Accept>
const Row* find_row(std::span<const Row> rows, BSTR name, Accept accept)
{
    const std::u16string_view wanted = bstr_view(name);  // measured once, not once per row
    for (const Row& row : rows) {
        if (accept(row) && row.name == wanted) {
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
