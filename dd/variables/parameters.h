// The device's numbered parameters p00 to p79 and the four enumerated views of p00.
// p00 to p47 may be written (command 132 writes them); p60 to p79 are read-only counters,
// temperatures and echo diagnostics. Texts stand as the device description writes them,
// misspellings included.
#pragma once

#include "dd/variables/definitions.h"

namespace zeb::dd {

// clang-format off

// --- writable parameters: class 8, READ and WRITE, own display and edit format ---

// p00 holds four settings as decimal digits; it keeps the default formats.
inline constexpr Variable VarAttrs_p00{Classes{CLASS_FLAG_8}, Label{u"P00"},                                                  Handling{READ, WRITE}, Float{}};
// Each writable entry gives two formats, display first and edit second. ".3f" sets no width and
// three decimals, so 1.5 shows and edits as "1.500" and 12.25 as "12.250". The unit "m" is a fixed
// text of this entry and does not refer to the distance-unit choice held in p00.
inline constexpr Variable VarAttrs_p03{Classes{CLASS_FLAG_8}, Label{u"P03-Probe length"},                                     Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
// Same pattern as P03: a fixed "m" unit and three decimals for both display and edit; only the
// label changes.
inline constexpr Variable VarAttrs_p04{Classes{CLASS_FLAG_8}, Label{u"P04-Zero-level distance"},                              Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
// P05 and P06 are separate values; nothing in these entries requires the minimum distance to lie
// below the maximum.
inline constexpr Variable VarAttrs_p05{Classes{CLASS_FLAG_8}, Label{u"P05-Minimum measurement distance (close-end blocking)"}, Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
inline constexpr Variable VarAttrs_p06{Classes{CLASS_FLAG_8}, Label{u"P06-Maximum measurement distance (far-end blocking)"},  Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
// P07 carries no unit entry, and neither do P09, P22, P29 and P32 to P34. These show as plain
// three-decimal numbers, e.g. a factor of 2 shows as "2.000".
inline constexpr Variable VarAttrs_p07{Classes{CLASS_FLAG_8}, Label{u"P07-Custom unit factor"},                               Handling{READ, WRITE}, Float{u".3f", u".3f"}};
// The fixed current keeps an "mA" unit text instead of "m", with the same three-decimal formats: 4
// shows as "4.000".
inline constexpr Variable VarAttrs_p08{Classes{CLASS_FLAG_8}, Label{u"P08-Fixed current"},                                    Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"mA"}};
// A dielectric constant has no unit here, so the value is shown bare.
inline constexpr Variable VarAttrs_p09{Classes{CLASS_FLAG_8}, Label{u"P09-Dielectric constant(DK), upper medium"},            Handling{READ, WRITE}, Float{u".3f", u".3f"}};
// P10 and P11 both keep the fixed "m" unit, so the values tied to 4 mA and 20 mA display alike.
// Nothing here orders one above the other.
inline constexpr Variable VarAttrs_p10{Classes{CLASS_FLAG_8}, Label{u"P10-Value assigned to 4mA (PV)"},                       Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
inline constexpr Variable VarAttrs_p11{Classes{CLASS_FLAG_8}, Label{u"P11-Value assigned to 20mA (SV)"},                      Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
// The relay on and off values are independent entries; no rule here keeps one above or below the
// other.
inline constexpr Variable VarAttrs_p14{Classes{CLASS_FLAG_8}, Label{u"P14-Relay on value"},                                   Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
inline constexpr Variable VarAttrs_p15{Classes{CLASS_FLAG_8}, Label{u"P15-Relay off value"},                                  Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
// The label gives the correction as a measured-over-real ratio, so no unit is attached.
inline constexpr Variable VarAttrs_p22{Classes{CLASS_FLAG_8}, Label{u"P22-Velocity user correction factor (measured/real)"},  Handling{READ, WRITE}, Float{u".3f", u".3f"}};
// Filling and emptying speeds share the fixed "m/h" unit text, e.g. 0.25 shows as "0.250".
inline constexpr Variable VarAttrs_p26{Classes{CLASS_FLAG_8}, Label{u"P26-Filling speed"},                                    Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m/h"}};
inline constexpr Variable VarAttrs_p27{Classes{CLASS_FLAG_8}, Label{u"P27-Emptying speed"},                                   Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m/h"}};
inline constexpr Variable VarAttrs_p29{Classes{CLASS_FLAG_8}, Label{u"P29-Tank full limit"},                                  Handling{READ, WRITE}, Float{u".3f", u".3f"}};
// The two specific gravities differ only in label, and both have no unit.
inline constexpr Variable VarAttrs_p32{Classes{CLASS_FLAG_8}, Label{u"P32-Specific gravity (upper medium)"},                  Handling{READ, WRITE}, Float{u".3f", u".3f"}};
inline constexpr Variable VarAttrs_p33{Classes{CLASS_FLAG_8}, Label{u"P33-Specific gravity(lower medium)"},                   Handling{READ, WRITE}, Float{u".3f", u".3f"}};
inline constexpr Variable VarAttrs_p34{Classes{CLASS_FLAG_8}, Label{u"P34-Threshold offset"},                                 Handling{READ, WRITE}, Float{u".3f", u".3f"}};
// The five tank dimensions share one pattern, fixed "m" unit and ".3f" for display and edit; only
// the number in the label changes.
inline constexpr Variable VarAttrs_p41{Classes{CLASS_FLAG_8}, Label{u"P41-Tank dimension 1"},                                 Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
inline constexpr Variable VarAttrs_p42{Classes{CLASS_FLAG_8}, Label{u"P42-Tank dimension 2"},                                 Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
inline constexpr Variable VarAttrs_p43{Classes{CLASS_FLAG_8}, Label{u"P43-Tank dimension 3"},                                 Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
inline constexpr Variable VarAttrs_p44{Classes{CLASS_FLAG_8}, Label{u"P44-Tank dimension 4"},                                 Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
inline constexpr Variable VarAttrs_p45{Classes{CLASS_FLAG_8}, Label{u"P45-Tank dimension 5"},                                 Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"m"}};
// The unit text "cum" stands exactly as given and is not converted.
inline constexpr Variable VarAttrs_p47{Classes{CLASS_FLAG_8}, Label{u"P47-Total tank volume"},                                Handling{READ, WRITE}, Float{u".3f", u".3f"}, ConstantUnit{u"cum"}};

// --- read-only parameters: class 8, READ alone, a display format of their own only ---

inline constexpr Variable VarAttrs_p60{Classes{CLASS_FLAG_8}, Label{u"P60-Total operating time"},                          Handling{READ}, Float{u".3f"}, ConstantUnit{u"hour"}};
// Read-only entries have READ alone and a single display format, so they carry no edit format.
// Hours show with three decimals: 1234.5 shows as "1234.500".
inline constexpr Variable VarAttrs_p61{Classes{CLASS_FLAG_8}, Label{u"P61-Uptime (since last reset)"},                     Handling{READ}, Float{u".3f"}, ConstantUnit{u"hour"}};
inline constexpr Variable VarAttrs_p62{Classes{CLASS_FLAG_8}, Label{u"P62-Relay operation time (No contact closed time)"}, Handling{READ}, Float{u".3f"}, ConstantUnit{u"hour"}};
// Although it is a count, it is held as a float with three decimals, so 1520 shows as "1520.000".
inline constexpr Variable VarAttrs_p63{Classes{CLASS_FLAG_8}, Label{u"P63-Relay switch count"},                            Handling{READ}, Float{u".3f"}};
// The fixed "degC" text stays even though temp_dimension offers degF as a choice.
inline constexpr Variable VarAttrs_p64{Classes{CLASS_FLAG_8}, Label{u"P64-Actual instrument temperature"},                 Handling{READ}, Float{u".3f"}, ConstantUnit{u"degC"}};
inline constexpr Variable VarAttrs_p65{Classes{CLASS_FLAG_8}, Label{u"P65-Maximum recorded instrument temperature"},       Handling{READ}, Float{u".3f"}, ConstantUnit{u"degC"}};
inline constexpr Variable VarAttrs_p66{Classes{CLASS_FLAG_8}, Label{u"P66-Minimum recorded instrument temperature"},       Handling{READ}, Float{u".3f"}, ConstantUnit{u"degC"}};
// P67 to P79 are diagnostic values with no unit entry, shown as bare three-decimal numbers.
inline constexpr Variable VarAttrs_p67{Classes{CLASS_FLAG_8}, Label{u"P67-TX window position"},                            Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p68{Classes{CLASS_FLAG_8}, Label{u"P68-TX pulse amplitude"},                            Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p69{Classes{CLASS_FLAG_8}, Label{u"P69-TX pulse in window delay"},                      Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p70{Classes{CLASS_FLAG_8}, Label{u"P70-Lost TX pulse counter"},                         Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p71{Classes{CLASS_FLAG_8}, Label{u"P71-RX1 window position"},                           Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p72{Classes{CLASS_FLAG_8}, Label{u"P72-Echo 1 amplitude"},                              Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p73{Classes{CLASS_FLAG_8}, Label{u"P73-Echo 1 in window delay"},                        Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p74{Classes{CLASS_FLAG_8}, Label{u"P74-Echo 1 loss count"},                             Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p75{Classes{CLASS_FLAG_8}, Label{u"P75-RX2 window delay"},                              Handling{READ}, Float{u".3f"}};
// The label text stands as the device description writes it.
inline constexpr Variable VarAttrs_p76{Classes{CLASS_FLAG_8}, Label{u"P76-Echo 2 aplitude"},                               Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p77{Classes{CLASS_FLAG_8}, Label{u"P77-Echo2 in window delay"},                         Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_p78{Classes{CLASS_FLAG_8}, Label{u"P78-Echo2 loss count"},                              Handling{READ}, Float{u".3f"}};
// P79 is the last numbered parameter and has the same shape as the other diagnostics.
inline constexpr Variable VarAttrs_p79{Classes{CLASS_FLAG_8}, Label{u"P79-Gain level used in last measurement cycle"},     Handling{READ}, Float{u".3f"}};

// --- the settings that p00 holds as its four digits, each with its own choices ---

inline constexpr EnumText temp_dimension_entries[] = {{0, u"degC"}, {1, u"degF"}};
// Each enumerated setting is a variable in its own right with READ and WRITE. Its table pairs a
// code with a text only, with no help. A code with no entry, such as 2 here, finds no text in this
// table.
inline constexpr Variable VarAttrs_temp_dimension{Classes{CLASS_FLAG_8}, Label{u"Temperature dimension"}, Handling{READ, WRITE}, Enumerated{1, temp_dimension_entries}};

// Two choices only: code 0 is the SI system and code 1 the imperial one.
inline constexpr EnumText system_entries[] = {{0, u"EU (SI)"}, {1, u"US (Imperial)"}};
inline constexpr Variable VarAttrs_system{Classes{CLASS_FLAG_8}, Label{u"System"}, Handling{READ, WRITE}, Enumerated{1, system_entries}};

// Three codes, 0 to 2; these texts name units, but the fixed "m" unit texts of the parameters
// above do not refer to them.
inline constexpr EnumText distance_unit_entries[] = {{0, u"m"}, {1, u"cm"}, {2, u"mm"}};
inline constexpr Variable VarAttrs_distance_unit{Classes{CLASS_FLAG_8}, Label{u"Distance unit"}, Handling{READ, WRITE}, Enumerated{1, distance_unit_entries}};

// Code 2 keeps its parenthesised condition in the text as the device description gives it.
inline constexpr EnumText operating_mode_entries[] = {{0, u"Liquids"}, {1, u"Solids"}, {2, u"Liquid interface (if applies)"}};
inline constexpr Variable VarAttrs_operating_mode{Classes{CLASS_FLAG_8}, Label{u"Operating mode"}, Handling{READ, WRITE}, Enumerated{1, operating_mode_entries}};

// clang-format on

}  // namespace zeb::dd
