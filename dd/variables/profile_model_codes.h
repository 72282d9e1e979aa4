// Code tables of device profiles, special device types and four manufacturers' model codes.
// Only device_profile_codes lends its texts (to device_profile_H7).
// Each table: value, description, help (none where the entry has no help).
#pragma once

#include "dd/variables/reserved_codes.h"

namespace zeb::dd {

// clang-format off
inline constexpr EnumText device_profile_codes_entries[] = {
    {  1, u"Process automation device"},
    {  2, u"Discrete device"},
    {  3, u"Hybrid:Process automation+discrete"},
    {  4, u"I/O System"},
    {129, u"WirelessHART Process automation device"},
    {130, u"WirelessHART Discrete device"},
    {131, u"WirelessHART Process automation+discrete"},
    {132, u"WirelessHART Gateway"},
    {140, u"WirelessHART Access point"},
    {141, u"WirelessHART Process adapter"},
    {142, u"WirelessHART Discrete adapter"},
    {144, u"WirelessHART enabled handheld/portable maintenance tool"},
};
// clang-format on
inline constexpr Variable VarAttrs_device_profile_codes{
    Classes{LOCAL},
    Enumerated{1, device_profile_codes_entries},
};

// clang-format off
inline constexpr EnumText unique_device_type_code_entries[] = {
    {  0, u"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e."},
    reserved_253,
    {254, u"Expansion|fr|Expansion|de|Expansion|kt|kakutyou"},
};
// clang-format on
inline constexpr Variable VarAttrs_unique_device_type_code{
    Enumerated{1, unique_device_type_code_entries},
    Classes{LOCAL},
};

// clang-format off
inline constexpr EnumText rosemount_model_code_entries[] = {
    {  1, u"3051|fr|3051 Pression|de|3051 Druck|kt|3051"},
    {  2, u"3044 Temp|fr|3044 Temp?rature|de|3044 Temperatur|kt|3044 .b.Temp.e."},
    {  3, u"1151|fr|1151 Pression|de|1151 Druck|kt|1151"},
    {  4, u"Magmeter|fr|D?bitm?tre ?lectrom|de|Magmeter|kt|magume-ta-"},
    {  5, u"2001|kt|2001"},
    {  6, u"3051C|fr|3051C Pression|de|3051C Druck|kt|3051.b.C.e."},
    { 11, u"3001L HTG|fr|3001L Transm HTG|de|3001L HTG MU|kt|3001.b.L HTG.e."},
    { 12, u"Mag HS|fr|D?b mag ht signal|de|Ho Signal Mag|kt|magu .b.HS.e."},
    { 13, u"3044C Temp|fr|3044C Temp?rature|de|3044C Temperatur|kt|3044.b.C Temp.e."},
    { 14, u"3001C HTG|fr|3001C Transm HTG|de|3001C HTG MU|kt|3001.b.C HTG.e."},
    { 15, u"3051C LP|fr|3051C Faible consom|de|3051C Low Power|kt|3051.b.C .e.ro-pawa-"},
    { 16, u"Vortex|fr|D?bitm?tre ? vortex|de|Vortex Durchflu?|kt|boruteltukusu"},
    { 17, u"3201 SAM|fr|3201 SAM|de|3201 SAM|kt|3201 .b.SAM.e."},
    { 18, u"1152|fr|1152 Pression|de|1152 Druck|kt|1152"},
    { 19, u"3202 SAM|fr|3202 SAM|de|3202 SAM|kt|3202 .b.SAM.e."},
    { 20, u"3001S HTG|fr|3001S Transm HTG|de|3001S HTG MU|kt|3001.b.S HTG.e."},
    { 21, u"3095FT|kt|3095.b.FT.e."},
    {130, u"3095MV|kt|3095.b.MV.e."},
    { 23, u"544 Temp|kt|544 .b.Temp.e."},
    { 24, u"644 Temp|kt|644 .b.Temp.e."},
    { 25, u"3144 Temp|kt|3144 .b.Temp.e."},
    { 26, u"3244 Temp|kt|3244 .b.Temp.e."},
    { 27, u"3700"},
    { 28, u"3750"},
    { 29, u"Tri-Loop"},
    { 30, u"3095C"},
    { 31, u"3095MM"},
    { 32, u"3701"},
    { 33, u"3300"},
    { 34, u"3702ASU"},
    { 35, u"2088 Smart"},
    { 36, u"ProBar"},
    { 37, u"Mass ProBar"},
    { 38, u"ProV"},
    { 39, u"2090 Smart"},
};
// clang-format on
inline constexpr Variable VarAttrs_rosemount_model_code{
    Enumerated{1, rosemount_model_code_entries},
    Classes{LOCAL},
};

// clang-format off
inline constexpr EnumText rosemount_analytical_model_code_entries[] = {
    { 6, u"2081 pH|fr|2081 pH|de|2081 pH|kt|2081 .b.pH.e."},
    { 7, u"2081 Cond|fr|2081 Conductivit?|de|2081 Leitf?higk.|kt|2081 doudennritu"},
    {10, u"2054 pH|fr|2054 pH|de|2054 pH|kt|2054 .b.pH.e."},
    {11, u"2054 Cond|fr|2054 Conductivit?|de|2054 Leitf?higk.|kt|2054 doudennritu"},
    {20, u"3081pH|kt|3081.b.pH.e."},
    {21, u"3081C|kt|3081.b.C.e."},
    {80, u"54pH/ORP|kt|54.b.pH/ORP.e."},
    {81, u"54eC"},
};
// clang-format on
inline constexpr Variable VarAttrs_rosemount_analytical_model_code{
    Enumerated{1, rosemount_analytical_model_code_entries},
    Classes{LOCAL},
};

// clang-format off
inline constexpr EnumText kayray_model_code_entries[] = {
    { 8, u"4050|kt|4050"},
    { 9, u"3680 Dens|fr|3680 Masse vol|de|3680 Dichte|kt|3680 .b.Dens.e."},
    {15, u"3280 Steam qual|fr|3280 Qualit? vapeur|de|3280 Dampfqual.|kt|3280 .b.Steam qual.e."},
};
// clang-format on
inline constexpr Variable VarAttrs_kayray_model_code{
    Enumerated{1, kayray_model_code_entries},
    Classes{LOCAL},
};

// clang-format off
inline constexpr EnumText micro_motion_model_code_entries[] = {
    { 7, u"9712 Mass flo|fr|9712 D?bit massique|de|9712 Masseflu?|kt|9712 masu huro-"},
    {20, u"9720"},
    {21, u"9739 Mass flo|fr|9739 D?bit massique|de|9739 Masseflu?|kt|9739 masu huro-"},
    {30, u"9701"},
};
// clang-format on
inline constexpr Variable VarAttrs_micro_motion_model_code{
    Enumerated{1, micro_motion_model_code_entries},
    Classes{LOCAL},
};

}  // namespace zeb::dd
