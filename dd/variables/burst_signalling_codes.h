// Code tables of burst mode, physical signalling, device flags, operating modes and analog
// outputs. physical_signaling_codes and flag_assignment lend their texts to other variables.
// Each table: value, description, help (none where the entry has no help).
#pragma once

#include "dd/variables/reserved_codes.h"

namespace zeb::dd {

// clang-format off
inline constexpr EnumText burst_mode_control_code_entries[] = {
    {  0, u"Off|fr|Arr?t|de|Aus|kt|.b.Off.e."},
    {  1, u"On|fr|Marche|de|Ein|kt|.b.On.e."},
    reserved_250,
    reserved_251,
    reserved_252,
    reserved_253,
};
// clang-format on
inline constexpr Variable VarAttrs_burst_mode_control_code{
    Enumerated{1, burst_mode_control_code_entries},
    Classes{LOCAL},
};

// clang-format off
inline constexpr EnumText physical_signaling_codes_entries[] = {
    {0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"},
    {1, u"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu"},
    {2, u"RS-485|fr|RS 485|kt|.b.RS-485.e."},
    {3, u"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",                                          u"Standards designation.|fr|D?signation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
    {6, reserved_253.description},
};
// clang-format on
inline constexpr Variable VarAttrs_physical_signaling_codes{
    Enumerated{1, physical_signaling_codes_entries},
    Classes{LOCAL},
};

// clang-format off
inline constexpr EnumText flag_assignment_entries[] = {
    {1, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorenger?t|kt|marutisennsa- debaisu",                                                                       u"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldger?t|kt|marutisennsa- fwi-rudodebaisu"},
    {2, u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung ben?t.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
    {4, u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu"},
};
// clang-format on
inline constexpr Variable VarAttrs_flag_assignment{
    Enumerated{1, flag_assignment_entries},
    Classes{LOCAL},
};

// clang-format off
inline constexpr EnumText operating_mode_code_entries[] = {
    {  0, u"Normal|fr|Normal|kt|no-maru"},
    reserved_250,
    reserved_251,
    reserved_252,
    reserved_253,
};
// clang-format on
inline constexpr Variable VarAttrs_operating_mode_code{
    Enumerated{1, operating_mode_code_entries},
    Classes{LOCAL},
};

// clang-format off
inline constexpr EnumText analog_output_numbers_code_entries[] = {
    {1, u"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.", u"Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogusyuturyoku 1"},
    {2, u"AO2|fr|Sortie ana 2|de|Analogausgang 2|kt|.b.AO2.e.", u"Analog Output 2|fr|Sortie analogique 2|de|Analogausgang 2|kt|anarogusyuturyoku 2"},
    {3, u"AO3|fr|Sortie ana 3|de|Analogausgang 3|kt|.b.AO3.e.", u"Analog Output 3|fr|Sortie analogique 3|de|Analogausgang 3|kt|anarogusyuturyoku 3"},
    {4, u"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.", u"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"},
};
// clang-format on
inline constexpr Variable VarAttrs_analog_output_numbers_code{
    Enumerated{1, analog_output_numbers_code_entries},
    Classes{LOCAL},
};

}  // namespace zeb::dd
