// What every file of presentation definitions uses: the recipes' data types, and the
// references as the device description writes them, positions in its own source file.
#pragma once

#include "dd/sources.h"
#include "recipes/presentation.h"

namespace zeb::dd {

using pres::Array;
using pres::ArrayElement;
using pres::Collection;
using pres::CollectionMember;
using pres::EditDisplay;
using pres::Menu;
using pres::MenuEntry;
using pres::QUALIFIER_FLAG_0;
using pres::QUALIFIER_FLAG_1;
using pres::Reference;
using pres::RefreshRelation;
using pres::UnitRelation;
using pres::WriteAsOneRelation;
using enum ItemKind;

// A plain reference to the item of that name and kind.
constexpr Reference item(std::u16string_view name, ItemKind kind) { return {.name = name, .kind = kind}; }
// array[index].MEMBER at line and column of the device description's own source file;
// a command's member reference (cmd::member) gives its position whole.
constexpr Reference member(std::u16string_view array, SHORT index, std::u16string_view name, int line, int column)
{
    return {.member = {array, ElementIndex{index, {}}, name}, .at = {source::D, line, column}};
}
// The element array[index] itself, as an array element that stands for another's.
constexpr Reference element(std::u16string_view array, SHORT index, int line, int column)
{
    return member(array, index, {}, line, column);
}

}  // namespace zeb::dd
