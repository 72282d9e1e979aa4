// The identity and configuration variables as the host receives them through the
// variable dispatch: one variable of each shape call by call, the entries copied from
// code tables, the written entries, the index variables' allowed values and edit
// actions, and the end of a build at each failing operation.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/items.h"
#include "standin/methods.h"
#include "standin/presentation.h"
#include "standin/variables.h"
#include "tests/support.h"
#include "tests/variable_calls.h"

namespace zeb::testing {
namespace {

// The expected put_Label and put_Help arguments for one variable.
struct Texts {
    std::string label;  // "" where the variable has none
    std::string help;
};

// The labels and helps as the device description gives them, their language parts joined.
// clang-format off
const std::map<std::string, Texts> texts = {
    {"response_preambles_H7",
     {"Num resp preams|fr|Nbre pr?amb req|de|Anz.Antw.Einl.|kt|puriannburusuu",
      "Number of Response Preambles- Number of Preambles to be sent in the response message from the Field Device to the Host.|fr|Nombre de pr?ambules de r?ponse- Nombre de pr?ambules dans la r?ponse transmise ? l'h?te par l'instrument.|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldger?t in Antwort auf die Anforderung vom Abfragemedium senden mu?.|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu."}},
    {"config_change_counter_H7",
     {"Cfg chng count",
      "Configuration Change Counter- This indicates the number of times the devices configuration or calibration has been changed by a host application or from a local operator interface."}},
    {"request_preambles",
     {"Num req preams|fr|Nbr pr?amb requis|de|Anz.ben.Einleit.|kt|puriannburusuu",
      "Number of Request Preambles- Number of Preambles required from the Host request by the Field Device.|fr|Nombre de pr?ambules de requ?te- Nombre de pr?ambules que l'instrument s'attend ? recevoir dans la requ?te de l'h?te.|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom Feldger?t.|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu."}},
    {"polling_address",
     {"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu",
      "Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output 1).|fr|Adresse- Adresse utilis?e par l'h?te pour identifier un instrument et modifiable par l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec courant constant.|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des Feldger?tes, vom Anwender ?nderbar: Betriebsart Multikommunikation f?r Analogausgang 1, und Analogausgang 1 auf Festwert.|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu."}},
    {"final_assembly_number",
     {"Final asmbly num|fr|Num?ro ens final|de|Werknummer|kt|seizoubanngou",
      "Final Assembly Number- Number that is used for identification purposes, and is associated with the overall Field Device.|fr|Num?ro d'ensemble final- Num?ro d'identification associ? ? l'ensemble de l'instrument.|de|Werknummer- Nummer die eindeutig das komplette Feldger?t identifiziert.|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu."}},
    {"tag",
     {"Tag|fr|R?f?rence|de|Instr.kennzeichen|kt|tagu",
      "Tag- Text that is associated with the Field Device installation. This text can be used by the user in any way. A recommended use is as a unique label to a plant that correlates to a Field Device label: a plant drawing, or on a Control System. This variable is also used as a type of data link layer address handle.|fr|R?f?rence- Texte associ? ? l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il est recommand? de l'utiliser pour faire r?f?rence ? un plan d'installation ou ? un syst?me de r?gulation. Cette variable est ?galement utilis?e comme pointeur de type d'adresse au niveau de la couche liaison de donn?es.|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldger?tes. Die Verwendung ist frei. Eine empfohlene Verwendung ist die f?r die eindeutige Kennzeichnung als Instrumentkennzeichen f?r das Feldger?t: in Zeichnungen oder im Proze?leitsystem Diese Variable wird auch verwendet als Adresse zur Datenverkn?pfung.|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode yuiitunoraberuwo siyousimasu: purannto dumennmataha konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no adoresukannrinimo siyousiteimasu."}},
    {"longTag",
     {"Long tag",
      "Long Tag- Functions exactly like Tag except the size is larger (max of 32 ISO Latin 1 characters)."}},
    {"date",
     {"Date|fr|Date|de|Datum|kt|hiduke",
      "Date- Gregorian calendar date that is stored in the Field Device. This date can be used by the user in any way. There is no specific recommended use.|fr|Date- Date du calendrier gr?gorien enregistr?e dans la m?moire de l'instrument. L'utilisateur peut se servir de cette date comme il l'entend. Il n'y a pas d'utilisation particuli?re recommand?e.|de|Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldger?t gespeichert werden. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|hiduke - fwi-rudodebaisuni guregoriann karennda- nohidukewo kirokudekimasu. konohidukeha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn."}},
    {"loop_current_mode",
     {"Loop current mode",
      "Loop Current Mode- Indicates whether the loop current is active or fixed (i.e., the device is in multi-drop)"}},
    {"device_flags",
     {"Dev flags|fr|Fanions instrument|de|Ger?tekennzeichen|kt|debaisu sirusi",
      "Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer.|fr|Fanions d'instrument- D?crivent des particularit?s de l'instrument touchant ? la couche liaison de donn?es.|de|Ger?tekennzeichen- beschreibt spezielle Bauart des Feldger?tes, die die Daten?bertrag.schicht betrifft."}},
    {"write_protect",
     {"Write protect|fr|Protect en ?crit|de|Schreibgesch?tzt|kt|kakikomikinnsi",
      "Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this is a mode that is controllable by the user, either via the Field Device hardware or the HART Protocol.|fr|Mode de protection en ?criture- Indique si des variables ou des commandes peuvent ?tre transmises ? l'instrument. Selon l'instrument, la protection en ?criture peut ?tre activ?e ou d?sactiv?e par l'utilisateur au niveau de l'?lectronique de l'instrument ou ? l'aide du protocole HART.|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldger?t keine Aenderung seiner Konfiguration, bzw. beschr?nkt die Durchf?hrung von Befehlen. Abh?ngig vom entsprechenden Feldger?t kann der Schreibschutz vom Anwender kontrolliert werden, entweder ?ber das Ger?t selbst bzw. HART Protokoll.|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta mataha debaisuha-dowheade kanntannni seltuteisurukotogadekimasu."}},
    {"manufacturer_id_H7",
     {"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-",
      "Manufacturer Identification Code- References a specific manufacturer, which is usually a company name, that is responsible for the manufacture of this Field Device.|fr|Code d'identification de fabricant- D?signe un fabricant particulier. C'est g?n?ralement le nom de l'entreprise responsable de la fabrication de l'instrument.|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldger?tes. Ueblicherweise der Name der Firma, die das entsprechende Feldger?t herstellt.|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno sekininnsyawo meikakunisimasu."}},
    {"device_type",
     {"Model|fr|Type d'instrument|de|Ger?tetyp|kt|moderu",
      "Model- References the type of Field Device, usually an advertised model number, that is unique to a single manufacturer.|fr|Mod?le- D?signe le type d'instrument. C'est g?n?ralement une d?signation de mod?le propre ? un fabricant.|de|Ger?tetyp- Typ des Feldger?tes, ?blicherweise eine bekannte Typenbezeichnung, die von einem Hersteller allein verwendet wird.|kt|moderu - fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno syoukaini siyousimasu."}},
    {"transmitter_variable_code_1",
     {"",
      "Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La premi?re d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird."}},
    {"primary_variable_code",
     {"PV is|fr|VP est|de|PV ist|kt|.b.PV.e.ha",
      "Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Primary Variable dynamic variable.|fr|Index primaire de groupe de variables dynamiques- Index indiquant ? quelle variable dynamique d'instrument correspond la variable dynamique primaire.|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldger?tes eingetragen wurde als erste dynamische Variable."}},
    {"device_variable_trim_code",
     {"Variable to trim",
      "Device Variable Trim Code- An index that identifies a Field Device Variable that supports the trim procedure."}},
};
// clang-format on

Calls put_label(const std::string& name) { return {"IVarAttrs.put_Label(" + quoted(texts.at(name).label) + ")"}; }
// texts.at throws for names missing from the map, so each case that uses put_label or put_help
// must have an entry there.
Calls put_help(const std::string& name) { return {"IVarAttrs.put_Help(" + quoted(texts.at(name).help) + ")"}; }

// Order matters to the comparison: Kind 3 and the size come first, then the arithmetic defaults,
// then the extra calls. For example, unsigned_type(1, {min 5, max 20}) yields put_Kind(3),
// put_Size(1), the defaults, put_MinValue, put_MaxValue.
Calls unsigned_type(int size, std::initializer_list<std::string> after_defaults = {})
{
    return on_type({"IVarType.put_Kind(3)", "IVarType.put_Size(" + std::to_string(size) + ")"}) +
           arithmetic_defaults() + on_type(after_defaults);
}

// Used for texts and the date, which get kind and size only: tag is (8, 8), longTag (7, 32) and
// date (11, 3).
Calls sized_type(int kind, int size)
{
    return on_type(
        {"IVarType.put_Kind(" + std::to_string(kind) + ")", "IVarType.put_Size(" + std::to_string(size) + ")"});
}

// Texts copied from the table show as "*" here; their content is checked on the host.
Calls copied_type(const std::string& table, long highest, std::initializer_list<long> values)
{
    // Copied types open with enumeration_head(1, highest), while written ones use
    // enumeration_head(2, value). highest is the last value listed, for example 144 for
    // device_profile_H7.
    Calls calls = enumeration_head(1, highest);
    // One copied entry per value, in the order given, so the expected log also fixes the order in
    // which entries are added.
    for (long value : values) {
        calls = calls + copied_entry(table, value, "*");
    }
    return calls;
}

Calls written_type(long value, const std::string& description)
{
    // The single entry's value is also passed as the head's highest; for example, 24937 with
    // "ZOLT" for manufacturer_id_H7.
    return enumeration_head(2, value) + own_entry(value, description, "");
}

using Op = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, IVarAttrs**, IVarAttrs**);

// Asks the plug-in for the variable by name, with the host's own variable object.
HRESULT compute(Session& session, const std::string& name, Op op = &IDDDataModel::ComputeVarAttrs)
{
    // Obj is the object registered under the same name, so on success the result must be that same
    // object.
    auto obj = registered<IVarAttrs>(session, to_utf16(name));
    IVarAttrs* const passed = obj.get();
    const auto reply = request(session, op, bstr(to_utf16(name)).get(), obj);
    // The identity is checked only on success; a failed request may leave any result.
    EXPECT_TRUE(FAILED(reply.hr) || reply.result.get() == passed) << "the result is not the object passed";
    return reply.hr;
}

const standin::VarAttrs& variable_object(Session& session, const std::string& name)
{
    return registered_object<standin::VarAttrs>(session, to_utf16(name));
}

// The two arrays as their own builders fill them: elements of these indexes, each
// standing for the collection device_variable_0.
void hold_arrays(Session& session, std::initializer_list<SHORT> transmitter = {0},
                 std::initializer_list<SHORT> trim = {0})
{
    // For each array, hold_empty returns the array object, and hold_element adds one element per
    // index, in the order given. Duplicates and negative indexes go in as they stand.
    for (const auto& [array, indexes] :
         {std::pair{u"transmitter_variables", transmitter}, std::pair{u"trimDeviceVariables", trim}}) {
        auto& held = registered_object<standin::ArrayAttrs>(session, array).hold_empty();
        for (SHORT index : indexes) {
            held.hold_element(index, u"device_variable_0", ItemKind::COLLECTION);
        }
    }
}

// Both arrays hold one element of index 0, which is what index_calls(..., {0}) in the cases
// expects.
std::unique_ptr<Session> prepared_session()
{
    auto session = make_session();
    hold_arrays(*session);
    return session;
}

// One variable's name and the full sequence of host calls its build must make, in order.
struct Case {
    const char* name;
    Calls expected;
};

std::vector<Case> cases()
{
    // Three bits (masks 1, 2 and 4), each copying its text from flag_assignment. The description
    // is masked as "*" and status classes are put as nothing.
    const Calls copied_flag_bits =
        bit_calls(1, copy_text("flag_assignment", 1) + Calls{"IBitEnumEntry.put_Description(*)"},
                  {"IBitEnumEntry.putref_StatusClasses(nothing)"}) +
        bit_calls(2, copy_text("flag_assignment", 2) + Calls{"IBitEnumEntry.put_Description(*)"},
                  {"IBitEnumEntry.putref_StatusClasses(nothing)"}) +
        bit_calls(4, copy_text("flag_assignment", 4) + Calls{"IBitEnumEntry.put_Description(*)"},
                  {"IBitEnumEntry.putref_StatusClasses(nothing)"});
    // Cases are grouped by shape. Each expected sequence is a concatenation, so its order is the
    // order in which the host must see the calls.
    return {
        // label, help, class, handling, type; both limits
        {"response_preambles_H7",
         put_label("response_preambles_H7") + put_help("response_preambles_H7") + class_group({7}) +
             handling_group({1}) +
             unsigned_type(1, {"IVarType.put_MinValue(0, I2:5)", "IVarType.put_MaxValue(0, I2:20)"})},
        // two class flags, no limits
        {"config_change_counter_H7", put_label("config_change_counter_H7") + put_help("config_change_counter_H7") +
                                         class_group({8, 9}) + handling_group({1}) + unsigned_type(2)},
        // the common order
        {"request_preambles",
         put_help("request_preambles") + put_label("request_preambles") + handling_group({1}) + class_group({7}) +
             unsigned_type(1, {"IVarType.put_MinValue(0, I2:2)", "IVarType.put_MaxValue(0, I2:20)"})},
        // WRITE alone; a maximum without a minimum
        {"polling_address", put_help("polling_address") + put_label("polling_address") + handling_group({0}) +
                                class_group({7}) + unsigned_type(1, {"IVarType.put_MaxValue(0, I2:15)"})},
        // no handling; a 32-bit maximum, then the own edit format over the default
        {"final_assembly_number",
         put_help("final_assembly_number") + put_label("final_assembly_number") + class_group({8}) +
             unsigned_type(3, {"IVarType.put_MaxValue(0, I4:16777215)", "IVarType.put_EditFormat(\"8u\")"})},
        // the handling after the type, READ then WRITE; the texts of response_preambles_H7
        {"response_preambles", put_help("response_preambles_H7") + put_label("response_preambles_H7") +
                                   class_group({7}) + unsigned_type(1) + handling_group({1, 0})},
        // texts and the date: kind and size only
        {"tag", put_help("tag") + put_label("tag") + class_group({8}) + sized_type(8, 8)},
        {"longTag", put_label("longTag") + put_help("longTag") + class_group({8}) + sized_type(7, 32)},
        {"date", put_help("date") + put_label("date") + class_group({8}) + sized_type(11, 3)},
        // copied entries; the empty help is put
        {"device_profile_H7",
         Calls{"IVarAttrs.put_Label(\"Device Profile\")", "IVarAttrs.put_Help(\"\")"} + class_group({8}) +
             handling_group({1}) +
             copied_type("device_profile_codes", 144, {1, 2, 3, 4, 129, 130, 131, 132, 140, 141, 142, 144})},
        // copied entries without handling
        {"loop_current_mode", put_label("loop_current_mode") + put_help("loop_current_mode") + class_group({4}) +
                                  copied_type("loop_current_mode_codes", 1, {0, 1})},
        {"write_protect", put_help("write_protect") + put_label("write_protect") + handling_group({1}) +
                              class_group({8}) + copied_type("write_protect_code", 253, {0, 1, 250, 251, 252, 253})},
        // copied bits without status classes
        {"device_flags", put_help("device_flags") + put_label("device_flags") + handling_group({1}) + class_group({7}) +
                             bit_head(1, 4) + copied_flag_bits},
        // a written entry, the type first
        {"manufacturer_id_H7", written_type(24937, "ZOLT") + put_label("manufacturer_id_H7") +
                                   put_help("manufacturer_id_H7") + class_group({7}) + handling_group({1})},
        {"device_type", put_help("device_type") + put_label("device_type") + handling_group({1}) + class_group({7}) +
                            written_type(38718, "Brenvistor M")},
        // index variables
        {"device_variable_code_1", class_group({12}) + index_calls("transmitter_variables", {0})},
        {"transmitter_variable_code_1",
         put_help("transmitter_variable_code_1") + index_calls("transmitter_variables", {0}) + class_group({12})},
        {"primary_variable_code", put_help("primary_variable_code") + put_label("primary_variable_code") +
                                      class_group({7}) + index_calls("transmitter_variables", {0}) +
                                      warning_message_action},
        {"device_variable_trim_code", put_label("device_variable_trim_code") + put_help("device_variable_trim_code") +
                                          class_group({12}) + index_calls("trimDeviceVariables", {0})},
    };
}

// ComputeVarType answers as ComputeVarAttrs does; a second request repeats every call.
TEST(IdentityVariables, EachShapeMakesTheCallsOfItsOrder)
{
    // Each case runs through both entry points, each in a fresh prepared session, so the two never
    // share registered objects.
    for (const Case& c : cases()) {
        for (Op op : {&IDDDataModel::ComputeVarAttrs, &IDDDataModel::ComputeVarType}) {
            SCOPED_TRACE(std::string(c.name) + (op == &IDDDataModel::ComputeVarType ? " as type" : ""));
            auto session = prepared_session();
            // Two requests on the same session: the second must repeat every call of the first.
            // The log and snapshot are renewed before each, so the checks cover one request at a
            // time.
            for (int request = 0; request < 2; ++request) {
                session->host.clear_log();
                const auto before = session->host.snapshot();
                EXPECT_EQ(compute(*session, c.name, op), S_OK);
                // masked lets the "*" in the expected calls stand for whatever copied text the log
                // holds, so only the sequence and the other arguments are compared.
                EXPECT_EQ(masked(session->host.log_texts(), c.expected), c.expected);
                EXPECT_NO_LEAKS(session->host, before);
            }
        }
    }
}

// Inclusive range; from_to(1, 4) gives {1, 2, 3, 4}, and a first above last gives an empty vector.
std::vector<long> from_to(long first, long last)
{
    std::vector<long> out;
    for (long value = first; value <= last; ++value) {
        out.push_back(value);
    }
    return out;
}

// Appends b to a copy of a, so table values can be written as joined ranges.
std::vector<long> operator+(std::vector<long> a, const std::vector<long>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each entry (or bit) carries the description of the table's entry with its value, as
// the table holds it, and the empty help; the table is looked up once per entry.
TEST(IdentityVariables, CopiedEntriesTakeTheTablesDescriptionsAndAnEmptyHelp)
{
    // values lists, in the order of adding, the entries or bit masks each variable must get.
    // device_profile_H7 has 4+4+3+1 = 12 values, and private_label_distributor has 74+2+4 = 80.
    const struct {
        const char* name;
        const char* table;
        std::vector<long> values;
    } copying[] = {
        {"device_profile_H7", "device_profile_codes",
         from_to(1, 4) + from_to(129, 132) + from_to(140, 142) + std::vector<long>{144}},
        {"loop_current_mode", "loop_current_mode_codes", {0, 1}},
        {"physical_signaling_code", "physical_signaling_codes", {0, 1, 2}},
        {"device_flags", "flag_assignment", {1, 2, 4}},
        {"write_protect", "write_protect_code", {0, 1, 250, 251, 252, 253}},
        {"private_label_distributor", "company_identification_code",
         from_to(1, 74) + std::vector<long>{100, 229} + from_to(250, 253)},
    };
    for (const auto& c : copying) {
        SCOPED_TRACE(c.name);
        auto session = prepared_session();
        session->host.clear_log();
        ASSERT_EQ(compute(*session, c.name), S_OK);
        const Calls log = session->host.log_texts();
        // Each copied entry looks up the table variable exactly once, so the lookup count equals
        // the number of values, for example 12 for device_profile_H7.
        EXPECT_EQ(std::count(log.begin(), log.end(), "IKernel.GetVarAttrs(ItemRef(" + quoted(c.table) + ", 0))"),
                  static_cast<long>(c.values.size()));

        // Maps each table value to its description, with an absent description read as "".
        std::map<long, std::u16string> table;
        for (const auto& [value, entry] : variable_object(*session, c.table).type->entries) {
            table[value] = entry->description.value_or(u"");
        }
        const standin::VarType& type = *variable_object(*session, c.name).type;
        std::vector<long> added;
        // added records every value before the checks, so the order comparison at the end still
        // covers every entry. A failed ASSERT inside the lambda leaves only the lambda, not the
        // test.
        auto check = [&](long value, const auto& entry) {
            added.push_back(value);
            ASSERT_TRUE(table.contains(value)) << value;
            EXPECT_EQ(entry.description, table.at(value)) << value;
            EXPECT_EQ(entry.help, u"") << value;
        };
        // Entries and then bits both feed added, which must equal c.values in order.
        for (const auto& [value, entry] : type.entries) {
            check(value, *entry);
        }
        for (const auto& [mask, bit] : type.bits) {
            check(mask, *bit);
            // Copied bits carry no action, no class flags and no status classes.
            EXPECT_FALSE(bit->action || bit->class_flags || bit->status_classes) << mask;
        }
        EXPECT_EQ(added, c.values);
        // A missing highest counts as 0, so the sum equals whichever highest the type sets: 4 for
        // device_flags, 253 for write_protect.
        EXPECT_EQ(type.highest_enum_value.value_or(0) + type.highest_bit_mask.value_or(0), c.values.back());
    }
}

// The copy is made anew at every request: a changed table text shows at the next build.
TEST(IdentityVariables, ACopyTakesTheTablesTextOfTheMoment)
{
    // Builds once with the table as it stands, then changes the table and builds again.
    auto session = prepared_session();
    ASSERT_EQ(compute(*session, "write_protect"), S_OK);
    auto& table = registered_object<standin::VarAttrs>(*session, u"write_protect_code");
    // Confirms that entry 1 of the table has value 1 before its description is changed.
    ASSERT_EQ(table.type->entries[1].first, 1);
    table.type->entries[1].second->description = u"Locked";
    ASSERT_EQ(compute(*session, "write_protect"), S_OK);
    const auto& entries = variable_object(*session, "write_protect").type->entries;
    // Twelve entries, six from each build. entries[1] is value 1 from the first build and keeps
    // the old text; entries[7] (6+1) is value 1 from the second build and shows "Locked".
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[1].second->description, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.");
    EXPECT_EQ(entries[7].second->description, u"Locked");
}

// One entry of its own each, its value also the highest value; its help put as "".
TEST(IdentityVariables, WrittenEntriesHoldTheirOwnValueAndText)
{
    // Value 151 appears twice with different texts, so each variable must carry its own
    // description rather than one shared by value.
    const struct {
        const char* name;
        long value;
        const char16_t* description;
    } written[] = {
        {"manufacturer_id_H7", 24937, u"ZOLT"},
        {"private_label_distributor_H7", 151, u"Quelvarbine"},
        {"manufacturer_id", 151, u"Quelvardine"},
        {"device_type", 38718, u"Brenvistor M"},
    };
    // One session serves all four variables, so builds of different variables must not disturb one
    // another.
    auto session = prepared_session();
    for (const auto& w : written) {
        SCOPED_TRACE(w.name);
        ASSERT_EQ(compute(*session, w.name), S_OK);
        const standin::VarType& type = *variable_object(*session, w.name).type;
        // Written types have kind 4 and size 2.
        EXPECT_EQ(type.kind, 4);
        EXPECT_EQ(type.size, 2);
        EXPECT_EQ(type.highest_enum_value, w.value);
        ASSERT_EQ(type.entries.size(), 1u);
        EXPECT_EQ(type.entries[0].first, w.value);
        EXPECT_EQ(type.entries[0].second->value, w.value);
        EXPECT_EQ(type.entries[0].second->description, w.description);
        EXPECT_EQ(type.entries[0].second->help, u"");
    }
}

// Every index variable gets its array and one allowed value per element; only the four
// dynamic-variable codes get an edit action, and no index variable touches its handling.
TEST(IdentityVariables, IndexVariablesAllowTheIndexesOfTheirArray)
{
    // The array whose elements each variable must allow, and whether it must carry the
    // warning_message edit action.
    const struct {
        const char* name;
        const char16_t* array;
        bool warns;
    } indexes[] = {
        {"device_variable_code_1", u"transmitter_variables", false},
        {"device_variable_code_2", u"transmitter_variables", false},
        {"device_variable_code_3", u"transmitter_variables", false},
        {"device_variable_code_4", u"transmitter_variables", false},
        {"device_variable_code_5", u"transmitter_variables", false},
        {"device_variable_code_6", u"transmitter_variables", false},
        {"device_variable_code_7", u"transmitter_variables", false},
        {"device_variable_code_8", u"transmitter_variables", false},
        {"transmitter_variable_code_1", u"transmitter_variables", false},
        {"transmitter_variable_code_2", u"transmitter_variables", false},
        {"transmitter_variable_code_3", u"transmitter_variables", false},
        {"transmitter_variable_code_4", u"transmitter_variables", false},
        {"primary_variable_code", u"transmitter_variables", true},
        {"secondary_variable_code", u"transmitter_variables", true},
        {"tertiary_variable_code", u"transmitter_variables", true},
        {"fourth_variable_code", u"transmitter_variables", true},
        {"transmitter_variable_code", u"transmitter_variables", false},
        {"device_variable_trim_code", u"trimDeviceVariables", false},
    };
    // A plain session, because this test fills the arrays with its own index lists below.
    auto session = make_session();
    // Several elements, one index twice and one negative: kept as given, in element order.
    hold_arrays(*session, {0, 3, 3, -2}, {5, 0});
    for (const auto& x : indexes) {
        SCOPED_TRACE(x.name);
        // The comparison is done through u16string_view, so it compares text, not pointers.
        const std::vector<SHORT> expected = x.array == std::u16string_view(u"trimDeviceVariables")
                                                ? std::vector<SHORT>{5, 0}
                                                : std::vector<SHORT>{0, 3, 3, -2};
        // The second request must give the same list as the first, so allowed values are not
        // accumulated across builds.
        for (int request = 0; request < 2; ++request) {
            ASSERT_EQ(compute(*session, x.name), S_OK);
            const standin::VarAttrs& var = variable_object(*session, x.name);
            // Every index variable has kind 6 and size 1.
            EXPECT_EQ(var.type->kind, 6);
            EXPECT_EQ(var.type->size, 1);
            ASSERT_NE(var.type->index_array, nullptr);
            EXPECT_EQ(var.type->index_array->name(), x.array);
            std::vector<SHORT> allowed;
            for (const variant& value : var.type->index_values->values) {
                // Each allowed value must be a VT_I2 variant, read back through iVal.
                EXPECT_EQ(value.type(), VT_I2);
                allowed.push_back(value.get()->iVal);
            }
            EXPECT_EQ(allowed, expected) << "request " << request;
            // A default array of two empty optionals means neither handling flag was ever put.
            EXPECT_EQ(var.handling, (std::array<std::optional<bool>, 2>{})) << "handling touched";
            if (x.warns) {
                ASSERT_NE(var.edit_actions, nullptr);
                ASSERT_EQ(var.edit_actions->entries.size(), 1u);
                EXPECT_EQ(var.edit_actions->entries[0]->name, u"warning_message");
                EXPECT_EQ(var.edit_actions->entries[0]->kind, 4);
                // registered_object throws when no method of that name is registered.
                EXPECT_NO_THROW(registered_object<standin::MethodAttrs>(*session, u"warning_message"))
                    << "the method named is no registered method";
            } else {
                EXPECT_EQ(var.edit_actions, nullptr);
            }
        }
    }
}

// Counts the calls of a log that begin with `start`.
long count_of(const Calls& calls, const std::string& start)
{
    // Counts by prefix, so calls with any arguments are counted.
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(start); });
}

// A failure at any operation ends the build with that code; what was added before stays.
TEST(IdentityVariables, AFailureAtAnyOperationEndsTheBuildWithItsCode)
{
    // Runs before each failing attempt: init_all must succeed, then both arrays hold index 0.
    const auto prepare = [](Session& session) {
        EXPECT_EQ(session.init_all(), S_OK);
        hold_arrays(session);
    };
    // Every lookup of the copied texts fails in its turn; the entries added stay.
    const int copying = sweep_failures({
        .prepare = prepare,
        .run = [](Session& session) { return compute(session, "write_protect"); },
        .after =
            [](Session& session, int n) {
                // done_before lists the calls made before the failing operation n. The variable
                // must hold exactly as many entries as AddEnumEntry calls among them: entries
                // added before the failure stay, and none after.
                const Calls done = done_before(session, n);
                EXPECT_EQ(variable_object(session, "write_protect").type->entries.size(),
                          static_cast<std::size_t>(count_of(done, "IVarType.AddEnumEntry(")));
            },
        .renew = [](Session& session) { renew_item(session, u"write_protect", ItemKind::VARIABLE); },
    });
    // Every step of the index recipe and the edit-action list fails in its turn.
    const int indexing = sweep_failures({
        .prepare = prepare,
        .run = [](Session& session) { return compute(session, "primary_variable_code"); },
        .after =
            [](Session& session, int n) {
                const Calls done = done_before(session, n);
                const standin::VarAttrs& var = variable_object(session, "primary_variable_code");
                // A failure before the index list was set leaves index_values null, which counts
                // as zero held values.
                const std::size_t held = var.type->index_values == nullptr ? 0 : var.type->index_values->values.size();
                EXPECT_EQ(held, static_cast<std::size_t>(count_of(done, "IIndexValueList.Add(")));
                // Edit actions are present exactly when putref_EditActions was among the completed
                // calls.
                EXPECT_EQ(var.edit_actions != nullptr, count_of(done, "IVarAttrs.putref_EditActions(") == 1);
            },
        .renew = [](Session& session) { renew_item(session, u"primary_variable_code", ItemKind::VARIABLE); },
    });
    EXPECT_GT(copying, 6 * 20);  // six entries of some twenty operations each
    // The index build and its edit-action list must have swept more than 40 failing operations.
    EXPECT_GT(indexing, 40);
}

}  // namespace
}  // namespace zeb::testing
