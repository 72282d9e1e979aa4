// The status vocabulary: the two status bytes that open every reply (response_code,
// device_status), the communication error summary, the status code tables, and the
// extended, standardized and analog-channel status bytes whose bit texts those tables
// lend at every build.
#pragma once

#include "dd/variables/definitions.h"

namespace zeb::dd {

// --- the reply status bytes ---

// clang-format off
inline constexpr EnumText response_code_entries[] = {
    {0, u"Success|fr|Succ?s|de|Erfolg|kt|seikou"},
};
// clang-format on
inline constexpr Variable VarAttrs_response_code{
    Help{u"Command Specific Response Code- Data that is returned in the Field Device response, that indicates the "
         u"relative success of the Command sent in the Host request. This information may relate to the Data of the "
         u"Host request or to the command itself.|fr|Code de r?ponse propre ? la commande- Information contenue dans "
         u"la r?ponse de l'instrument indiquant le succ?s relatif de la commande contenue dans la requ?te de l'h?te. "
         u"Cette information peut se rapporter aux donn?es de la requ?te de l'h?te ou ? la commande elle-m?me.|de|"
         u"Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldger?tes enthalten sind. Dies zeigt den "
         u"Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten k?nnen sich auf die Anforderung beziehen, "
         u"oder auf den Befehl selbst."},
    Classes{LOCAL, DIAGNOSTIC},
    Enumerated{1, response_code_entries},
};

// No bit 0x01, 0x04 or 0x80: the summary names only these five errors.
// clang-format off
inline constexpr Bit comm_status_bits[] = {
    {0x02, u"Buffer overflow|fr|D?bordement tampon|de|Puffer?berlauf|kt|baltufwa- o-ba-huro-",       status_classes(0, 9)},
    {0x08, u"Longitudinal parity error|fr|Erreur parit? longitudinale|de|L?ngsparit?tsfehler",        status_classes(0, 9)},
    {0x10, u"Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-",                            status_classes(0, 9)},
    {0x20, u"Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-",                   status_classes(0, 9)},
    {0x40, u"Vertical parity error|fr|Erreur parit? verticale|de|Vertikalparit?tsfehl",               status_classes(0, 9)},
};
// clang-format on
inline constexpr Variable VarAttrs_comm_status{
    Help{u"Communications Error Summary- The Field Device has detected the following error condition while "
         u"attempting to receive the Host request. Therefore the Command was not accepted, and the Host request caused "
         u"no change to occur in the Field Device.|fr|Compte rendu d'erreur de communication- L'instrument a d?tect? "
         u"l'erreur suivante en tentant de recevoir la requ?te de l'h?te. La commande n'a donc pas ?t? prise en compte "
         u"et la requ?te de l'h?te n'a eu aucun effet sur l'instrument.|de|Summe Kommunikationsfehler- Das Feldger?t "
         u"hat die folgenden Fehlerzust?nde festgestellt w?hrend des Versuchs die Anforderungen vom Abfragemedium zu "
         u"empfangen. Deshalb wurden die Befehle nicht durchgef?hrt und die Daten im Feldger?t blieben unver?ndert."
         u"|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna zyoutainotoki "
         u"era-ninarimasu. komanndowo uketorenaitoki, hosutono youkyuunitasi fwi-rudodebaisuga "
         u"hennkoudekinairibaaai."},
    Classes{CLASS_FLAG_7, DYNAMIC, DIAGNOSTIC},
    BitEnumerated{1, comm_status_bits},
};

// The process-limit bits carry a device-variable record, the loop-current bits an
// analog-output record (saturated: False, True; fixed: True, False).
// clang-format off
inline constexpr Bit device_status_bits_of_reply[] = {
    {0x01, u"Process applied to the primary variable is outside the operating limits of the field device|fr|Variable primaire hors limites|de|Proze? der Hauptvariablen ist au?erhalb des Arbeitsbereiches des Feldger?ts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
     output_class(DV, false, true)},
    {0x02, u"Process applied to the non-primary variable is outside the operating limits of the field device|fr|Variable non primaire hors lim.|de|Proze? der Nebenvariablen ist au?erhalb des Arbeitsbereiches des Feldger?ts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
     output_class(DV, false, true)},
    {0x04, u"Analog output 1 and its digital representation are outside the operating range limits, and not responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert sind au?erhalb Me?bereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn",
     output_class(AO, false, true)},
    {0x08, u"Analog output 1 and its digital representation are in fixed mode, and not responsive to input changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
     output_class(AO, true, false)},
    {0x10, u"Field device has more status available|fr|Il y a d'autres infos d'?tat|de|Feldger?t hat mehr Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
     status_classes(13)},
    {0x20, u"A reset or self test of the field device has occurred, or power has been removed and reapplied|fr|D?marrage initial|de|Feldger?t Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai",
     status_classes(5)},
    {0x40, u"A modification has been made to the configuration of the field device|fr|La configuration a chang?|de|Feldger?t Konfiguration wurde ver?ndert",
     status_classes(5, 15)},
    {0x80, u"Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement instr.|de|Fehlfunktion Feldger?t: Ger?tefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn",
     status_classes(13)},
};
// clang-format on
// The handling comes before the class here. The German label's fourth letter is the
// Cyrillic de (U+0434), as the device description stores it.
inline constexpr Variable VarAttrs_device_status{
    Label{u"Device status|de|Ger\u0434testatus"},
    Help{u"Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field Device "
         u"relating to: its hardware / the validity of a variable / its operating status / an internal process.|fr|"
         u"Etat d'instrument- Donn?es indiquant que l'instrument a d?tect?, ? son niveau, une ou plusieurs conditions "
         u"relatives ? son module ?lectronique / ? la validit? d'une variable / ? son ?tat de fonctionnement / ? un "
         u"processus interne.|de|Status Feldger?t- Daten die anzeigen, da? das Feldger?t Zustandsver?nderungen "
         u"festgestellt hat in Verbindung mit: seinen Bauteilen /die Zul?ssigkeit von Variablen /seiner Arbeitsweise "
         u"/ein interner Proze?.|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / "
         u"opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu."},
    Handling{READ},
    Classes{CLASS_FLAG_7, DYNAMIC, DIAGNOSTIC},
    BitEnumerated{1, device_status_bits_of_reply},
};

// --- the status code tables: texts only, read by value by the status bytes below ---

// clang-format off
inline constexpr EnumText extended_device_status_codes_entries[] = {
    {1, u"Maintenance required"},
    {2, u"Device variable alert"},
    {4, u"Critical Power Failure"},
};
// clang-format on
inline constexpr Variable VarAttrs_extended_device_status_codes{
    Classes{LOCAL},
    Enumerated{1, extended_device_status_codes_entries},
};

// No entry 128.
// clang-format off
inline constexpr EnumText standardized_status_0_codes_entries[] = {
    { 1, u"Simulation active",                     u"The device is in simulation mode and the level output is not representative of the process."},
    { 2, u"Non-Volatile memory failure",           u"The Non-Volatile memory check is invalid or maybe corrupt, or the battery of a battery-backed memory has failed."},
    { 4, u"Volatile memory error",                 u"The RAM memory check is invalid or maybe corrupt"},
    { 8, u"Watchdog reset executed",               u"A watchdog reset has been performed"},
    {16, u"Voltage conditions out of range",       u"A voltage condition is outside its allowable range"},
    {32, u"Environmental conditions out of range", u"An internal or environmental condition is beyond acceptable limits."},
    {64, u"Electronic failure",                    u"A hardware problem not related to the sensor has been detected."},
};
// clang-format on
inline constexpr Variable VarAttrs_standardized_status_0_codes{
    Classes{LOCAL},
    Enumerated{1, standardized_status_0_codes_entries},
};

// The one description is stored in three parts: the default, the French and the German.
// clang-format off
inline constexpr EnumText standardized_status_1_codes_entries[] = {
    {1, u"Reserved" u"|fr|r?serv?" u"|de|reserviert"},
};
// clang-format on
inline constexpr Variable VarAttrs_standardized_status_1_codes{
    Classes{LOCAL},
    Enumerated{1, standardized_status_1_codes_entries},
};

// clang-format off
inline constexpr EnumText standardized_status_2_codes_entries[] = {
    {1, u"Subdevice list changed"},
    {2, u"Duplicate master detected"},
};
// clang-format on
inline constexpr Variable VarAttrs_standardized_status_2_codes{
    Classes{LOCAL},
    Enumerated{1, standardized_status_2_codes_entries},
};

// No entry 2.
// clang-format off
inline constexpr EnumText standardized_status_3_codes_entries[] = {
    {1, u"Capacity Denied", u"The device was unable to acquire the communication bandwidth required to support the Burst Messaging specified"},
    {4, u"Bandwidth allocation pending"},
    {8, u"Block transfer pending"},
};
// clang-format on
inline constexpr Variable VarAttrs_standardized_status_3_codes{
    Classes{LOCAL},
    Enumerated{1, standardized_status_3_codes_entries},
};

// clang-format off
inline constexpr EnumText analog_channel_saturated_codes_entries[] = {
    {1, u"Secondary Analog Channel Saturated"},
    {2, u"Tertiary Analog Channel Saturated"},
    {4, u"Quaternary Analog Channel Saturated"},
    {8, u"Quinary Analog Channel Saturated"},
};
// clang-format on
inline constexpr Variable VarAttrs_analog_channel_saturated_codes{
    Classes{LOCAL},
    Enumerated{1, analog_channel_saturated_codes_entries},
};

// clang-format off
inline constexpr EnumText analog_channel_fixed_codes_entries[] = {
    {1, u"Secondary Analog Channel Fixed"},
    {2, u"Tertiary Analog Channel Fixed"},
    {4, u"Quaternary Analog Channel Fixed"},
    {8, u"Quinary Analog Channel Fixed"},
};
// clang-format on
inline constexpr Variable VarAttrs_analog_channel_fixed_codes{
    Classes{LOCAL},
    Enumerated{1, analog_channel_fixed_codes_entries},
};

// --- extended and standardized status: every bit's text from the code table of the
// same value, with its own status classes ---

// clang-format off
inline constexpr Bit extended_fld_device_status_bits[] = {
    {0x01, u"", status_classes(0)},
    {0x02, u"", status_classes(1)},
    {0x04, u"", status_classes(0)},
};
// clang-format on
inline constexpr Variable VarAttrs_extended_fld_device_status{
    Label{u"Ext dev status"},
    Help{u"Extended Field Device Status- This provides additional Device Status information"},
    Classes{CLASS_FLAG_7, DYNAMIC, DIAGNOSTIC},
    Handling{READ},
    BitEnumerated{1, extended_fld_device_status_bits, u"extended_device_status_codes"},
};
// The same variable under the name the HART 7 identity reply uses.
inline constexpr Variable VarAttrs_extended_fld_device_status_H7 = VarAttrs_extended_fld_device_status;

// No bit 0x80.
// clang-format off
inline constexpr Bit standardized_status_0_bits[] = {
    {0x01, u"", status_classes(3)},
    {0x02, u"", status_classes(0)},
    {0x04, u"", status_classes(0)},
    {0x08, u"", status_classes(0, 1)},
    {0x10, u"", status_classes(0)},
    {0x20, u"", status_classes(5)},
    {0x40, u"", status_classes(0)},
};
// clang-format on
inline constexpr Variable VarAttrs_standardized_status_0{
    Label{u"Device Diagnostic Status 0"},
    Help{u""},
    Classes{CLASS_FLAG_7, DYNAMIC, DIAGNOSTIC},
    Handling{READ},
    BitEnumerated{1, standardized_status_0_bits, u"standardized_status_0_codes"},
};

// Each bit value here matches an entry value in standardized_status_1_codes_entries: 0x01 pairs
// with entry 1, whose one description is "Reserved" with its French and German parts. The same
// pairing holds for every bit table in this group (extended 1, 2, 4; status 0 from 1 to 64, both
// without 128; status 2 with 1 and 2; status 3 with 1, 4 and 8, both without 2). So adding a bit
// here means adding an entry of the same value to the code table too. Bits 0x02 to 0x80 have no
// entry here at all.
inline constexpr Bit standardized_status_1_bits[] = {{0x01, u"", status_classes(5)}};
// Same shape as the other three standardized status variables: an own label, an empty help, the
// same three classes and READ handling. The code table is named by a string, which the compiler
// does not check against VarAttrs_standardized_status_1_codes. Renaming that variable without
// editing the string here leaves the two unlinked without any build error. The string is the
// variable name without its VarAttrs_ prefix, the pattern every BitEnumerated in this file
// follows.
inline constexpr Variable VarAttrs_standardized_status_1{
    Label{u"Device Diagnostic Status 1"},
    Help{u""},
    Classes{CLASS_FLAG_7, DYNAMIC, DIAGNOSTIC},
    Handling{READ},
    BitEnumerated{1, standardized_status_1_bits, u"standardized_status_1_codes"},
};

// clang-format off
inline constexpr Bit standardized_status_2_bits[] = {
    {0x01, u"", status_classes(2)},
    {0x02, u"", status_classes(5)},
};
// clang-format on
inline constexpr Variable VarAttrs_standardized_status_2{
    Label{u"I/O and Subdevice Status"},
    Help{u""},
    Classes{CLASS_FLAG_7, DYNAMIC, DIAGNOSTIC},
    Handling{READ},
    BitEnumerated{1, standardized_status_2_bits, u"standardized_status_2_codes"},
};

// No bit 0x02.
// clang-format off
inline constexpr Bit standardized_status_3_bits[] = {
    {0x01, u"", status_classes(4)},
    {0x04, u"", status_classes(5)},
    {0x08, u"", status_classes(5)},
};
// clang-format on
inline constexpr Variable VarAttrs_standardized_status_3{
    Label{u"WirelessHART Status"},
    Help{u""},
    Classes{CLASS_FLAG_7, DYNAMIC, DIAGNOSTIC},
    Handling{READ},
    BitEnumerated{1, standardized_status_3_bits, u"standardized_status_3_codes"},
};

// --- analog-channel status: the further analog outputs, one analog-output record a bit ---

// clang-format off
inline constexpr Bit analog_channel_saturated1_bits[] = {
    {0x01, u"", output_class(AO, false, true)},
    {0x02, u"", output_class(AO, false, true)},
    {0x04, u"", output_class(AO, false, true)},
    {0x08, u"", output_class(AO, false, true)},
};
// Mirrors analog_channel_saturated1_bits bit for bit: the same four values 0x01 to 0x08, each with
// an analog-output record, only with the two flags the other way round. Analog output 1's fixed
// state lives in device_status bit 0x08, so these bits cover the further outputs, read by value
// from analog_channel_fixed_codes. For example, a byte of 0x05 sets 0x01 and 0x04 and shows
// Secondary and Quaternary Analog Channel Fixed. The values 0x10 to 0x80 have no entry in either
// this table or the code table.
inline constexpr Bit analog_channel_fixed1_bits[] = {
    {0x01, u"", output_class(AO, true, false)},
    {0x02, u"", output_class(AO, true, false)},
    {0x04, u"", output_class(AO, true, false)},
    {0x08, u"", output_class(AO, true, false)},
};
// clang-format on

inline constexpr Variable VarAttrs_analog_channel_saturated1{
    Label{u"AO saturated|fr|Sortie ana satur?e|de|Analogausg.ges?tt|kt|.b.AO.e.ha hurikireteimasu"},
    Help{u"Field Device Specific Dynamic Variable Analog Output Saturated- Data that indicates which of the Analog "
         u"Outputs are, or are not, saturated. The analog and digital Analog Outputs for the Dynamic Variable are "
         u"beyond their limits and no longer represent the true applied process.|fr|Sortie analogique de variable "
         u"dynamique d'instrument satur?e- Information indiquant les sorties analogiques qui sont satur?es ou non. Les "
         u"sorties analogiques correspondant ? la variable dynamique sont hors limites et ne correspondent plus ? la "
         u"r?alit? du proc?d?.|de|Feldger?tespezifische dynamische Variable Analogausgang ges?ttigt- Daten, die "
         u"anzeigen welcher analoge Ausgange ges?ttigt, oder nicht ges?ttigt ist. Die analogen und digitalen "
         u"Analogausg?nge liegen au?erhalb der Grenzen und zeigen nicht den wahren Proze?zustand an."},
    Classes{CLASS_FLAG_8, DYNAMIC, DIAGNOSTIC},
    Handling{READ},
    BitEnumerated{1, analog_channel_saturated1_bits, u"analog_channel_saturated_codes"},
};

// Built like VarAttrs_analog_channel_saturated1 and unlike the other status bytes in this file:
// its classes open with CLASS_FLAG_8 where the rest use CLASS_FLAG_7, and it lists Classes before
// Handling as they do. The label carries a kt part, but the help stops after the German text, as
// the saturated variable's help does. The third BitEnumerated argument ties each bit to the
// fixed-channel code table by value. Keep it pointing at analog_channel_fixed_codes, not at the
// saturated table, whose entries have the same values but other texts.
inline constexpr Variable VarAttrs_analog_channel_fixed1{
    Label{u"AO fixed|fr|Sortie ana const|de|An.ausg.Festwert|kt|.b.AO.e.ha koteisareteimasu"},
    Help{u"Field Device Specific Dynamic Variable Analog Output Fixed- Data that indicates which of the Analog Outputs "
         u"are, or are not, Fixed. The analog and digital Analog Outputs for the Dynamic Variable are held at a "
         u"constant value (depending on the Mode of the Field Device). They will not respond to the applied "
         u"process.|fr|Sortie analogique de variable dynamique d'instrument constante- Information indiquant les "
         u"sorties analogiques qui sont constantes ou non. Les sorties analogiques correspondant ? la variable "
         u"dynamique sont maintenues ? une valeur constante (selon le mode de fonctionnement de l'instrument). Elles "
         u"ne r?agiront pas ? l'?volution du proc?d?.|de|Feldger?tespezifische dynamische Variable auf Festwert- "
         u"Daten, d. anzeigen welche an. Ausg?nge a. Festwert, bzw. nicht a. Festwert eingest. sind. Die an. und dig. "
         u"an. Ausg?nge f. die dyn. Variablen werden auf festem Wert gehalten (nach Betriebsart des Feldg.). Es "
         u"erfolgt keine Signal?nderg bei einer Proze??nderg."},
    Classes{CLASS_FLAG_8, DYNAMIC, DIAGNOSTIC},
    Handling{READ},
    BitEnumerated{1, analog_channel_fixed1_bits, u"analog_channel_fixed_codes"},
};

}  // namespace zeb::dd
