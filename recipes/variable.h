// The variable recipe. Every variable builder is the same frame of host calls over its
// own values, so a variable is written as data: its groups (label, help, class,
// handling, type, constant unit, edit actions) in the order its device description
// lists the attributes, each with its values; its catalogue row holds its groups.
//
//     inline constexpr Variable VarAttrs_write_protect{
//         Help{u"..."},
//         Label{u"Write protect"},
//         Handling{READ},
//         Classes{CLASS_FLAG_8},
//         CopiedEnumerated{1, u"write_protect_code", values<0, 1, 250, 251, 252, 253>},
//     };
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "com/bstr.h"
#include "recipes/context.h"
#include "recipes/table.h"

namespace zeb {

// The class flags the variables set, by their index among the 13. Flags 2, 7 and 8
// carry no DD keyword: they go by the name "class flag N".
enum class ClassFlag : LONG {
    CLASS_FLAG_2 = 2,
    ANALOG_OUTPUT = 4,
    CLASS_FLAG_7 = 7,
    CLASS_FLAG_8 = 8,
    DYNAMIC = 9,
    DIAGNOSTIC = 10,
    LOCAL = 12,
};

// --- groups other than the type ---

struct Label {
    std::u16string_view text;
};
struct Help {
    std::u16string_view text;  // "" is put all the same
};
// The class flags the variable sets, in its own order, after clearing all 13.
struct Classes : Few<ClassFlag, 3> {
    using Few::Few;
};
// The handling words in their order (READ before WRITE), after clearing both.
struct Handling : Few<HandlingFlag, 2> {
    using Few::Few;
};
struct ConstantUnit {
    std::u16string_view text;
};
// An edit-action list of one method.
struct EditAction {
    std::u16string_view method;
};

// --- the type group, one kind each ---

// A limit as the variant type the device description gives it.
struct Limit {
    VARTYPE type;
    LONG value;
};
constexpr Limit i2(SHORT value) { return {VT_I2, value}; }
constexpr Limit i4(LONG value) { return {VT_I4, value}; }

// A new type object, then the arithmetic defaults, then the formats given here.
struct Float {
    std::u16string_view display{};  // empty: the default stays
    std::u16string_view edit{};
};

struct UnsignedInteger {
    SHORT size;
    std::optional<Limit> min{};
    std::optional<Limit> max{};
    std::u16string_view display{};
    std::u16string_view edit{};
    std::optional<DOUBLE> scaling{};  // put over the default 1
};

// One value of an enumeration with its own texts.
struct EnumText {
    LONG value;
    std::u16string_view description;
    std::u16string_view help = u"";
};

struct Enumerated {
    SHORT size;
    std::span<const EnumText> entries;  // in DD order
};

// Every entry's description copied from the entry with the same value of a code table.
struct CopiedEnumerated {
    SHORT size;
    std::u16string_view table;
    std::span<const LONG> values;  // in DD order
};

// An inline list of values for a definition: values<0, 1, 250>.
template <LONG... Values>
inline constexpr LONG values[] = {Values...};

// What a bit says about the device and its outputs: numbered status classes, one
// output-class record, or no status-class object at all.
struct BitClasses {
    enum class Form { none, status, output };
    Form form;
    Few<LONG, 2> status{};
    OutputClassKind output_kind{};
    std::array<bool, 2> output_flags{};
};
constexpr BitClasses status_classes(std::convertible_to<LONG> auto... indexes)
{
    return {BitClasses::Form::status, Few<LONG, 2>(indexes...)};
}
constexpr BitClasses output_class(OutputClassKind kind, bool flag0, bool flag1)
{
    return {BitClasses::Form::output, {}, kind, {flag0, flag1}};
}
inline constexpr BitClasses no_status_classes{BitClasses::Form::none};

struct Bit {
    LONG mask;
    std::u16string_view text;  // empty where the text is copied
    BitClasses classes;
};

struct BitEnumerated {
    SHORT size;
    std::span<const Bit> bits;          // in ascending order of mask
    std::u16string_view copied_from{};  // the code table of every bit's text, if any
};

// The allowed values are the element indexes of the named array.
struct Index {
    std::u16string_view array;
};

// Kinds with a size and nothing else.
template <VarTypeKind Kind>
struct Sized {
    SHORT size;
};
using Ascii = Sized<VarTypeKind::ASCII>;
using PackedAscii = Sized<VarTypeKind::PACKED_ASCII>;
using Date = Sized<VarTypeKind::DATE>;

template <class T>
concept TypeGroup = std::same_as<T, Float> || std::same_as<T, UnsignedInteger> || std::same_as<T, Enumerated> ||
    std::same_as<T, CopiedEnumerated> || std::same_as<T, BitEnumerated> || std::same_as<T, Index> ||
    std::same_as<T, Ascii> || std::same_as<T, PackedAscii> || std::same_as<T, Date>;

using Group = std::variant<Label, Help, Classes, Handling, ConstantUnit, EditAction, Float, UnsignedInteger, Enumerated,
                           CopiedEnumerated, BitEnumerated, Index, Ascii, PackedAscii, Date>;

// A variable's groups, in its order.
template <std::size_t N>
struct Variable {
    template <class... Groups>
    constexpr Variable(Groups... in_order) : groups{Group(in_order)...}
    {
    }
    std::array<Group, N> groups;
};
template <class... Groups>
Variable(Groups...) -> Variable<sizeof...(Groups)>;

// Exactly one type group and one class group, and no other group twice.
template <std::size_t N>
constexpr bool well_formed(const std::array<Group, N>& groups)
{
    std::array<int, std::variant_size_v<Group>> seen{};
    int types = 0;
    int classes = 0;
    for (const Group& group : groups) {
        ++seen[group.index()];
        classes += std::holds_alternative<Classes>(group) ? 1 : 0;
        types += std::visit([](const auto& g) { return TypeGroup<std::remove_cvref_t<decltype(g)>> ? 1 : 0; }, group);
    }
    for (int count : seen) {
        if (count > 1) {
            return false;
        }
    }
    return types == 1 && classes == 1;
}

// Makes the groups one after the other on the object in Obj and returns a new
// reference to it. The first failing host operation ends the build with its code.
com_ptr<IVarAttrs> build_variable(const Context& context, IVarAttrs** Obj, std::span<const Group> groups);

// A variable's groups as its catalogue row holds them, checked while compiling: a
// definition with no type group, no class group or a group twice does not compile.
template <std::size_t N>
consteval std::span<const Group> groups_of(const Variable<N>& definition)
{
    if (!well_formed(definition.groups)) {
        throw "a variable has one type group, one class group and no group twice";
    }
    return definition.groups;
}

// Puts all 13 class flags of Flags to False, index 0 to 12.
void ClearClassFlags(const Context& context, IClassFlags** Flags);

// Puts both handling flags of Variable to False, WRITE then READ.
void ClearHandlingFlags(const Context& context, IVarAttrs** Variable);

// The description of the entry with `value` in the code table `table`, looked up
// through Kernel anew every time.
bstr copy_entry_text(const Context& context, std::u16string_view table, LONG value);

}  // namespace zeb
