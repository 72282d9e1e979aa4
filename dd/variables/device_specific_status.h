// The device-specific and transmitter-specific status bytes and the device's own 16-bit
// status word. The texts of the status bytes differ only in their byte and bit numbers:
// each is stored once as its pieces, and joined with its numbers when the module is
// compiled.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "dd/variables/definitions.h"

namespace zeb::dd {

namespace joining {

using namespace std::string_view_literals;

// A literal piece counts as its number of UTF-16 code units, which is also how many slots append
// fills for it.
constexpr std::size_t length_of(std::u16string_view piece) { return piece.size(); }
// Counts the decimal digits of a non-negative number by dividing by 10 until it drops below 10.
constexpr std::size_t length_of(int number)
{
    std::size_t digits = 1;
    // For example, 24 starts with 1 digit, becomes 2 after one division and stops, giving 2. Any
    // value from 0 to 9 gives 1.
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

// Copies a text piece into out starting at slot at and leaves at just past it. The array has room
// because joined_chars sizes it to the summed lengths of all pieces.
template <std::size_t N>
constexpr void append(std::array<char16_t, N>& out, std::size_t& at, std::u16string_view piece)
{
    for (char16_t c : piece) {
        out[at++] = c;
    }
}
// Writes a number's digits from right to left, so the number never has to be reversed.
template <std::size_t N>
constexpr void append(std::array<char16_t, N>& out, std::size_t& at, int number)
{
    const std::size_t digits = length_of(number);
    // Slot at + i - 1 receives the lowest remaining digit on each pass. For 15 with at = 13:
    // digits is 2, so '5' goes to slot 14, then '1' goes to slot 13.
    for (std::size_t i = digits; i > 0; --i, number /= 10) {
        // Adding the digit to u'0' depends on '0' through '9' being consecutive in UTF-16.
        out[at + i - 1] = static_cast<char16_t>(u'0' + number % 10);
    }
    // at advances only after the loop, because the loop indexes from its old value. In the example
    // it becomes 15.
    at += digits;
}

// The pieces of Text, literals and decimal numbers, one after the other with nothing
// between them, in an array of exactly their length.
template <class Text>
inline constexpr std::size_t joined_length =
    std::apply([](auto... pieces) { return (std::size_t{0} + ... + length_of(pieces)); }, Text::pieces);

// Builds the text once per Text type at compile time. The comma fold calls append for each piece
// from left to right, so the tuple order is the text order.
template <class Text>
inline constexpr std::array<char16_t, joined_length<Text>> joined_chars = std::apply(
    [](auto... pieces) {
        // {} gives every slot a value, which a constant expression needs. The lengths match
        // exactly, so the pieces then overwrite every slot and no terminating zero is added.
        std::array<char16_t, joined_length<Text>> out{};
        // One position is shared by all the append calls, so each piece starts where the previous
        // one ended.
        std::size_t at = 0;
        (append(out, at, pieces), ...);
        return out;
    },
    Text::pieces);

// The view points into joined_chars<Text>, a static array for each Text, so it stays valid for the
// whole program. It has no terminating zero.
template <class Text>
inline constexpr std::u16string_view joined{joined_chars<Text>.data(), joined_chars<Text>.size()};

// The texts of status byte N (help: byte B), one language part a line.
// clang-format off
template <int N>
struct LabelText {
    // The sv literals make each text piece a std::u16string_view and N stays an int, so length_of
    // and append choose the string or the number form for each piece. For N = 14 this gives
    // "Status group 14|fr|Groupe ?tats 14|de|Zustandsgruppe 14|kt|...14".
    static constexpr std::tuple pieces{
        u"Status group "sv, N,
        u"|fr|Groupe ?tats "sv, N,
        u"|de|Zustandsgruppe "sv, N,
        u"|kt|sute-tasu guru-pu"sv, N,
    };
};

// In the "|kt|" part a blank stands before the dash too.
template <int B>
struct HelpText {
    // The byte number sits between the introduction and the dash. For B = 2 the English part reads
    // "Field Device Specific Status Byte 2- Data that has...".
    static constexpr std::tuple pieces{
        u"Field Device Specific Status Byte "sv, B, u"- Data that has Field Device status information relating to: failures / warnings / status of process's."sv,
        u"|fr|Octet d'?tat d'instrument "sv, B, u"- Octet contenant des informations d'?tat relatives ? des d?faillances / des avertissements / des proc?d?s."sv,
        u"|de|Feldger?tspezifischer Zustand Byte "sv, B, u"- Daten ?ber feldger?tespezifische Informationen wie: Ausfall / Warnungen / Proze?zustand."sv,
        u"|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito "sv, B, u" - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu."sv,
    };
};

// Bit K is 1 for mask 1 up to 8 for mask 128.
template <int N, int K>
struct BitText {
    // Byte and bit are joined by a dash. For N = 3 and K = 5 the English part is "Fld dev
    // stat3-5", and it belongs to mask 0x10 of byte 3.
    static constexpr std::tuple pieces{
        u"Fld dev stat"sv, N, u"-"sv, K,
        u"|fr|Etat instr "sv, N, u"-"sv, K,
        u"|de|Feldg. Stat."sv, N, u"-"sv, K,
        u"|kt|fwi-rudodebaisu sute-tasu"sv, N, u"-"sv, K,
    };
};
// clang-format on

}  // namespace joining

// Each distinct N instantiates its own joined array, so byte 14 and transmitter byte 1 each get a
// separate label text.
template <int N>
inline constexpr std::u16string_view status_label = joining::joined<joining::LabelText<N>>;
// Each distinct B also gets its own array. The status variables ask for B values 1 to 6 and 15 to
// 25.
template <int B>
inline constexpr std::u16string_view status_help = joining::joined<joining::HelpText<B>>;

// The eight bits of status byte N, each with status class 5.
template <int N>
inline constexpr Bit status_bits[] = {
    {0x01, joining::joined<joining::BitText<N, 1>>, status_classes(5)},
    {0x02, joining::joined<joining::BitText<N, 2>>, status_classes(5)},
    {0x04, joining::joined<joining::BitText<N, 3>>, status_classes(5)},
    {0x08, joining::joined<joining::BitText<N, 4>>, status_classes(5)},
    {0x10, joining::joined<joining::BitText<N, 5>>, status_classes(5)},
    {0x20, joining::joined<joining::BitText<N, 6>>, status_classes(5)},
    {0x40, joining::joined<joining::BitText<N, 7>>, status_classes(5)},
    {0x80, joining::joined<joining::BitText<N, 8>>, status_classes(5)},
};

// clang-format off
// Device-specific status byte N: label and bits of byte N, help of byte N + 1.
// Transmitter-specific status byte N: label, help and bits of byte N + 1; the help comes
// before the label and the handling before the class.
inline constexpr Variable VarAttrs_device_specific_status_0 {Label{status_label<0>},  Help{status_help<1>},  Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<0>}};
// Worked case of the rule: byte 1 uses label "Status group 1" and bits "Fld dev stat1-1" to "1-8",
// with the help for byte 2.
inline constexpr Variable VarAttrs_device_specific_status_1 {Label{status_label<1>},  Help{status_help<2>},  Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<1>}};
inline constexpr Variable VarAttrs_device_specific_status_2 {Label{status_label<2>},  Help{status_help<3>},  Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<2>}};
inline constexpr Variable VarAttrs_device_specific_status_3 {Label{status_label<3>},  Help{status_help<4>},  Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<3>}};
// Byte 4 takes its help from byte 5. The first run of bytes ends at byte 5, which takes help 6.
inline constexpr Variable VarAttrs_device_specific_status_4 {Label{status_label<4>},  Help{status_help<5>},  Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<4>}};
inline constexpr Variable VarAttrs_device_specific_status_5 {Label{status_label<5>},  Help{status_help<6>},  Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<5>}};
// Byte numbers resume at 14, so this variable's help text names byte 15.
inline constexpr Variable VarAttrs_device_specific_status_14{Label{status_label<14>}, Help{status_help<15>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<14>}};
inline constexpr Variable VarAttrs_device_specific_status_15{Label{status_label<15>}, Help{status_help<16>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<15>}};
inline constexpr Variable VarAttrs_device_specific_status_16{Label{status_label<16>}, Help{status_help<17>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<16>}};
inline constexpr Variable VarAttrs_device_specific_status_17{Label{status_label<17>}, Help{status_help<18>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<17>}};
// Bytes 14 to 24 follow the same pattern. Only the three template arguments change from line to
// line.
inline constexpr Variable VarAttrs_device_specific_status_18{Label{status_label<18>}, Help{status_help<19>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<18>}};
inline constexpr Variable VarAttrs_device_specific_status_19{Label{status_label<19>}, Help{status_help<20>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<19>}};
inline constexpr Variable VarAttrs_device_specific_status_20{Label{status_label<20>}, Help{status_help<21>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<20>}};
inline constexpr Variable VarAttrs_device_specific_status_21{Label{status_label<21>}, Help{status_help<22>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<21>}};
inline constexpr Variable VarAttrs_device_specific_status_22{Label{status_label<22>}, Help{status_help<23>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<22>}};
inline constexpr Variable VarAttrs_device_specific_status_23{Label{status_label<23>}, Help{status_help<24>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<23>}};
// Byte 24, the last one, uses help 25, the highest help number that any status byte uses.
inline constexpr Variable VarAttrs_device_specific_status_24{Label{status_label<24>}, Help{status_help<25>}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, Handling{READ}, BitEnumerated{1, status_bits<24>}};
// Transmitter byte 0 uses label, help and bits of byte 1, so its texts are exactly those of
// device-specific byte 1. Its attribute groups are in a different order.
inline constexpr Variable VarAttrs_xmtr_specific_status_0   {Help{status_help<1>},    Label{status_label<1>}, Handling{READ}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, BitEnumerated{1, status_bits<1>}};
inline constexpr Variable VarAttrs_xmtr_specific_status_1   {Help{status_help<2>},    Label{status_label<2>}, Handling{READ}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, BitEnumerated{1, status_bits<2>}};
inline constexpr Variable VarAttrs_xmtr_specific_status_2   {Help{status_help<3>},    Label{status_label<3>}, Handling{READ}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, BitEnumerated{1, status_bits<3>}};
// Transmitter byte 3 shows byte 4 throughout: label "Status group 4", help for byte 4 and bits
// "Fld dev stat4-1" to "4-8".
inline constexpr Variable VarAttrs_xmtr_specific_status_3   {Help{status_help<4>},    Label{status_label<4>}, Handling{READ}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, BitEnumerated{1, status_bits<4>}};
inline constexpr Variable VarAttrs_xmtr_specific_status_4   {Help{status_help<5>},    Label{status_label<5>}, Handling{READ}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, BitEnumerated{1, status_bits<5>}};
// Transmitter byte 5 reaches byte 6, which is the only place where status_label<6> and
// status_bits<6> are used.
inline constexpr Variable VarAttrs_xmtr_specific_status_5   {Help{status_help<6>},    Label{status_label<6>}, Handling{READ}, Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC}, BitEnumerated{1, status_bits<6>}};
// clang-format on

// The device's own status word: two bytes, sixteen single English texts, four of them
// ending in a blank that belongs to the text.
// clang-format off
inline constexpr Bit device_status_word_bits[] = {
    {0x0001, u"Calc. mode bit0",    status_classes(5)},
    {0x0002, u"Calc. mode bit1",    status_classes(5)},
    {0x0004, u"Calc. mode bit2",    status_classes(5)},
    {0x0008, u"Manual prog. ",      status_classes(5)},
    {0x0010, u"Remote prog.",       status_classes(5)},
    {0x0020, u"In simulation mode", status_classes(5)},
    {0x0040, u"PWD present ",       status_classes(5)},
    {0x0080, u"Relay status",       status_classes(5)},
    {0x0100, u"User locked",        status_classes(5)},
    {0x0200, u"Factory locked ",    status_classes(5)},
    {0x0400, u"Display Present",    status_classes(5)},
    {0x0800, u"Reserved",           status_classes(5)},
    {0x1000, u"Reserved",           status_classes(5)},
    {0x2000, u"Reserved",           status_classes(5)},
    {0x4000, u"Measurement valid ", status_classes(5)},
    {0x8000, u"Com mode 3",         status_classes(5)},
};
// clang-format on
inline constexpr Variable VarAttrs_device_status_bits{
    Label{u"Device status bits"},
    Help{status_help<1>},
    Classes{CLASS_FLAG_8, DIAGNOSTIC, DYNAMIC},
    Handling{READ},
    BitEnumerated{2, device_status_word_bits},
};

}  // namespace zeb::dd
