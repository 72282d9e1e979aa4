// The command description recipe, written once: every command is data (number,
// operation, transactions with their request and reply items in wire order, response
// codes with kinds and texts) that one procedure writes into the host's command object.
#pragma once

#include <cstddef>
#include <string_view>

#include "recipes/array_member.h"
#include "recipes/table.h"

namespace zeb {

namespace cmd {

using enum CommandOperation;
using enum ResponseCodeKind;

// One data item of a request or reply, as the DD writes it.
struct Item {
    DataItemKind kind = DataItemKind::REFERENCE;
    SHORT value = 0;                 // a CONSTANT's value
    std::u16string_view variable{};  // a REFERENCE to a variable, by its DD name
    ArrayMember member{};            // or a REFERENCE to array[index].MEMBER
    DdPosition at{};                 // where that member reference stands
    LONG mask = 0;                   // 0: the whole value
    bool has_info = false;
    bool has_index = false;

    // The INFO qualifier; INDEX comes only with INFO.
    constexpr Item info() const
    {
        Item item = *this;
        item.has_info = true;
        return item;
    }
    constexpr Item info_index() const
    {
        Item item = info();
        item.has_index = true;
        return item;
    }
};

// A CONSTANT item, sent as a 16-bit integer.
constexpr Item constant(SHORT value) { return {DataItemKind::CONSTANT, value}; }
// A REFERENCE to the variable of that name, with its mask.
constexpr Item var(std::u16string_view name, LONG mask = 0) { return {.variable = name, .mask = mask}; }
// A REFERENCE to array[index].MEMBER, resolved while the command is built.
constexpr Item member(std::u16string_view array, ElementIndex index, std::u16string_view name, DdPosition at)
{
    return {.member = {array, index, name}, .at = at};
}
constexpr Item member(std::u16string_view array, SHORT index, std::u16string_view name, DdPosition at)
{
    return member(array, ElementIndex{index, {}}, name, at);
}

// The longest request and reply of the device's commands, in items.
inline constexpr std::size_t longest_request = 8;
inline constexpr std::size_t longest_reply = 26;

// One row of a command's table of transactions, its items held in the row.
struct Transaction {
    LONG number = 0;
    Few<Item, longest_request> request{};  // wire order, first byte first
    Few<Item, longest_reply> reply{};
};

struct ResponseCode {
    LONG value = 0;
    ResponseCodeKind kind = SUCCESS;
    std::u16string_view description{};  // stored whole: "English|fr|...|de|...|kt|..."
};

struct Command {
    LONG number = 0;
    CommandOperation operation = READ;
    Table<Transaction> transactions{};  // ascending number
    Table<ResponseCode> codes{};        // ascending value
};

// Writes the command into the object in Obj and returns a new reference to it.
com_ptr<ICmdAttrs> build(const Context& context, ICmdAttrs** Obj, const Command& command);

}  // namespace cmd

}  // namespace zeb
