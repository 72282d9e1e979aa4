// The HART 7 code tables. Their class group comes before the type.
// Each table: value, description, help (none where the entry has no help).
#pragma once

#include "dd/variables/reserved_codes.h"

namespace zeb::dd {

// clang-format off
inline constexpr EnumText loop_current_mode_codes_entries[] = {
    {0, u"Disabled"},
    {1, u"Enabled"},
};
// clang-format on
inline constexpr Variable VarAttrs_loop_current_mode_codes{
    Classes{LOCAL},
    Enumerated{1, loop_current_mode_codes_entries},
};

// clang-format off
inline constexpr EnumText write_device_variable_codes_entries[] = {
    {0, u"Normal"},
    {1, u"Fixed value"},
};
// clang-format on
inline constexpr Variable VarAttrs_write_device_variable_codes{
    Classes{LOCAL},
    Enumerated{1, write_device_variable_codes_entries},
};

// clang-format off
inline constexpr EnumText device_variable_family_codes_entries[] = {
    {  4, u"Temperature"},
    {  5, u"Pressure"},
    {  6, u"Valve Actuator"},
    {  7, u"Simple PID"},
    {  8, u"pH"},
    {  9, u"Conductivity"},
    { 10, u"Totalizer"},
    { 11, u"Level"},
    { 12, u"Vortex flow"},
    { 13, u"Mag flow"},
    { 14, u"Coriolis flow"},
    reserved_250,
};
// clang-format on
inline constexpr Variable VarAttrs_device_variable_family_codes{
    Classes{LOCAL},
    Enumerated{1, device_variable_family_codes_entries},
};

// clang-format off
inline constexpr EnumText device_variable_classification_codes_entries[] = {
    { 0, u"Device variable not classified|de|Ger?tevariable nicht klassifiziert"},
    {64, u"Temperature|fr|Temp?rature|de|Temperatur"},
    {65, u"Pressure|fr|Pression|de|Druck"},
    {66, u"Volumetric flow|de|Volumenfluss"},
    {67, u"Velocity|fr|Vitesse|de|Geschwindigkeit"},
    {68, u"Volume|de|Volumen"},
    {69, u"Length|de|L?nge"},
    {70, u"Time|de|Zeit"},
    {71, u"Mass|de|Masse"},
    {72, u"Mass flow|de|Massenfluss"},
    {73, u"Mass per volume|de|Masse pro Volumen"},
    {74, u"Viscosity|de|Viskosit?t"},
    {75, u"Angular velocity|de|Winkelgeschwindigkeit"},
    {76, u"Area|de|Fl?che"},
    {77, u"Energy (work)|de|Energie (Arbeit)"},
    {78, u"Force|de|Kraft"},
    {79, u"Power|de|Leistung"},
    {80, u"Frequency|fr|Fr?quence|de|Frequenz"},
    {81, u"Analytical"},
    {82, u"Capacitance|de|Kapazit?t"},
    {83, u"Emf"},
    {84, u"Current"},
    {85, u"Resistance|de|Widerstand"},
    {86, u"Angle|de|Winkel"},
    {87, u"Conductance|de|Leitf?higkeit"},
    {88, u"Volume per volume"},
    {89, u"Volume per mass"},
    {90, u"Concentration"},
    {91, u"Valve actuator"},
    {92, u"Level"},
    {93, u"Vortex flow"},
    {94, u"Mag flow"},
    {95, u"Coriolis flow"},
    {96, u"Acceleration"},
};
// clang-format on
inline constexpr Variable VarAttrs_device_variable_classification_codes{
    Classes{LOCAL},
    Enumerated{1, device_variable_classification_codes_entries},
};

// clang-format off
inline constexpr EnumText trim_point_codes_entries[] = {
    {0, u"Trim not supported"},
    {1, u"Lower trim point supported"},
    {2, u"Upper trim point supported"},
    {3, u"Lower and Upper trim point supported"},
};
// clang-format on
inline constexpr Variable VarAttrs_trim_point_codes{
    Classes{LOCAL},
    Enumerated{1, trim_point_codes_entries},
};

// clang-format off
inline constexpr EnumText capture_mode_codes_entries[] = {
    {0, u"Disabled"},
    {1, u"Enabled - Capture from specified field device"},
    {2, u"Enabled - Capture from burst messages"},
};
// clang-format on
inline constexpr Variable VarAttrs_capture_mode_codes{
    Classes{LOCAL},
    Enumerated{1, capture_mode_codes_entries},
};

// clang-format off
inline constexpr EnumText physical_layer_type_codes_entries[] = {
    {0, u"Asynchronous (FSK)"},
    {1, u"Synchronous (PSK)"},
};
// clang-format on
inline constexpr Variable VarAttrs_physical_layer_type_codes{
    Classes{LOCAL},
    Enumerated{1, physical_layer_type_codes_entries},
};

// clang-format off
inline constexpr EnumText lock_device_status_codes_entries[] = {
    { 1, u"Device is locked"},
    { 2, u"Lock is permanent"},
    { 4, u"Locked by primary master"},
    { 8, u"Configuration cannot be changed"},
    {16, u"Locked by gateway"},
};
// clang-format on
inline constexpr Variable VarAttrs_lock_device_status_codes{
    Classes{LOCAL},
    Enumerated{1, lock_device_status_codes_entries},
};

// clang-format off
inline constexpr EnumText process_data_status_entries[] = {
    {0, u"Bad"},
    {1, u"Poor accuracy"},
    {2, u"Manual / Fixed"},
    {3, u"Good"},
};
// clang-format on
inline constexpr Variable VarAttrs_process_data_status{
    Classes{LOCAL},
    Enumerated{1, process_data_status_entries},
};

// clang-format off
inline constexpr EnumText limit_status_entries[] = {
    {0, u"Not limited"},
    {1, u"Low limited"},
    {2, u"High limited"},
    {3, u"Constant"},
};
// clang-format on
inline constexpr Variable VarAttrs_limit_status{
    Classes{LOCAL},
    Enumerated{1, limit_status_entries},
};

// clang-format off
inline constexpr EnumText device_family_status_entries[] = {
    {8, u"More device family status available"},
};
// clang-format on
inline constexpr Variable VarAttrs_device_family_status{
    Classes{LOCAL},
    Enumerated{1, device_family_status_entries},
};

// clang-format off
inline constexpr EnumText analog_channel_flags_entries[] = {
    {0, u"Analog Input Channel"},
    {1, u"Analog Output Channel"},
};
// clang-format on
inline constexpr Variable VarAttrs_analog_channel_flags{
    Classes{LOCAL},
    Enumerated{1, analog_channel_flags_entries},
};

}  // namespace zeb::dd
