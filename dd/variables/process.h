// The analog output of the primary variable, the dynamic values PV to QV, and the
// variables behind the members of device variable 0. The `_var0` twins of the analog
// output variables are built as the variables without the suffix, with the texts the
// device description shares between them.
#pragma once

#include "dd/variables/definitions.h"

namespace zeb::dd {

// clang-format off

// --- texts that the device description gives once for several variables ---

inline constexpr std::u16string_view loop_current_help =
    u"Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes.|fr|Valeur de sortie analogique- Valeur qui suit la repr?sentation num?rique dans les modes de fonctionnement normaux.|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen.|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.";
// One unit text is shared by both loop-current variables, so they show the same unit.
inline constexpr std::u16string_view loop_current_unit = u"mA|kt|.b.mA.e.";

// Each shared text holds several languages. The untagged first segment is English, and each
// further segment starts after a |fr|, |de| or |kt| tag. Keeping one copy means the variable and
// its _var0 twin cannot drift apart.
inline constexpr std::u16string_view percent_range_label = u"PV % rnge|fr|% ?chelle VP|de|PV % Me?spanne|kt|.b.PV %.e.rennzi";
inline constexpr std::u16string_view percent_range_help =
    u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in percent.|fr|Pourcentage d'?chelle- Variable qui, dans les modes de fonctionnement normaux, suit la repr?sentation num?rique sur l'?tendue de mesure d?finie par les valeurs haute et basse de l'?chelle. Cette variable est toujours exprim?e en pourcentage.|de|Prozent Me?spanne- Variable, die den dig. Wert darstellt mit Bezug zur Me?spanne, die durch Me?anfang und Me?ende bestimmt ist. F?r normale Betriebsbedinungen. Die Einheit ist immer Prozent.|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha tuneni pa-senntodesu.";
// The percent unit has a |kt| segment but no |fr| or |de| one.
inline constexpr std::u16string_view percent_range_unit = u"%|kt|%";

// Used by both transfer-function variables, whose labels differ.
inline constexpr std::u16string_view transfer_function_help =
    u"Transfer Function- Defines the transformation function that will be applied from the Field Device Variable to the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value representation.|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le pourcentage de l'?chelle. La fonction de transfert est sans effet sur la repr?sentation num?rique.|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldger?t zum analogen Ausgang und Prozentwert der Me?spanne. Die Uebertragungsfunktion beeinflu?t den digitalen Wert nicht.|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. koreha dezitaruti hyouziniha eikyousimasenn.";

// The alarm-type label has no tagged segments, unlike the range labels beside it.
inline constexpr std::u16string_view alarm_type_label = u"PV Alarm type";
inline constexpr std::u16string_view alarm_type_help =
    u"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects that the Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital Value representation may not be determinate.|fr|Type d'alarme de sortie analogique- D?finit la fa?on dont se comporte la sortie analogique quand l'instrument d?tecte qu'il n'est pas certain que la sortie analogique suive la variable d'instrument correspondante. NOTA- La repr?sentation num?rique peut ?tre ind?termin?e.|de|Analogausgang Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldger?t feststellt, da? der Analogausgang m?glicherweise nicht mehr in Uebereinstimmung mit der Variablen des Feldger?ts ist. ANMERKUNG- Der digitale Wert kann unbestimmt sein.|kt|.b.AO .e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga fwi-rudodebaisu bariaburuni tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - .e.dezitaruti hyouziniha eikyousimasenn.";

// Shared by upperRange_value and its _var0 twin.
inline constexpr std::u16string_view upper_range_label = u"PV URV|fr|VHE VP|de|PV Me?ende|kt|.b.PV URL.e.";
inline constexpr std::u16string_view upper_range_help =
    u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms associated with the Analog Value, and the alarms associated with the Digital Value representation are derived.|fr|Valeur haute ?chelle- Valeur extr?me par rapport ? laquelle la valeur analogique, le point 100% de l'?chelle et les alarmes correspondantes sont d?finis.|de|Me?ende- bestimmt den Endpunkt f?r das analoge Ausgangssignal und den 100% Punkt des entsprechenden Prozentbereiches. Zus?tzlich bestimmt das Me?ende einen Arbeits-Endpunkt von dem die Alarme f?r den Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt werden.|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto rennzino 100%ni soutousimasu.";

// Shared by lowerRange_value and its _var0 twin.
inline constexpr std::u16string_view lower_range_label = u"PV LRV|fr|VBE VP|de|PV Me?anfang|kt|.b.PV LRV.e.";
inline constexpr std::u16string_view lower_range_help =
    u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms associated with the Analog Value, and the alarms associated with the Digital Value representation are derived.|fr|Valeur basse ?chelle- Valeur extr?me par rapport ? laquelle la valeur analogique, le point 0% de l'?chelle et les alarmes correspondantes sont d?finis.|de|Me?anfang- bestimmt den Anfangspunkt f?r das analoge Ausgangssignal und den 0% Punkt des entsprechenden Prozentbereiches. Zus?tzlich bestimmt der Me?anfang einen Arbeits-Endpunkt von dem die Alarme f?r den Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt werden.|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto rennzino 0%ni soutousimasu.";

// The two choices of the alarm selection, without the table's help texts.
inline constexpr EnumText alarm_select_entries[] = {
    {0, u"Hi|fr|Haut|de|Hoch"},
    {1, u"Lo|fr|Bas|de|Tief"},
};

// --- the analog output of the primary variable ---

inline constexpr Variable VarAttrs_loop_current{
    Classes{ANALOG_OUTPUT, DYNAMIC},
    Label{u"PV Loop current"},
    Help{loop_current_help},
    Float{u"5.2f"},
    ConstantUnit{loop_current_unit},
};

// Percent of range is READ only and DYNAMIC, with a single display format: 37.5 shows as "37.500".
inline constexpr Variable VarAttrs_percentRange{
    Label{percent_range_label},
    Help{percent_range_help},
    Classes{CLASS_FLAG_2, DYNAMIC},
    Handling{READ},
    Float{u".3f"},
    ConstantUnit{percent_range_unit},
};

// CopiedEnumerated takes the texts of codes 0 and 1 only from the shared table named
// "transfer_function_code". A code outside that pair finds no text in this variable.
inline constexpr Variable VarAttrs_transfer_function{
    Label{u"PV Transfer function"},
    Help{transfer_function_help},
    Classes{CLASS_FLAG_2},
    Handling{READ},
    CopiedEnumerated{1, u"transfer_function_code", values<0, 1>},
};

// Each entry holds a code, a short text that repeats the code in parentheses, and a help text.
// Code 239 is the third choice, which alarm_select_entries does not list.
inline constexpr EnumText loop_alarm_code_entries[] = {
    {  0, u"Hi (0)",     u"High|fr|Haut|de|Hoch|kt|hai"},
    {  1, u"Lo (1)",     u"Low|fr|Bas|de|Tief|kt|ro-"},
    {239, u"Hold (239)", u"Hold Last Output Value|fr|Conserver la derni?re valeur de sortie|de|Letzt.Wert Ausg.gehalt|kt|saigono syuturyokutiwo ho-rudo"},
};
// Being READ and WRITE, this variable offers all three codes, 0, 1 and 239, for writing.
inline constexpr Variable VarAttrs_loop_alarm_code{
    Label{alarm_type_label},
    Help{alarm_type_help},
    Classes{ANALOG_OUTPUT},
    Handling{READ, WRITE},
    Enumerated{1, loop_alarm_code_entries},
};

// The one bit's text is the analog-output entry of analog_channel_flags.
inline constexpr Bit loop_flags_bits[] = {{1, u"", no_status_classes}};
// Only bit value 1 is listed, so any other set bit has no entry in this variable.
inline constexpr Variable VarAttrs_loop_flags{
    Label{u"Channel flags"},
    Help{u"Analog Channel Flags- Defines the characteristics of the Analog Channel."},
    Classes{ANALOG_OUTPUT},
    Handling{READ},
    BitEnumerated{1, loop_flags_bits, u"analog_channel_flags"},
};

// No Handling entry is given. Display uses ".3f" and edit uses "8.3f", a minimum width of 8, so
// 5.25 edits as "   5.250" with three leading spaces.
inline constexpr Variable VarAttrs_upperRange_value{
    Label{upper_range_label},
    Help{upper_range_help},
    Classes{CLASS_FLAG_2},
    Float{u".3f", u"8.3f"},
};

// Same formats as the upper value; -0.5 displays as "-0.500" and edits as "  -0.500", padded to 8
// characters.
inline constexpr Variable VarAttrs_lowerRange_value{
    Label{lower_range_label},
    Help{lower_range_help},
    Classes{CLASS_FLAG_2},
    Float{u".3f", u"8.3f"},
};

// --- the dynamic values ---

inline constexpr Variable VarAttrs_PV_Value{Label{u"PV"}, Classes{DYNAMIC}, Handling{READ}, Float{u".3f"}};
// PV to QV differ only in label; all four are DYNAMIC, READ and ".3f".
inline constexpr Variable VarAttrs_SV_Value{Label{u"SV"}, Classes{DYNAMIC}, Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_TV_Value{Label{u"TV"}, Classes{DYNAMIC}, Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_QV_Value{Label{u"QV"}, Classes{DYNAMIC}, Handling{READ}, Float{u".3f"}};

// --- device variable 0: value, classification and status ---

inline constexpr Variable VarAttrs_Value_var0{Label{u"PV"}, Classes{DYNAMIC}, Handling{READ}, Float{u".3f"}};

// The device's own unit texts, not those of units_code.
inline constexpr EnumText Units_var0_entries[] = {
    {45, u"m"},
    {48, u"cm"},
    {49, u"mm"},
    {57, u"%", u"Percent"},
};
// The codes are not consecutive: 45, 48, 49 and 57. Only 57 carries a help text, "Percent".
// Because the variable is READ and WRITE, only these four codes have texts to choose from.
inline constexpr Variable VarAttrs_Units_var0{
    Classes{CLASS_FLAG_8},
    Label{u"PV Unit"},
    Handling{READ, WRITE},
    Enumerated{1, Units_var0_entries},
};

// Only code 250 is copied from the shared family table, so any other family code has no text here.
inline constexpr Variable VarAttrs_Family_var0{
    Classes{CLASS_FLAG_8},
    Label{u"Level Dev fmly"},
    Help{u"Device Family- Indicates the family (i.e, pressure, temperature, flow, etc.) that the device variable belongs."},
    Handling{READ},
    CopiedEnumerated{1, u"device_variable_family_codes", values<250>},
};

// Only code 66 is copied from the shared classification table.
inline constexpr Variable VarAttrs_Classification_var0{
    Classes{CLASS_FLAG_8},
    Label{u"Level Class"},
    Help{u"Classification- Indicates the unit code expansion table used for a particular dynamic or device variable."},
    Handling{READ},
    CopiedEnumerated{1, u"device_variable_classification_codes", values<66>},
};

// Codes 0 to 3 are copied from "process_data_status". Like the limit status below, it is DYNAMIC
// and READ only.
inline constexpr Variable VarAttrs_PDQ_var0{
    Label{u"Level PDQ"},
    Help{u"Process Data Quality- Indicates the overall process data quality of the device variable value."},
    Classes{DYNAMIC},
    Handling{READ},
    CopiedEnumerated{1, u"process_data_status", values<0, 1, 2, 3>},
};

// Same shape as the quality variable above, using codes 0 to 3 of "limit_status".
inline constexpr Variable VarAttrs_LS_var0{
    Label{u"Level LS"},
    Help{u"Limit Status- Indicates whether the device variable is limited (i.e., not responding to a process)."},
    Classes{DYNAMIC},
    Handling{READ},
    CopiedEnumerated{1, u"limit_status", values<0, 1, 2, 3>},
};

// The one bit's text is entry 8 of device_family_status, an enumeration of its own.
inline constexpr Bit Status_var0_bits[] = {{8, u"", status_classes(13)}};
// Bit value 8 is the fourth bit, 2 to the power 3. Any other set bit has no entry here.
inline constexpr Variable VarAttrs_Status_var0{
    Label{u"Level Fmly stat"},
    Help{u"Device Family Status- Indicates additional status information on a device variable for a specific device family."},
    Classes{DYNAMIC},
    Handling{READ},
    BitEnumerated{1, Status_var0_bits, u"device_family_status"},
};

// The sensor limits and minimum span are read-only floats with no unit entry.
inline constexpr Variable VarAttrs_USL_var0{Classes{CLASS_FLAG_8}, Label{u"Level Upper Sensor Limit"}, Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_LSL_var0{Classes{CLASS_FLAG_8}, Label{u"Level Lower Sensor Limit"}, Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_MinimumSpan_var0{Classes{CLASS_FLAG_8}, Label{u"Level Minimum Span"}, Handling{READ}, Float{u".3f"}};

// --- device variable 0: damping, trim and simulation ---

inline constexpr Variable VarAttrs_DampingValue_var0{
    Classes{CLASS_FLAG_8},
    Label{u"PV Damping Value"},
    Help{u"Damping Value- Damping time constant applied to both the Digital Value representation and Analog Value of the respective Analog Output. The units of this variable are always in seconds. Pressure- Pressure of the process measured with respect to a reference pressure.|fr|Amortissement- Constante de temps d'amortissement appliqu?e ? la repr?sentation num?rique et ? la valeur analogique de la sortie analogique correspondante. Cette variable est toujours exprim?e en secondes. Pression- Pression du proc?d? mesur?e par rapport ? une pression de r?f?rence.|de|D?mpfungswert- D?mpfungszeit, die auf den digitalen Ausgangswert als auch auf den entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in Sekunden.Druck- Gemessener Proze?druck in Relation zu einem Bezugsdruck.|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru anarogutino  ryouhouni sayousimasu. tannihatuneni byoude arawasimasu."},
    Handling{READ, WRITE},
    Float{u".3f", u"8.3f"},
    ConstantUnit{u"s|kt|.b.s.e."},
};

// The update period counts in units of 1/32 ms.
inline constexpr Variable VarAttrs_UpdatePeriod_int_var0{
    Classes{CLASS_FLAG_8},
    Handling{READ},
    UnsignedInteger{.size = 4, .scaling = 0.00003125},
    ConstantUnit{u"s"},
};

// Three bytes hold values up to 16777215, which has eight digits. "7d" only sets a minimum width,
// so 42 shows as "     42" and 16777215 still prints in full.
inline constexpr Variable VarAttrs_SerialNumber_var0{
    Classes{CLASS_FLAG_8},
    Label{u"Level Sensor s/n"},
    Handling{READ},
    UnsignedInteger{.size = 3, .display = u"7d"},
};

// The trim points are read-only here, with no edit format.
inline constexpr Variable VarAttrs_LowerTrimPoint_var0{Classes{CLASS_FLAG_8}, Label{u"Level Lower trim"}, Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_UpperTrimPoint_var0{Classes{CLASS_FLAG_8}, Label{u"Level Upper trim"}, Handling{READ}, Float{u".3f"}};

// Only the supported trim points: no entry for 0.
inline constexpr Variable VarAttrs_TrimSupport_var0{
    Classes{CLASS_FLAG_8},
    Label{u"Level Trim support"},
    Handling{READ},
    CopiedEnumerated{1, u"trim_point_codes", values<1, 2, 3>},
};

// The four trim limits are separate reads; nothing in these entries checks that a minimum lies
// below its maximum.
inline constexpr Variable VarAttrs_MinimumLTP_var0{Classes{CLASS_FLAG_8}, Label{u"Level Min lower trim"}, Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_MaximumLTP_var0{Classes{CLASS_FLAG_8}, Label{u"Level Max lower trim"}, Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_MinimumUTP_var0{Classes{CLASS_FLAG_8}, Label{u"Level Min upper trim"}, Handling{READ}, Float{u".3f"}};
inline constexpr Variable VarAttrs_MaximumUTP_var0{Classes{CLASS_FLAG_8}, Label{u"Level Max upper trim"}, Handling{READ}, Float{u".3f"}};
// The minimum trim difference has the same read-only shape and no unit.
inline constexpr Variable VarAttrs_MinimumTrimDiff_var0{Classes{CLASS_FLAG_8}, Label{u"Level Min trim diff"}, Handling{READ}, Float{u".3f"}};

// Written alone, never read; its help is put empty.
inline constexpr Variable VarAttrs_Simulated_var0{
    Classes{CLASS_FLAG_8},
    Label{u"Simulate"},
    Help{u""},
    Handling{WRITE},
    CopiedEnumerated{1, u"write_device_variable_codes", values<0, 1>},
};

// --- device variable 0: the twins of the analog output variables ---

inline constexpr Variable VarAttrs_loop_current_var0{
    Classes{ANALOG_OUTPUT, DYNAMIC},
    Label{u"Loop current"},
    Help{loop_current_help},
    Float{u"5.2f"},
    ConstantUnit{loop_current_unit},
};

// Same attributes, in the same order, as VarAttrs_percentRange.
inline constexpr Variable VarAttrs_percentRange_var0{
    Label{percent_range_label},
    Help{percent_range_help},
    Classes{CLASS_FLAG_2, DYNAMIC},
    Handling{READ},
    Float{u".3f"},
    ConstantUnit{percent_range_unit},
};

// Same as VarAttrs_upperRange_value, again with no Handling entry.
inline constexpr Variable VarAttrs_upperRange_value_var0{
    Label{upper_range_label},
    Help{upper_range_help},
    Classes{CLASS_FLAG_2},
    Float{u".3f", u"8.3f"},
};

// Same as VarAttrs_lowerRange_value.
inline constexpr Variable VarAttrs_lowerRange_value_var0{
    Label{lower_range_label},
    Help{lower_range_help},
    Classes{CLASS_FLAG_2},
    Float{u".3f", u"8.3f"},
};

// Shares its label and help with VarAttrs_loop_alarm_code but lists only codes 0 and 1, so a value
// of 239 finds no text here. Attributes appear here in a different order than in neighbouring
// entries, which shows Variable accepts them in any order.
inline constexpr Variable VarAttrs_alarm_select_code_var0{
    Label{alarm_type_label},
    Classes{ANALOG_OUTPUT},
    Help{alarm_type_help},
    Handling{READ, WRITE},
    Enumerated{1, alarm_select_entries},
};

// This differs from VarAttrs_transfer_function only in its label, a short multi-language text
// instead of "PV Transfer function".
inline constexpr Variable VarAttrs_transfer_function_var0{
    Label{u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
    Help{transfer_function_help},
    Classes{CLASS_FLAG_2},
    Handling{READ},
    CopiedEnumerated{1, u"transfer_function_code", values<0, 1>},
};

// Identical in every attribute to VarAttrs_alarm_select_code_var0.
inline constexpr Variable VarAttrs_alarm_select_code{
    Label{alarm_type_label},
    Classes{ANALOG_OUTPUT},
    Help{alarm_type_help},
    Handling{READ, WRITE},
    Enumerated{1, alarm_select_entries},
};

// clang-format on

}  // namespace zeb::dd
