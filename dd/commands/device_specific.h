// The device's own HART commands as data: 130 switches programming mode, 131 reads
// and 132 writes one device parameter per transaction, the transaction number being
// the parameter number.
#pragma once

#include "dd/commands/definitions.h"
#include "dd/commands/response_texts.h"

namespace zeb::dd {

// The items the replies of these commands are made of: the two status bytes every
// reply opens with, the device's own 16-bit status word, and the constant 255.
inline constexpr Item reply_code = var(u"response_code");
// Second item of every reply in this file, after reply_code. All three commands use these four
// names rather than spelling the items out, so changing a string here changes it in every table
// below.
inline constexpr Item reply_status = var(u"device_status");
// Always the fifth reply item wherever it appears: in both 130 replies and in the 131 transactions
// named above, but never in a 132 reply. In a 131 reply it takes the place of two ff items. Reply
// 0 has five ff and nine items, while reply 6 has seven ff and ten items. Counting this word as
// two bytes and every other item before the parameter as one, p00 and p06 both follow nine bytes.
inline constexpr Item status_word = var(u"device_status_bits");
// Fills each reply position that maps to no variable. There are two in each 130 reply, five in the
// 131 replies that carry status_word, and seven in the other 131 replies and in every 132 reply.
inline constexpr Item ff = constant(255);

// clang-format off

// --- 130: enter and leave programming mode ---

inline constexpr Transaction enter_progarmming_mode_transactions[] = {
    {0, {constant(0), constant(0), constant(1)}, {reply_code, reply_status, ff, ff, status_word}},
    {1, {constant(0), constant(0), constant(0)}, {reply_code, reply_status, ff, ff, status_word}},
};
// Lists code 0 alone, so SUCCESS with the shared no_specific_error text is the only code this
// command describes. 131 and 132 have the same one-entry list in arrays of their own.
inline constexpr ResponseCode enter_progarmming_mode_response_codes[] = {
    {0, SUCCESS, text::no_specific_error},
};
// Marked WRITE although neither request holds a variable. Both requests send three constants that
// differ only in the last one: 1 in transaction 0 and 0 in transaction 1, so the chosen
// transaction decides which value goes out. Both replies are the same five items, ending with
// status_word.
inline constexpr Command CmdAttrs_enter_progarmming_mode{
    .number = 130,
    .operation = CommandOperation::WRITE,
    .transactions = enter_progarmming_mode_transactions,
    .codes = enter_progarmming_mode_response_codes,
};

// --- 131: read one parameter; only the replies of transactions 0, 3 to 5 and 7 to 10 carry the status word ---

inline constexpr Transaction read_parameter_transactions[] = {
    { 0, {constant( 0)}, {reply_code, reply_status, ff, ff, status_word, ff, ff, ff, var(u"p00")}},
    { 3, {constant( 3)}, {reply_code, reply_status, ff, ff, status_word, ff, ff, ff, var(u"p03")}},
    { 4, {constant( 4)}, {reply_code, reply_status, ff, ff, status_word, ff, ff, ff, var(u"p04")}},
    { 5, {constant( 5)}, {reply_code, reply_status, ff, ff, status_word, ff, ff, ff, var(u"p05")}},
    { 6, {constant( 6)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p06")}},
    { 7, {constant( 7)}, {reply_code, reply_status, ff, ff, status_word, ff, ff, ff, var(u"p07")}},
    { 8, {constant( 8)}, {reply_code, reply_status, ff, ff, status_word, ff, ff, ff, var(u"p08")}},
    { 9, {constant( 9)}, {reply_code, reply_status, ff, ff, status_word, ff, ff, ff, var(u"p09")}},
    {10, {constant(10)}, {reply_code, reply_status, ff, ff, status_word, ff, ff, ff, var(u"p10")}},
    {11, {constant(11)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p11")}},
    {14, {constant(14)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p14")}},
    {15, {constant(15)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p15")}},
    {22, {constant(22)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p22")}},
    {26, {constant(26)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p26")}},
    {27, {constant(27)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p27")}},
    {29, {constant(29)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p29")}},
    {32, {constant(32)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p32")}},
    {33, {constant(33)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p33")}},
    {34, {constant(34)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p34")}},
    {41, {constant(41)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p41")}},
    {42, {constant(42)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p42")}},
    {43, {constant(43)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p43")}},
    {44, {constant(44)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p44")}},
    {45, {constant(45)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p45")}},
    {47, {constant(47)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p47")}},
    {60, {constant(60)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p60")}},
    {61, {constant(61)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p61")}},
    {62, {constant(62)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p62")}},
    {63, {constant(63)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p63")}},
    {64, {constant(64)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p64")}},
    {65, {constant(65)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p65")}},
    {66, {constant(66)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p66")}},
    {67, {constant(67)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p67")}},
    {68, {constant(68)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p68")}},
    {69, {constant(69)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p69")}},
    {70, {constant(70)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p70")}},
    {71, {constant(71)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p71")}},
    {72, {constant(72)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p72")}},
    {73, {constant(73)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p73")}},
    {74, {constant(74)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p74")}},
    {75, {constant(75)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p75")}},
    {76, {constant(76)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p76")}},
    {77, {constant(77)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p77")}},
    {78, {constant(78)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p78")}},
    {79, {constant(79)}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p79")}},
};
// Same single SUCCESS entry as 130 and 132. The three arrays are separate, so adding a code to one
// leaves the other two unchanged.
inline constexpr ResponseCode read_parameter_response_codes[] = {
    {0, SUCCESS, text::no_specific_error},
};
// Each transaction number equals the constant its request sends and the digits of the variable its
// reply fills. For example, transaction 14 sends constant(14) and fills p14. The 45 numbers run
// from 0 to 79 with gaps: 1, 2, 12, 13, 16 to 21 and others are absent. A new parameter therefore
// needs its own row, with all three numbers kept equal.
inline constexpr Command CmdAttrs_read_parameter{
    .number = 131,
    .operation = CommandOperation::READ,
    .transactions = read_parameter_transactions,
    .codes = read_parameter_response_codes,
};

// --- 132: write one of the parameters below p60 ---

inline constexpr Transaction write_parameter_transactions[] = {
    { 0, {constant( 0), var(u"p00")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p00")}},
    { 3, {constant( 3), var(u"p03")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p03")}},
    { 4, {constant( 4), var(u"p04")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p04")}},
    { 5, {constant( 5), var(u"p05")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p05")}},
    { 6, {constant( 6), var(u"p06")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p06")}},
    { 7, {constant( 7), var(u"p07")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p07")}},
    { 8, {constant( 8), var(u"p08")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p08")}},
    { 9, {constant( 9), var(u"p09")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p09")}},
    {10, {constant(10), var(u"p10")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p10")}},
    {11, {constant(11), var(u"p11")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p11")}},
    {14, {constant(14), var(u"p14")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p14")}},
    {15, {constant(15), var(u"p15")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p15")}},
    {22, {constant(22), var(u"p22")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p22")}},
    {26, {constant(26), var(u"p26")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p26")}},
    {27, {constant(27), var(u"p27")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p27")}},
    {29, {constant(29), var(u"p29")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p29")}},
    {32, {constant(32), var(u"p32")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p32")}},
    {33, {constant(33), var(u"p33")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p33")}},
    {34, {constant(34), var(u"p34")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p34")}},
    {41, {constant(41), var(u"p41")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p41")}},
    {42, {constant(42), var(u"p42")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p42")}},
    {43, {constant(43), var(u"p43")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p43")}},
    {44, {constant(44), var(u"p44")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p44")}},
    {45, {constant(45), var(u"p45")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p45")}},
    {47, {constant(47), var(u"p47")}, {reply_code, reply_status, ff, ff, ff, ff, ff, ff, ff, var(u"p47")}},
};
// Same SUCCESS-only list as 130 and 131.
inline constexpr ResponseCode write_parameter_response_codes[] = {
    {0, SUCCESS, text::no_specific_error},
};
// Each request sends the parameter number and then the variable itself; for example, transaction 7
// sends constant(7) and then p07. The reply echoes that variable after seven ff items and never
// carries status_word. The 25 transaction numbers are exactly the 131 numbers below 60, so p60 to
// p79 can be read by 131 but have no row here.
inline constexpr Command CmdAttrs_write_parameter{
    .number = 132,
    .operation = CommandOperation::WRITE,
    .transactions = write_parameter_transactions,
    .codes = write_parameter_response_codes,
};

// clang-format on

}  // namespace zeb::dd
