// The device's identity and configuration variables: the numeric identity fields, the
// texts and the date, the enumerations whose entry texts are copied from code tables,
// the identity enumerations with an entry of their own, and the index variables that
// select a device variable. Each in the order in which its groups are written.
#pragma once

#include "dd/variables/definitions.h"

namespace zeb::dd {

// clang-format off

// Texts that two variables share.
inline constexpr std::u16string_view response_preambles_label = u"Num resp preams|fr|Nbre pr?amb req|de|Anz.Antw.Einl.|kt|puriannburusuu";
// Shared by VarAttrs_response_preambles_H7 and VarAttrs_response_preambles, so an edit here
// changes both variables. Each translation follows a "|fr|", "|de|" or "|kt|" marker after the
// English text.
inline constexpr std::u16string_view response_preambles_help = u"Number of Response Preambles- Number of Preambles to be sent in the response message from the Field Device to the Host.|fr|Nombre de pr?ambules de r?ponse- Nombre de pr?ambules dans la r?ponse transmise ? l'h?te par l'instrument.|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldger?t in Antwort auf die Anforderung vom Abfragemedium senden mu?.|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.";
// Shared by VarAttrs_manufacturer_id_H7 and VarAttrs_manufacturer_id, together with the help text
// on the next line.
inline constexpr std::u16string_view manufacturer_id_label = u"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-";
inline constexpr std::u16string_view manufacturer_id_help = u"Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that is responsible for the manufacture of this Field Device.|fr|Code d'identification de fabricant- D?signe un fabricant particulier. C'est g?n?ralement le nom de l'entreprise responsable de la fabrication de l'instrument.|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldger?tes. Ueblicherweise der Name der Firma, die das entsprechende Feldger?t herstellt.|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno sekininnsyawo meikakunisimasu.";
// Shared by VarAttrs_private_label_distributor and VarAttrs_private_label_distributor_H7, together
// with the help text on the next line.
inline constexpr std::u16string_view private_label_distributor_label = u"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-";
inline constexpr std::u16string_view private_label_distributor_help = u"Private Label Distributor- References the company that is responsible for the distribution of this Field Device to customers.|fr|Distributeur- R?f?rence de la soci?t? responsable de la distribution de l'instrument.|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig f?r das betreffende Feldger?t zust?ndig ist.|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno me-ka-meiwo yu-za-ni sirasemasu.";

// --- numeric identity and configuration ---

inline constexpr Variable VarAttrs_response_preambles_H7{
    Label{response_preambles_label},
    Help{response_preambles_help},
    Classes{CLASS_FLAG_7},
    Handling{READ},
    UnsignedInteger{.size = 1, .min = i2(5), .max = i2(20)},
};

// English-only texts, unlike the multilingual ones above. It is a one-byte unsigned value with no
// minimum or maximum given.
inline constexpr Variable VarAttrs_max_num_device_variables_H7{
    Label{u"Max dev vars"},
    Help{u"Maxium Number of Device Variables- This indicates the last Device Variable code that a host application should expect to be found in the field device (e.g., when identifying the Device Variables using Command 54)."},
    Classes{CLASS_FLAG_8},
    Handling{READ},
    UnsignedInteger{.size = 1},
};

// Two-byte counter. It is the only variable in this numeric section whose classes include DYNAMIC.
inline constexpr Variable VarAttrs_config_change_counter_H7{
    Label{u"Cfg chng count"},
    Help{u"Configuration Change Counter- This indicates the number of times the devices configuration or calibration has been changed by a host application or from a local operator interface."},
    Classes{CLASS_FLAG_8, DYNAMIC},
    Handling{READ},
    UnsignedInteger{.size = 2},
};

// Help comes before label and handling before classes, following the order rule in the file
// heading. Its range is 2 to 20, while VarAttrs_response_preambles_H7 allows 5 to 20.
inline constexpr Variable VarAttrs_request_preambles{
    Help{u"Number of Request Preambles- Number of Preambles required from the Host request by the Field Device.|fr|Nombre de pr?ambules de requ?te- Nombre de pr?ambules que l'instrument s'attend ? recevoir dans la requ?te de l'h?te.|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom Feldger?t.|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu."},
    Label{u"Num req preams|fr|Nbr pr?amb requis|de|Anz.ben.Einleit.|kt|puriannburusuu"},
    Handling{READ},
    Classes{CLASS_FLAG_7},
    UnsignedInteger{.size = 1, .min = i2(2), .max = i2(20)},
};

// Only a maximum, 253, is given and no minimum. VarAttrs_transmitter_revision and
// VarAttrs_software_revision use the same bound.
inline constexpr Variable VarAttrs_universal_revision{
    Help{u"Universal Revision- Revision of the Universal Device Description, that the Field Device conforms to.|fr|Indice universel- Indice de r?vision de la description d'appareil universelle de l'instrument.|de|Universal Revision- Revisionsstand der allgemeinen Ger?tebeschreibung, der das Feldger?t entspricht.|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru yuniba-saru debaisu dhisukuripusyonnno rebizyonndesu."},
    Label{u"Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn"},
    Handling{READ},
    Classes{CLASS_FLAG_7},
    UnsignedInteger{.size = 1, .max = i2(253)},
};

// Same groups and bound as VarAttrs_universal_revision. Only the texts differ.
inline constexpr Variable VarAttrs_transmitter_revision{
    Help{u"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device conforms to.|fr|Indice d'instrument- Indice de r?vision de la description d'appareil sp?cifique de l'instrument.|de|Felger?t Revision- Revisionsstand der Feldger?te- spezifischen Beschreibung, der das Feldger?t entspricht.|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo tekigousaseru fwi-rudodebaisu supesifwiltuku debaisu dhisukuripusyonnno rebizyonndesu."},
    Label{u"Fld dev rev|fr|Indice instrument|de|Feldger?te Rev.|kt|fwi-rudodebaisu rebizyonn"},
    Handling{READ},
    Classes{CLASS_FLAG_7},
    UnsignedInteger{.size = 1, .max = i2(253)},
};

// Same bound of 253 as the two revisions above, but with CLASS_FLAG_8 in place of CLASS_FLAG_7.
inline constexpr Variable VarAttrs_software_revision{
    Help{u"Field Device Software Revision- This revision corresponds to the software or firmware, that is embedded in the Field Device.|fr|Indice logiciel- Indice de r?vision du logiciel ou du micrologiciel interne ? l'instrument.|de|Software Revision Feldger?t- Revisionsstand der Software oder Firmware, die im Feldger?t vorhanden ist.|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha fwa-muwheano rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu."},
    Label{u"Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn"},
    Handling{READ},
    Classes{CLASS_FLAG_8},
    UnsignedInteger{.size = 1, .max = i2(253)},
};

// The only revision variable here with no bound: a one-byte unsigned value with any value left
// open.
inline constexpr Variable VarAttrs_hardware_revision{
    Help{u"Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device.|fr|Indice mat?riel- Indice de r?vision du module ?lectronique de l'instrument.|de|Hardware Revision- Revisionsstand der Elektronikbauteile des Feldger?tes.|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonndesu."},
    Label{u"Hardware rev|fr|Indice mat?riel|de|Hardware Rev.|kt|ha-dowhea rebizyonn"},
    Handling{READ},
    Classes{CLASS_FLAG_8},
    UnsignedInteger{.size = 1},
};

// Three-byte unsigned value with no bounds, read-only, carrying CLASS_FLAG_7.
inline constexpr Variable VarAttrs_device_id{
    Help{u"Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by the Host user.|fr|Code d'identification d'instrument- Associ? au code d'identification du fabricant et au type d'instrument, identifie de fa?on unique l'instrument. Cette variable ne peut donc pas ?tre modifi?e par l'utilisateur.|de|Ger?tebezeichnung- eindeutige Identifizierung des Feldger?tes in Kombination mit dem Herstellernamen und Ger?tetyp. Daher vom Anwender des Abfragemediums nicht ver?nderbar.|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno kumiawasede okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn."},
    Label{u"Dev id|fr|Id instrument|de|Ger?tebezeichnung|kt|debaisu .b.ID.e."},
    Handling{READ},
    Classes{CLASS_FLAG_7},
    UnsignedInteger{.size = 3},
};

// Writable only: READ stays cleared.
inline constexpr Variable VarAttrs_polling_address{
    Help{u"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1).|fr|Adresse- Adresse utilis?e par l'h?te pour identifier un instrument et modifiable par l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec courant constant.|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des Feldger?tes, vom Anwender ?nderbar: Betriebsart Multikommunikation f?r Analogausgang 1, und Analogausgang 1 auf Festwert.|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu."},
    Label{u"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu"},
    Handling{WRITE},
    Classes{CLASS_FLAG_7},
    UnsignedInteger{.size = 1, .max = i2(15)},
};

// The maximum does not fit 16 bits; the edit format goes over the default.
inline constexpr Variable VarAttrs_final_assembly_number{
    Help{u"Final Assembly Number- Number that is used for identification purposes, and is associated with the overall Field Device.|fr|Num?ro d'ensemble final- Num?ro d'identification associ? ? l'ensemble de l'instrument.|de|Werknummer- Nummer die eindeutig das komplette Feldger?t identifiziert.|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu."},
    Label{u"Final asmbly num|fr|Num?ro ens final|de|Werknummer|kt|seizoubanngou"},
    Classes{CLASS_FLAG_8},
    UnsignedInteger{.size = 3, .max = i4(16777215), .edit = u"8u"},
};

// The handling comes after the type here.
inline constexpr Variable VarAttrs_response_preambles{
    Help{response_preambles_help},
    Label{response_preambles_label},
    Classes{CLASS_FLAG_7},
    UnsignedInteger{.size = 1},
    Handling{READ, WRITE},
};

// --- texts and the date: no handling ---

inline constexpr Variable VarAttrs_tag{
    Help{u"Tag- Text that is associated with the Field Device installation. This text can be used by the user in any way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant drawing, or on a Control System. This variable is also used as a type of data link layer address handle.|fr|R?f?rence- Texte associ? ? l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il est recommand? de l'utiliser pour faire r?f?rence ? un plan d'installation ou ? un syst?me de r?gulation. Cette variable est ?galement utilis?e comme pointeur de type d'adresse au niveau de la couche liaison de donn?es.|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldger?tes. Die Verwendung ist frei. Eine empfohlene Verwendung ist die f?r die eindeutige Kennzeichnung als Instrumentkennzeichen f?r das Feldger?t: in Zeichnungen oder im Proze?leitsystem Diese Variable wird auch verwendet als Adresse zur Datenverkn?pfung.|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: purannto dumennmataha konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no adoresukannrinimo siyousiteimasu."},
    Label{u"Tag|fr|R?f?rence|de|Instr.kennzeichen|kt|tagu"},
    Classes{CLASS_FLAG_8},
    PackedAscii{8},
};

// Takes PackedAscii{32}, against 8 for VarAttrs_tag and 16 for VarAttrs_descriptor. None of these
// text variables has a handling group.
inline constexpr Variable VarAttrs_message{
    Help{u"Message- Text that is associated with the Field Device. This text can be used by the user in any way. There is no recommended use.|fr|Message- Texte associ? ? l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas d'utilisation particuli?re recommand?e.|de|Nachricht- freier Text gespeichert im Feldger?t. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|meltuse-zi - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn."},
    Label{u"Message|fr|Message|de|Nachricht|kt|meltuse-zi"},
    Classes{CLASS_FLAG_8},
    PackedAscii{32},
};

// Same group order and classes as VarAttrs_message. Only the texts and the size of 16 differ.
inline constexpr Variable VarAttrs_descriptor{
    Help{u"Descriptor- Text that is associated with the Field Device. This text can be used by the user in any way. There is no specific recommended use.|fr|Descripteur- Texte associ? ? l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas d'utilisation particuli?re recommand?e.|de|Beschreibung- freier Text gespeichert im Feldger?t. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn."},
    Label{u"Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu"},
    Classes{CLASS_FLAG_8},
    PackedAscii{16},
};

// A Date of size 3 with CLASS_FLAG_8 and no handling, in the same order as the text variables
// above it.
inline constexpr Variable VarAttrs_date{
    Help{u"Date- Gregorian calendar date that is stored in the Field Device. This date can be used by the user in any way. There is no specific recommended use.|fr|Date- Date du calendrier gr?gorien enregistr?e dans la m?moire de l'instrument. L'utilisateur peut se servir de cette date comme il l'entend. Il n'y a pas d'utilisation particuli?re recommand?e.|de|Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldger?t gespeichert werden. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|hiduke - fwi-rudodebaisuni guregoriann karennda- nohidukewo kirokudekimasu. konohidukeha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn."},
    Label{u"Date|fr|Date|de|Datum|kt|hiduke"},
    Classes{CLASS_FLAG_8},
    Date{3},
};

// Uses plain Ascii rather than PackedAscii, with size 32. Label comes before help and both are
// English only.
inline constexpr Variable VarAttrs_longTag{
    Label{u"Long tag"},
    Help{u"Long Tag- Functions exactly like Tag except the size is larger (max of 32 ISO Latin 1 characters)."},
    Classes{CLASS_FLAG_8},
    Ascii{32},
};

// --- enumerations whose entry texts come from a code table ---

inline constexpr Variable VarAttrs_device_profile_H7{
    Label{u"Device Profile"},
    Help{u""},
    Classes{CLASS_FLAG_8},
    Handling{READ},
    CopiedEnumerated{1, u"device_profile_codes", values<1, 2, 3, 4, 129, 130, 131, 132, 140, 141, 142, 144>},
};

// Allows 0 and 1, the two entries of loop_current_mode_codes in hart7_codes.h. It is classed
// ANALOG_OUTPUT and has no handling or CLASS_FLAG group.
inline constexpr Variable VarAttrs_loop_current_mode{
    Label{u"Loop current mode"},
    Help{u"Loop Current Mode- Indicates whether the loop current is active or fixed (i.e., the device is in multi-drop)"},
    Classes{ANALOG_OUTPUT},
    CopiedEnumerated{1, u"loop_current_mode_codes", values<0, 1>},
};

// Of the 0, 1, 2, 3 and 6 in physical_signaling_codes, only 0, 1 and 2 are listed, so those are
// the only entry texts this variable takes from the table.
inline constexpr Variable VarAttrs_physical_signaling_code{
    Help{u"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been implemented in the hardware that is responsible for the HART Communication port.|fr|Code de signalisation physique- Le code de signalisation physique d?crit le type de couche physique mis en oeuvre pour le port de communication HART.|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Ger?t vorgesehenen phys. Uebertragungsschicht f. HART Kommunikations- Anschlu?.|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono ha-dowheani taisite ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu."},
    Label{u"Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do"},
    Handling{READ},
    Classes{CLASS_FLAG_8},
    CopiedEnumerated{1, u"physical_signaling_codes", values<0, 1, 2>},
};

// The three bits have empty texts and no status classes. The burst_signalling_codes heading says
// flag_assignment lends its texts to other variables, and its values 1, 2 and 4 equal these masks.
inline constexpr Bit device_flags_bits[] = {
    {0x01, u"", no_status_classes},
    {0x02, u"", no_status_classes},
    {0x04, u"", no_status_classes},
};
// One byte of bits. The third argument of BitEnumerated names flag_assignment as the table beside
// the bits above.
inline constexpr Variable VarAttrs_device_flags{
    Help{u"Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer.|fr|Fanions d'instrument- D?crivent des particularit?s de l'instrument touchant ? la couche liaison de donn?es.|de|Ger?tekennzeichen- beschreibt spezielle Bauart des Feldger?tes, die die Daten?bertrag.schicht betrifft."},
    Label{u"Dev flags|fr|Fanions instrument|de|Ger?tekennzeichen|kt|debaisu sirusi"},
    Handling{READ},
    Classes{CLASS_FLAG_7},
    BitEnumerated{1, device_flags_bits, u"flag_assignment"},
};

// Allows 0, 1 and the four reserved codes 250 to 253, with entry texts copied from the
// write_protect_code table.
inline constexpr Variable VarAttrs_write_protect{
    Help{u"Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this is a mode that is controllable by the user, either via the Field Device hardware or the HART Protocol.|fr|Mode de protection en ?criture- Indique si des variables ou des commandes peuvent ?tre transmises ? l'instrument. Selon l'instrument, la protection en ?criture peut ?tre activ?e ou d?sactiv?e par l'utilisateur au niveau de l'?lectronique de l'instrument ou ? l'aide du protocole HART.|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldger?t keine Aenderung seiner Konfiguration, bzw. beschr?nkt die Durchf?hrung von Befehlen. Abh?ngig vom entsprechenden Feldger?t kann der Schreibschutz vom Anwender kontrolliert werden, entweder ?ber das Ger?t selbst bzw. HART Protokoll.|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta mataha debaisuha-dowheade kanntannni seltuteisurukotogadekimasu."},
    Label{u"Write protect|fr|Protect en ?crit|de|Schreibgesch?tzt|kt|kakikomikinnsi"},
    Handling{READ},
    Classes{CLASS_FLAG_8},
    CopiedEnumerated{1, u"write_protect_code", values<0, 1, 250, 251, 252, 253>},
};

// Of the manufacturers, those up to 74, then 100, 229 and the reserved codes.
inline constexpr LONG private_label_distributor_values[] = {
     1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
    61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 100, 229, 250, 251, 252, 253,
};
// Copies texts for 80 values: 1 to 74, then 100 and 229, then 250 to 253. A value is added or
// dropped in private_label_distributor_values, not here.
inline constexpr Variable VarAttrs_private_label_distributor{
    Help{private_label_distributor_help},
    Label{private_label_distributor_label},
    Handling{READ},
    Classes{CLASS_FLAG_8},
    CopiedEnumerated{1, u"company_identification_code", private_label_distributor_values},
};

// --- identity enumerations with an entry of their own ---

inline constexpr EnumText manufacturer_id_H7_entries[] = {{24937, u"ZOLT"}};
// One-byte-wide entries do not fit this value, so the size is 2. The type comes first here, before
// label, help and the remaining groups.
inline constexpr Variable VarAttrs_manufacturer_id_H7{
    Enumerated{2, manufacturer_id_H7_entries},
    Label{manufacturer_id_label},
    Help{manufacturer_id_help},
    Classes{CLASS_FLAG_7},
    Handling{READ},
};

// A single entry with value 151. The same value appears in manufacturer_id_entries with a
// different text.
inline constexpr EnumText private_label_distributor_H7_entries[] = {{151, u"Quelvarbine"}};
// Same label and help as VarAttrs_private_label_distributor, but with its own one-entry table
// instead of one copied from company_identification_code.
inline constexpr Variable VarAttrs_private_label_distributor_H7{
    Enumerated{2, private_label_distributor_H7_entries},
    Label{private_label_distributor_label},
    Help{private_label_distributor_help},
    Classes{CLASS_FLAG_8},
    Handling{READ},
};

// A single entry with value 151 and its own text, separate from
// private_label_distributor_H7_entries.
inline constexpr EnumText manufacturer_id_entries[] = {{151, u"Quelvardine"}};
// Shares its texts with VarAttrs_manufacturer_id_H7, but lists help first and the two-byte
// enumeration last, with a different one-entry table.
inline constexpr Variable VarAttrs_manufacturer_id{
    Help{manufacturer_id_help},
    Label{manufacturer_id_label},
    Handling{READ},
    Classes{CLASS_FLAG_7},
    Enumerated{2, manufacturer_id_entries},
};

// A single entry with value 38718, which needs the two-byte size used below.
inline constexpr EnumText device_type_entries[] = {{38718, u"Brenvistor M"}};
// Two-byte enumeration with one entry. Help comes first and the type last, like the other non-H7
// identity variables.
inline constexpr Variable VarAttrs_device_type{
    Help{u"Model- References the type of Field Device, usually an advertised model number, that is unique to a single manufacturer.|fr|Mod?le- D?signe le type d'instrument. C'est g?n?ralement une d?signation de mod?le propre ? un fabricant.|de|Ger?tetyp- Typ des Feldger?tes, ?blicherweise eine bekannte Typenbezeichnung, die von einem Hersteller allein verwendet wird.|kt|moderu - fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno syoukaini siyousimasu."},
    Label{u"Model|fr|Type d'instrument|de|Ger?tetyp|kt|moderu"},
    Handling{READ},
    Classes{CLASS_FLAG_7},
    Enumerated{2, device_type_entries},
};

// --- index variables: their allowed values are read from the array at every build ---

inline constexpr Variable VarAttrs_device_variable_code_1{Classes{LOCAL}, Index{u"transmitter_variables"}};
// Numbers 1 to 8 are identical: LOCAL, an index into transmitter_variables, and no label or help.
inline constexpr Variable VarAttrs_device_variable_code_2{Classes{LOCAL}, Index{u"transmitter_variables"}};
inline constexpr Variable VarAttrs_device_variable_code_3{Classes{LOCAL}, Index{u"transmitter_variables"}};
inline constexpr Variable VarAttrs_device_variable_code_4{Classes{LOCAL}, Index{u"transmitter_variables"}};
inline constexpr Variable VarAttrs_device_variable_code_5{Classes{LOCAL}, Index{u"transmitter_variables"}};
inline constexpr Variable VarAttrs_device_variable_code_6{Classes{LOCAL}, Index{u"transmitter_variables"}};
inline constexpr Variable VarAttrs_device_variable_code_7{Classes{LOCAL}, Index{u"transmitter_variables"}};
// The last of the eight. None of them has a handling, label or help group.
inline constexpr Variable VarAttrs_device_variable_code_8{Classes{LOCAL}, Index{u"transmitter_variables"}};

// The transmitter-variable codes put their class flags after the type.
inline constexpr Variable VarAttrs_transmitter_variable_code_1{
    Help{u"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La premi?re d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird."},
    Index{u"transmitter_variables"},
    Classes{LOCAL},
};

// Apart from its help text, transmitter_variable_code_2 matches transmitter_variable_code_1, with
// the index before the classes.
inline constexpr Variable VarAttrs_transmitter_variable_code_2{
    Help{u"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La deuxi?me d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird."},
    Index{u"transmitter_variables"},
    Classes{LOCAL},
};

// Same layout as the two transmitter-variable codes above. Only the ordinal in each translation
// changes.
inline constexpr Variable VarAttrs_transmitter_variable_code_3{
    Help{u"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La troisi?me d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird."},
    Index{u"transmitter_variables"},
    Classes{LOCAL},
};

// Fourth and last numbered transmitter-variable code, laid out like the three above.
inline constexpr Variable VarAttrs_transmitter_variable_code_4{
    Help{u"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La quatri?me d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird."},
    Index{u"transmitter_variables"},
    Classes{LOCAL},
};

// The dynamic-variable mappings: a change warns the user first.
inline constexpr Variable VarAttrs_primary_variable_code{
    Help{u"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Primary Variable dynamic variable.|fr|Index primaire de groupe de variables dynamiques- Index indiquant ? quelle variable dynamique d'instrument correspond la variable dynamique primaire.|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldger?tes eingetragen wurde als erste dynamische Variable."},
    Label{u"PV is|fr|VP est|de|PV ist|kt|.b.PV.e.ha"},
    Classes{CLASS_FLAG_7},
    Index{u"transmitter_variables"},
    EditAction{u"warning_message"},
};

// Same groups as VarAttrs_primary_variable_code, including the warning_message edit action, with
// texts for the second mapping.
inline constexpr Variable VarAttrs_secondary_variable_code{
    Help{u"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Secondary Variable dynamic variable.|fr|Index secondaire de groupe de variables dynamiques- Index indiquant ? quelle variable dynamique d'instrument correspond la variable dynamique secondaire.|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldger?tes eingetragen wurde als zweite dynamische Variable."},
    Label{u"SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha"},
    Classes{CLASS_FLAG_7},
    Index{u"transmitter_variables"},
    EditAction{u"warning_message"},
};

// Same groups as the primary and secondary codes, with texts for the third mapping.
inline constexpr Variable VarAttrs_tertiary_variable_code{
    Help{u"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Tertiary Variable dynamic variable.|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant ? quelle variable dynamique d'instrument correspond la variable dynamique tertiaire.|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldger?tes eingetragen wurde als dritte dynamische Variable."},
    Label{u"TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha"},
    Classes{CLASS_FLAG_7},
    Index{u"transmitter_variables"},
    EditAction{u"warning_message"},
};

// Same groups again, with texts for the fourth mapping. Its "|kt|" label starts with the digit 4.
inline constexpr Variable VarAttrs_fourth_variable_code{
    Help{u"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Fourth Variable dynamic variable.|fr|Index quatri?me de groupe de variables dynamiques- Index indiquant ? quelle variable dynamique d'instrument correspond la variable dynamique quatri?me.|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldger?tes eingetragen wurde als vierte dynamische Variable."},
    Label{u"4V is|fr|Var 4 est|de|4V ist|kt|4.b.V.e.ha"},
    Classes{CLASS_FLAG_7},
    Index{u"transmitter_variables"},
    EditAction{u"warning_message"},
};

// Unnumbered transmitter-variable code: LOCAL, an index into transmitter_variables, and only a
// help text with no label.
inline constexpr Variable VarAttrs_transmitter_variable_code{
    Help{u"Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is dynamic with respect to time, with no user input.|fr|Index de groupe de variables dynamiques- Index identifiant une variable d'instrument qui varie en fonction du temps sans intervention de l'utilisateur.|de|Index in Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldger?te Variablen, die ohne Zutun des Bedieners sich ?ndern kann."},
    Index{u"transmitter_variables"},
    Classes{LOCAL},
};

// The only index variable in this file that reads its allowed values from trimDeviceVariables
// rather than transmitter_variables.
inline constexpr Variable VarAttrs_device_variable_trim_code{
    Label{u"Variable to trim"},
    Help{u"Device Variable Trim Code- An index that identifies a Field Device Variable that supports the trim procedure."},
    Classes{LOCAL},
    Index{u"trimDeviceVariables"},
};

// clang-format on

}  // namespace zeb::dd
