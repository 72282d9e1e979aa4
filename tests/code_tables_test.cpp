// The code tables: each is built through ComputeVarAttrs and ComputeVarType with the
// calls of the code-table recipe, and ends with the entries its table lists.
#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "server/catalogue.h"
#include "standin/variables.h"
#include "tests/support.h"
#include "tests/variable_calls.h"

namespace zeb::testing {
namespace {

using Values = std::vector<long>;

// Every value from first to last, both ends included. The result is empty when first is above
// last.
Values from_to(long first, long last)
{
    Values out;
    for (long v = first; v <= last; ++v) {
        out.push_back(v);
    }
    return out;
}

// Concatenates the parts in the order given and keeps duplicates, so a table's values read as its
// ranges in sequence.
Values join(std::initializer_list<Values> parts)
{
    Values out;
    for (const Values& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// The reserved codes 250 to 253: the same text wherever they occur, with no help.
const std::map<long, std::string> reserved = {
    {250, "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai"},
    {251, "None|fr|N?ant|de|Kein|kt|nasi"},
    {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"},
    {253, "Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru"},
};
// The values 250, 251, 252 and 253, appended to the tables that carry the reserved codes.
const Values all_reserved = from_to(250, 253);

// One entry checked by value: its exact description and help and, where position is 0 or above,
// its index among the entries in the order they were added.
struct Spot {
    long value;
    std::string description;
    std::string help;
    int position = -1;  // where among the entries added, where the table says
};

// A table as its description gives it. `languages` counts the descriptions by the
// language parts they hold after the default one ("" for English only).
struct Table {
    const char* name;
    // True where the class flag group comes before the type calls, false where it follows the last
    // entry.
    bool class_first;
    // The value given to put_HighestEnumValue.
    long highest;
    Values values;  // in the order added; in ascending order where `order` is given
    // How many entries have a non-empty help.
    int with_help;
    // Maps each language signature, as languages_of gives it, to the number of descriptions that
    // have it. For example, {all_four, 2} means two descriptions hold fr, de and kt parts.
    std::map<std::string, int> languages;
    // Entries whose texts are checked one by one.
    std::vector<Spot> spots;
    Values order{};  // values added in this order, where the table is not in `values` order
    // The size given to put_Size. Of the tables below, only company_identification_code_H7 gives
    // 2.
    int size = 1;
};

// The signature of a description with all three language parts, in the order languages_of builds
// it.
const std::string all_four = "fr de kt";

// clang-format off
const Table tables[] = {
    {"device_profile_codes", true, 144, join({from_to(1, 4), from_to(129, 132), from_to(140, 142), {144}}), 0, {{"", 12}},
     {{3, "Hybrid:Process automation+discrete", ""}, {144, "WirelessHART enabled handheld/portable maintenance tool", ""}}},
    {"unique_device_type_code", false, 254, {0, 253, 254}, 0, {{all_four, 2}, {"fr kt", 1}},
     {{0, "ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e.", ""}, {254, "Expansion|fr|Expansion|de|Expansion|kt|kakutyou", ""}}},
    {"rosemount_model_code", false, 130, join({from_to(1, 6), from_to(11, 21), {130}, from_to(23, 39)}), 0,
     {{all_four, 15}, {"kt", 7}, {"", 13}},
     {{16, "Vortex|fr|D?bitm?tre ? vortex|de|Vortex Durchflu?|kt|boruteltukusu", ""}, {130, "3095MV|kt|3095.b.MV.e.", ""},
      {39, "2090 Smart", ""}}},
    {"rosemount_analytical_model_code", false, 81, {6, 7, 10, 11, 20, 21, 80, 81}, 0, {{all_four, 4}, {"kt", 3}, {"", 1}},
     {{7, "2081 Cond|fr|2081 Conductivit?|de|2081 Leitf?higk.|kt|2081 doudennritu", ""}, {81, "54eC", ""}}},
    {"kayray_model_code", false, 15, {8, 9, 15}, 0, {{all_four, 2}, {"kt", 1}},
     {{15, "3280 Steam qual|fr|3280 Qualit? vapeur|de|3280 Dampfqual.|kt|3280 .b.Steam qual.e.", ""}}},
    {"micro_motion_model_code", false, 30, {7, 20, 21, 30}, 0, {{all_four, 2}, {"", 2}},
     {{21, "9739 Mass flo|fr|9739 D?bit massique|de|9739 Masseflu?|kt|9739 masu huro-", ""}}},
    {"transfer_function_code", false, 253, join({from_to(0, 5), from_to(231, 233), all_reserved}), 9,
     {{all_four, 10}, {"de kt", 2}, {"fr de", 1}},
     {{0, "Linear|fr|Lin?aire|de|Linear|kt|rinia", "Linear|fr|Lin?aire|kt|rinia"},
      {1, "Sq root|fr|Racine carr?e|de|Radiziert|kt|sukuwhea ru-to", "Square root|fr|Racine carr?e|de|Radiziert|kt|sukuwhea ru-to"},
      {5, "Square|fr|Carr?|de|Quadrat", "Square"}}},
    {"alarm_selection_code", false, 253, join({{0, 1, 239}, all_reserved}), 3, {{all_four, 5}, {"fr de", 2}},
     {{0, "Hi|fr|Haut|de|Hoch", "High|fr|Haut|de|Hoch|kt|hai"}}},
    {"write_protect_code", false, 253, join({{0, 1}, all_reserved}), 2, {{all_four, 6}},
     {{1, "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.", "Write Protected|fr|Prot?g? en ?criture|de|Schreibgesch?tzt|kt|kakikomikinnsi desu"}}},
    {"burst_mode_control_code", false, 253, join({{0, 1}, all_reserved}), 0, {{all_four, 6}},
     {{0, "Off|fr|Arr?t|de|Aus|kt|.b.Off.e.", ""}}},
    {"physical_signaling_codes", false, 6, {0, 1, 2, 3, 6}, 1, {{all_four, 4}, {"fr kt", 1}},
     {{2, "RS-485|fr|RS 485|kt|.b.RS-485.e.", ""},
      {3, "RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.", "Standards designation.|fr|D?signation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
      {6, "Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", ""}}},
    {"flag_assignment", false, 4, {1, 2, 4}, 1, {{all_four, 3}},
     {{2, "Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung ben?t.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto", ""}}},
    {"operating_mode_code", false, 253, join({{0}, all_reserved}), 0, {{all_four, 4}, {"fr kt", 1}},
     {{0, "Normal|fr|Normal|kt|no-maru", ""}}},
    {"analog_output_numbers_code", false, 4, from_to(1, 4), 4, {{all_four, 4}},
     {{4, "AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.", "Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"}}},
    {"loop_current_mode_codes", true, 1, {0, 1}, 0, {{"", 2}}, {{0, "Disabled", ""}}},
    {"write_device_variable_codes", true, 1, {0, 1}, 0, {{"", 2}}, {{1, "Fixed value", ""}}},
    {"device_variable_family_codes", true, 250, join({from_to(4, 14), {250}}), 0, {{"", 11}, {all_four, 1}},
     {{6, "Valve Actuator", ""}, {14, "Coriolis flow", ""}}},
    {"device_variable_classification_codes", true, 96, join({{0}, from_to(64, 96)}), 0, {{"de", 18}, {"fr de", 4}, {"", 12}},
     {{0, "Device variable not classified|de|Ger?tevariable nicht klassifiziert", ""}, {66, "Volumetric flow|de|Volumenfluss", ""},
      {80, "Frequency|fr|Fr?quence|de|Frequenz", ""}, {96, "Acceleration", ""}}},
    {"trim_point_codes", true, 3, from_to(0, 3), 0, {{"", 4}}, {{3, "Lower and Upper trim point supported", ""}}},
    {"capture_mode_codes", true, 2, from_to(0, 2), 0, {{"", 3}}, {{2, "Enabled - Capture from burst messages", ""}}},
    {"physical_layer_type_codes", true, 1, {0, 1}, 0, {{"", 2}}, {{0, "Asynchronous (FSK)", ""}}},
    {"lock_device_status_codes", true, 16, {1, 2, 4, 8, 16}, 0, {{"", 5}}, {{8, "Configuration cannot be changed", ""}}},
    {"process_data_status", true, 3, from_to(0, 3), 0, {{"", 4}}, {{2, "Manual / Fixed", ""}}},
    {"limit_status", true, 3, from_to(0, 3), 0, {{"", 4}}, {{3, "Constant", ""}}},
    {"device_family_status", true, 8, {8}, 0, {{"", 1}}, {{8, "More device family status available", ""}}},
    {"analog_channel_flags", true, 1, {0, 1}, 0, {{"", 2}}, {{1, "Analog Output Channel", ""}}},
    {"units_code", false, 253,
     join({from_to(1, 144), from_to(150, 153), {160}, from_to(162, 168), from_to(235, 239), all_reserved}), 160,
     {{all_four, 77}, {"de kt", 37}, {"kt", 28}, {"fr kt", 13}, {"fr de", 3}, {"", 7}},
     {{32, "degC|fr|°C|de|°C|kt|.b.degC.e.", "Degrees Celsius|fr|Degr?s Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu", 0},
      {1, "inH2O|fr|inH20|kt|.b.inH2O.e.",
       "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau ? 20°C (68°F)|de|Inch Wassers?ule bei 20°C (68°F)"
       "|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito", 4},
      {114, "in/s", "Inches per Second- Unit for speed.|fr|Pouces par seconde|de|Inch pro Sekunde"},
      {56, "uMho|fr|µS|de|uS|kt|.b.uMho.e.", "Microsiemens|fr|Microsiemens|de|Mikrosiemens|kt|maikurozi-mennsu"},
      {57, "%|kt|%", "Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
      {68, "N", "Newton- Unit of force."},
      {151, "ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", ""},
      {253, "Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", "", 164}},
     {14, 237, 238, 239, 15, 164, 165, 162}},
    {"company_identification_code", false, 253, join({from_to(1, 113), {229}, all_reserved}), 0,
     {{"", 32}, {"kt", 82}, {all_four, 4}},
     {{1, "1111", ""}, {5, "Elsag Bailey", ""}, {18, "Elsag Bailey", ""}, {22, "Elsag Bailey", ""},
      {29, "M-System Co.|kt|.b.M-.e.sisutemu", ""}, {63, "FOXBORO ECKARDT", ""}, {100, "Oval|kt|o-baru", ""},
      {105, "rittmeyer instrumentation", ""}, {108, "Bopp&Reuther Heinrichs", ""}, {229, "KVO", ""}}},
    {"company_identification_code_H7", false, 24937, {24937}, 0, {{"", 1}}, {{24937, "KVO", ""}}, {}, 2},
    {"material_code", false, 253, join({from_to(0, 28), from_to(30, 37), from_to(234, 237), {239}, all_reserved}), 42,
     {{all_four, 20}, {"de kt", 19}, {"kt", 3}, {"fr de", 1}, {"de", 1}, {"", 2}},
     {{0, "Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru", "Carbon Steel|de|Stahl|kt|ka-bonn suti-ru"},
      {27, "FEP|de|FEP|kt|.b.FEP.e.",
       "Perfluoraethylenpropylene.|fr|Poly(?thyl?ne/propyl?ne) perfluor?.|de|Perfluor?thylenpropylen."},
      {31, "4401|kt|4401",
       "4401- Material that may be referenced by Klinger compound No. C4401"
       "|fr|4401 Mat?riau pouvant ?tre r?f?renc? par Klinger compound No. C4401"
       "|de|4401 - Material, das durch Klinger compound No. C4401 referenziert werden darf"
       "|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"},
      {234, "PTFE/Hastelloy",
       "Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
      {236, "Hastelloy C/SST|fr|Hast-C276/inox|de|Hast-C276/Edelstahl", "Hastelloy C/Stainless Steel."},
      {237, "gold plated SST|de|Vergoldeter Edelstahl", "Gold Plated Stainless Steel"}}},
    // The status code tables: English texts but one, helps only in two tables.
    {"extended_device_status_codes", true, 4, {1, 2, 4}, 0, {{"", 3}},
     {{1, "Maintenance required", ""}, {2, "Device variable alert", ""}, {4, "Critical Power Failure", ""}}},
    {"standardized_status_0_codes", true, 64, {1, 2, 4, 8, 16, 32, 64}, 7, {{"", 7}},
     {{1, "Simulation active", "The device is in simulation mode and the level output is not representative of the process."},
      {2, "Non-Volatile memory failure", "The Non-Volatile memory check is invalid or maybe corrupt, or the battery of a battery-backed memory has failed."},
      {4, "Volatile memory error", "The RAM memory check is invalid or maybe corrupt"},
      {8, "Watchdog reset executed", "A watchdog reset has been performed"},
      {16, "Voltage conditions out of range", "A voltage condition is outside its allowable range"},
      {32, "Environmental conditions out of range", "An internal or environmental condition is beyond acceptable limits."},
      {64, "Electronic failure", "A hardware problem not related to the sensor has been detected."}}},
    {"standardized_status_1_codes", true, 1, {1}, 0, {{"fr de", 1}}, {{1, "Reserved|fr|r?serv?|de|reserviert", ""}}},
    {"standardized_status_2_codes", true, 2, {1, 2}, 0, {{"", 2}},
     {{1, "Subdevice list changed", ""}, {2, "Duplicate master detected", ""}}},
    {"standardized_status_3_codes", true, 8, {1, 4, 8}, 1, {{"", 3}},
     {{1, "Capacity Denied", "The device was unable to acquire the communication bandwidth required to support the Burst Messaging specified"},
      {4, "Bandwidth allocation pending", ""}, {8, "Block transfer pending", ""}}},
    {"analog_channel_saturated_codes", true, 8, {1, 2, 4, 8}, 0, {{"", 4}},
     {{1, "Secondary Analog Channel Saturated", ""}, {2, "Tertiary Analog Channel Saturated", ""},
      {4, "Quaternary Analog Channel Saturated", ""}, {8, "Quinary Analog Channel Saturated", ""}}},
    {"analog_channel_fixed_codes", true, 8, {1, 2, 4, 8}, 0, {{"", 4}},
     {{1, "Secondary Analog Channel Fixed", ""}, {2, "Tertiary Analog Channel Fixed", ""},
      {4, "Quaternary Analog Channel Fixed", ""}, {8, "Quinary Analog Channel Fixed", ""}}},
};
// clang-format on

// An entry with any value and texts, where the order of the values is checked apart.
const Calls any_entry = {"CoCreateInstance(EnumEntry, IEnumEntry)",
                         "IEnumEntry.put_Value(*)",
                         "IEnumEntry.put_Description(*)",
                         "IEnumEntry.put_Help(*)",
                         "IVarAttrs.get_Type()",
                         "IVarType.AddEnumEntry(*)"};

// The recipe: class flags cleared and LOCAL set, first or after the last entry; the
// kind, size and highest value; one entry per value in table order.
Calls expected_calls(const Table& table)
{
    // The type head comes first, with the table's size and highest value, then one entry per value
    // in values order. A table with an order gets entries whose values are wildcards too, because
    // expect_entries checks their order and their set apart. For transfer_function_code that is 13
    // entries, and its class group with flag 12 follows them because class_first is false.
    Calls entries = enumeration_head(table.size, table.highest);
    for (long value : table.values) {
        entries = entries + (table.order.empty() ? own_entry(value, "*", "*") : any_entry);
    }
    return table.class_first ? class_group({12}) + entries : entries + class_group({12});
}

// Lists which of "|fr|", "|de|" and "|kt|" the text holds, always in that order and
// space-separated. For example, "Hi|fr|Haut|de|Hoch" gives "fr de", and a text with no tag gives
// "".
std::string languages_of(const std::u16string& text)
{
    std::string parts;
    for (const char* tag : {"fr", "de", "kt"}) {
        // Appended, not concatenated: GCC 12 at -O3 reports a false -Wrestrict on the latter.
        std::u16string marker = u"|";
        marker.append(to_utf16(tag)).append(u"|");
        if (text.find(marker) != std::u16string::npos) {
            parts += parts.empty() ? tag : std::string(" ") + tag;
        }
    }
    return parts;
}

// The name must belong to a variable the session holds as a VarAttrs, as it does after compute or
// InitVariables.
standin::VarAttrs& variable_object(Session& session, const char* name)
{
    return *dynamic_cast<standin::VarAttrs*>(session.find(to_utf16(name)));
}

// Builds one variable by name through op, which is ComputeVarAttrs unless ComputeVarType is
// passed, and returns its HRESULT.
HRESULT compute(Session& session, const char* name,
                HRESULT (STDMETHODCALLTYPE IDDDataModel::*op)(IKernel*, IComponentModel*, BSTR*, IVarAttrs**,
                                                              IVarAttrs**) = &IDDDataModel::ComputeVarAttrs)
{
    return compute_variable(session, to_utf16(name), op);
}

void expect_entries(const standin::VarAttrs& var, const Table& table)
{
    const standin::VarType& type = *var.type;
    // Kind 4 is what the recipe passes to put_Kind for every table.
    EXPECT_EQ(type.kind, 4);
    EXPECT_EQ(type.size, table.size);
    EXPECT_EQ(type.highest_enum_value, table.highest);
    Values added;
    int with_help = 0;
    std::map<std::string, int> languages;
    // type.entries holds value and entry pairs in the order they were added. Each entry must carry
    // its own value and both texts, and a reserved value must hold its fixed text with no help.
    for (const auto& [value, entry] : type.entries) {
        added.push_back(value);
        EXPECT_EQ(entry->value, value);
        // ASSERT, because both texts are dereferenced just below.
        ASSERT_TRUE(entry->description && entry->help);
        with_help += entry->help->empty() ? 0 : 1;
        ++languages[languages_of(*entry->description)];
        if (reserved.contains(value)) {
            EXPECT_EQ(to_utf8(*entry->description), reserved.at(value)) << value;
            EXPECT_EQ(*entry->help, u"") << value;
        }
    }
    // Without an order, the values must match exactly, order included. With one, the values named
    // in order must appear in that order among those added, and all values, once sorted, must
    // match. For units_code this means 14 comes before 237, which comes before 238, and so on to
    // 162.
    if (table.order.empty()) {
        EXPECT_EQ(added, table.values);
    } else {
        Values in_order;
        std::copy_if(added.begin(), added.end(), std::back_inserter(in_order), [&](long value) {
            return std::find(table.order.begin(), table.order.end(), value) != table.order.end();
        });
        EXPECT_EQ(in_order, table.order);
        std::sort(added.begin(), added.end());
        EXPECT_EQ(added, table.values);
    }
    EXPECT_EQ(with_help, table.with_help);
    EXPECT_EQ(languages, table.languages);
    // Each spot is found by its value. A given position is its index in the order added, so value
    // 32 at position 0 means degC is the first entry added to units_code.
    for (const Spot& spot : table.spots) {
        auto found = std::find_if(type.entries.begin(), type.entries.end(),
                                  [&](const auto& entry) { return entry.first == spot.value; });
        ASSERT_NE(found, type.entries.end()) << spot.value;
        EXPECT_EQ(to_utf8(*found->second->description), spot.description) << spot.value;
        EXPECT_EQ(to_utf8(*found->second->help), spot.help) << spot.value;
        if (spot.position >= 0) {
            EXPECT_EQ(found - type.entries.begin(), spot.position) << spot.value;
        }
    }
}

TEST(CodeTables, EachIsBuiltWithTheRecipeAndHoldsItsTable)
{
    // A fresh session per table, so each build starts from an empty log and its own snapshot.
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        auto session = make_session();
        Host& host = session->host;
        host.clear_log();
        const auto before = host.snapshot();
        EXPECT_EQ(compute(*session, table.name), S_OK);
        // The logged calls must equal the expected ones once masked by them, which lets each "*"
        // stand for whatever was logged there.
        EXPECT_EQ(masked(host.log_texts(), expected_calls(table)), expected_calls(table));
        // The snapshot taken before the build is checked against the host after it for leaks.
        EXPECT_NO_LEAKS(host, before);

        const standin::VarAttrs& var = variable_object(*session, table.name);
        // Only flag 12 is set. Label, help, constant unit, edit actions and both handlings stay
        // unset.
        EXPECT_EQ(demo::to_json(var.class_flags), demo::json::array({12}));
        EXPECT_FALSE(var.label || var.help || var.constant_unit || var.edit_actions);
        EXPECT_FALSE(var.handling[0] || var.handling[1]);
        expect_entries(var, table);
    }
}

// Two tables call by call: one with its class group last and helps, one with it first.
TEST(CodeTables, WriteProtectAndDeviceFamilyStatusCallByCall)
{
    // write_protect_code in full: its three type calls, then six entries with their texts. The
    // class group comes last, where every flag from 0 to 12 is cleared before flag 12 is set.
    const Calls write_protect_code =
        on_type({"IVarType.put_Kind(4)", "IVarType.put_Size(1)", "IVarType.put_HighestEnumValue(253)"}) +
        own_entry(0, "No|fr|Non|de|Nein|kt|.b.No.e.",
                  "Not Write Protected|fr|Non prot?g? en ?criture|de|Nicht schreibgesch.|kt|kakikomikinnsini "
                  "naltuteimasenn") +
        own_entry(1, "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
                  "Write Protected|fr|Prot?g? en ?criture|de|Schreibgesch?tzt|kt|kakikomikinnsi desu") +
        own_entry(250, "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai", "") +
        own_entry(251, "None|fr|N?ant|de|Kein|kt|nasi", "") +
        own_entry(252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", "") +
        own_entry(253, "Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru", "") +
        Calls{"IVarAttrs.get_ClassFlags()",      "IClassFlags.put_Flag(0, False)",  "IClassFlags.put_Flag(1, False)",
              "IClassFlags.put_Flag(2, False)",  "IClassFlags.put_Flag(3, False)",  "IClassFlags.put_Flag(4, False)",
              "IClassFlags.put_Flag(5, False)",  "IClassFlags.put_Flag(6, False)",  "IClassFlags.put_Flag(7, False)",
              "IClassFlags.put_Flag(8, False)",  "IClassFlags.put_Flag(9, False)",  "IClassFlags.put_Flag(10, False)",
              "IClassFlags.put_Flag(11, False)", "IClassFlags.put_Flag(12, False)", "IVarAttrs.get_ClassFlags()",
              "IClassFlags.put_Flag(12, True)"};
    // device_family_status puts its class group first, and it fetches the type again through
    // get_Type before each type call and before AddEnumEntry.
    const Calls device_family_status =
        class_group({12}) + Calls{"IVarAttrs.get_Type()",
                                  "IVarType.put_Kind(4)",
                                  "IVarAttrs.get_Type()",
                                  "IVarType.put_Size(1)",
                                  "IVarAttrs.get_Type()",
                                  "IVarType.put_HighestEnumValue(8)",
                                  "CoCreateInstance(EnumEntry, IEnumEntry)",
                                  "IEnumEntry.put_Value(8)",
                                  "IEnumEntry.put_Description(\"More device family status available\")",
                                  "IEnumEntry.put_Help(\"\")",
                                  "IVarAttrs.get_Type()",
                                  "IVarType.AddEnumEntry(8, EnumEntry)"};
    for (const auto& [name, expected] : {std::pair{"write_protect_code", write_protect_code},
                                         std::pair{"device_family_status", device_family_status}}) {
        SCOPED_TRACE(name);
        auto session = make_session();
        session->host.clear_log();
        EXPECT_EQ(compute(*session, name), S_OK);
        // Compared without masking, so every call, argument and text must match.
        EXPECT_EQ(session->host.log_texts(), expected);
    }
}

// The plug-in keeps no state: ComputeVarType makes the same calls as ComputeVarAttrs, and
// a second build of the same object repeats every call, adding every entry again.
// (One session at a time: the host classes are registered for the latest host.)
TEST(CodeTables, ComputeVarTypeAnswersAsComputeVarAttrsAndRebuildsRepeatEveryCall)
{
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        Calls by_attrs;
        demo::json built;
        {
            auto session = make_session();
            session->host.clear_log();
            EXPECT_EQ(compute(*session, table.name), S_OK);
            by_attrs = session->host.log_texts();
            built = demo::to_json(variable_object(*session, table.name));

            session->host.clear_log();
            // A second build in the same session logs the same calls and appends every entry
            // again, so the count doubles: write_protect_code goes from 6 entries to 12.
            EXPECT_EQ(compute(*session, table.name), S_OK);
            EXPECT_EQ(session->host.log_texts(), by_attrs);
            EXPECT_EQ(variable_object(*session, table.name).type->entries.size(), 2 * table.values.size());
        }
        auto session = make_session();
        session->host.clear_log();
        // A fresh session built through ComputeVarType must log what ComputeVarAttrs logged and
        // give the same object as JSON.
        EXPECT_EQ(compute(*session, table.name, &IDDDataModel::ComputeVarType), S_OK);
        EXPECT_EQ(session->host.log_texts(), by_attrs);
        EXPECT_EQ(demo::to_json(variable_object(*session, table.name)), built);
    }
}

// Every code table of the system, built in one session; a table that is no variable fails.
std::vector<std::string> built_code_tables(Session& session)
{
    std::vector<std::string> built;
    for (const Table& table : tables) {
        // Each table name must be a catalogue variable. A name that is not is reported and left
        // out of the list returned.
        const auto* row = find_row(catalogue::variables(), bstr(to_utf16(table.name)).get());
        if (row == nullptr) {
            ADD_FAILURE() << table.name << " is no variable";
        } else {
            EXPECT_EQ(compute(session, table.name), S_OK) << table.name;
            built.push_back(table.name);
        }
    }
    return built;
}

// What is amiss in one text, or "": a default part, then at most one part each for
// "|fr|", "|de|" and "|kt|", in that order and none empty; no character beyond plain
// ASCII but "°" and "µ" (accented letters are written "?"); in a "|kt|" part every
// ".b." closed by an ".e." before the next.
std::string slip_in(std::u16string_view text)
{
    // An empty text counts as well formed, so an empty help passes.
    if (text.empty()) {
        return "";
    }
    // Each UTF-16 unit outside space to tilde is reported unless it is ° or µ. A tab, for example,
    // gives "character U+0009".
    for (char16_t c : text) {
        if ((c < 0x20 || c > 0x7e) && c != u'°' && c != u'µ') {
            char code[8];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            return std::string("character ") + code;
        }
    }
    std::vector<std::u16string_view> pieces;  // part, tag, part, tag, part ...
    // Splits at every "|" and keeps empty pieces, so "Hz|kt|.b.Hz.e." gives "Hz", "kt" and
    // ".b.Hz.e.". Parts sit at even indexes and tags at odd ones, so a well formed text has an odd
    // count.
    for (std::size_t at = 0;;) {
        const std::size_t bar = text.find(u'|', at);
        pieces.push_back(text.substr(at, bar == text.npos ? text.npos : bar - at));
        if (bar == text.npos) {
            break;
        }
        at = bar + 1;
    }
    // An even count means the last "|" has no part after it, as in "Hz|kt".
    if (pieces.size() % 2 == 0) {
        return "a '|' that opens no part";
    }
    // next only moves forward past each tag found, so each tag must come later in the order fr,
    // de, kt than the one before it. "Kelvin|de|Kelvin|fr|Kelvin" fails at fr, and a second kt
    // fails because no tag follows kt.
    const std::u16string_view tags[] = {u"fr", u"de", u"kt"};
    const std::u16string_view* next = std::begin(tags);
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        next = std::find(next, std::end(tags), pieces[i]);
        if (next == std::end(tags)) {
            return "tag |" + to_utf8(pieces[i]) + "| out of place";
        }
        ++next;
    }
    // Every part, the default one included, must be non-empty, so "|fr|Hz" and "Hz|fr||kt|herutu"
    // fail here.
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        if (pieces[i].empty()) {
            return "an empty part";
        }
    }
    // Because kt can only be the last tag, its part is the last piece, and runs are checked only
    // there.
    if (pieces.size() > 1 && pieces[pieces.size() - 2] == u"kt") {
        const std::u16string_view kt = pieces.back();
        bool open = false;
        // Walks the markers in text order and flips open at each one. A ".b." while open, or an
        // ".e." while closed, is a slip. The two finds are equal only when both miss, which ends
        // the walk. In ".b.Hz.e..e." the third marker, at 8, is an ".e." with no run open.
        for (std::size_t at = 0;;) {
            const std::size_t begin = kt.find(u".b.", at);
            const std::size_t end = kt.find(u".e.", at);
            if (begin == end) {
                break;  // neither follows
            }
            if ((begin < end) == open) {
                return open ? "\".b.\" inside a Latin run" : "\".e.\" closes no Latin run";
            }
            open = !open;
            // Resumes past the three characters of the marker just taken.
            at = std::min(begin, end) + 3;
        }
        if (open) {
            return "a Latin run not closed";
        }
    }
    return "";
}

TEST(CodeTables, SlipInFindsWhatTheDataMustNotHold)
{
    // The cases that must pass include the empty text, ° and µ, and a kt part with two runs.
    const struct {
        const char16_t* text;
        bool slip;
    } cases[] = {
        {u"", false},
        {u"Hz|kt|.b.Hz.e.", false},
        {u"degC|fr|°C|de|°C|kt|.b.degC.e.", false},
        {u"uMho|fr|µS", false},
        {u"x|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e.", false},
        {u"Spcl|fr|Spécial", true},
        {u"Kelvin|de|Kelvin|fr|Kelvin", true},
        {u"Hz|kt|a|kt|b", true},
        {u"Hz|en|Hz", true},
        {u"Hz|kt", true},
        {u"Hz|fr||kt|herutu", true},
        {u"|fr|Hz", true},
        {u"Hz|kt|.b.Hz", true},
        {u"Hz|kt|.b.Hz.e..e.", true},
        {u"Hz|kt|.b.H.b.z.e.", true},
        {u"Hz\t", true},
    };
    for (const auto& c : cases) {
        // Only whether slip_in reports something is checked, not which message it gives.
        EXPECT_EQ(!slip_in(c.text).empty(), c.slip) << to_utf8(c.text);
    }
}

// A slip of data entry anywhere in the code tables shows here: every text well formed,
// no value twice in a table, and the reserved codes with their own texts and no help.
TEST(CodeTables, NoTableHoldsADataEntrySlip)
{
    auto session = make_session();
    // All tables are built in one session, and each is checked as it stands after its build.
    for (const std::string& name : built_code_tables(*session)) {
        SCOPED_TRACE(name);
        // seen catches a value added twice to one table.
        std::set<long> seen;
        for (const auto& [value, entry] : variable_object(*session, name.c_str()).type->entries) {
            EXPECT_TRUE(seen.insert(value).second) << value << " twice";
            ASSERT_TRUE(entry->description && entry->help);
            EXPECT_EQ(slip_in(*entry->description), "") << value << ": " << to_utf8(*entry->description);
            EXPECT_EQ(slip_in(*entry->help), "") << value << ": " << to_utf8(*entry->help);
            if (reserved.contains(value)) {
                EXPECT_EQ(to_utf8(*entry->description), reserved.at(value)) << value;
                EXPECT_EQ(*entry->help, u"") << value;
            }
        }
    }
}

// The values the copying variables take from each code table, as their descriptions list them.
struct Copy {
    const char* variable;
    const char* table;
    // The values the variable copies. Each must be an entry of the table.
    Values values;
};
// For example, private_label_distributor copies 1 to 74, 100, 229 and the reserved codes, all
// within the 1 to 113, 229 and 250 to 253 of company_identification_code.
const Copy copies[] = {
    {"device_profile_H7", "device_profile_codes", join({from_to(1, 4), from_to(129, 132), from_to(140, 142), {144}})},
    {"loop_current_mode", "loop_current_mode_codes", {0, 1}},
    {"physical_signaling_code", "physical_signaling_codes", {0, 1, 2}},
    {"write_protect", "write_protect_code", join({{0, 1}, all_reserved})},
    {"private_label_distributor", "company_identification_code", join({from_to(1, 74), {100, 229}, all_reserved})},
    {"transfer_function", "transfer_function_code", {0, 1}},
    {"transfer_function_var0", "transfer_function_code", {0, 1}},
    {"Family_var0", "device_variable_family_codes", {250}},
    {"Classification_var0", "device_variable_classification_codes", {66}},
    {"PDQ_var0", "process_data_status", from_to(0, 3)},
    {"LS_var0", "limit_status", from_to(0, 3)},
    {"TrimSupport_var0", "trim_point_codes", from_to(1, 3)},
    {"Simulated_var0", "write_device_variable_codes", {0, 1}},
    {"extended_fld_device_status", "extended_device_status_codes", {1, 2, 4}},
    {"extended_fld_device_status_H7", "extended_device_status_codes", {1, 2, 4}},
    {"standardized_status_0", "standardized_status_0_codes", {1, 2, 4, 8, 16, 32, 64}},
    {"standardized_status_1", "standardized_status_1_codes", {1}},
    {"standardized_status_2", "standardized_status_2_codes", {1, 2}},
    {"standardized_status_3", "standardized_status_3_codes", {1, 4, 8}},
    {"analog_channel_saturated1", "analog_channel_saturated_codes", {1, 2, 4, 8}},
    {"analog_channel_fixed1", "analog_channel_fixed_codes", {1, 2, 4, 8}},
    {"device_flags", "flag_assignment", {1, 2, 4}},
    {"loop_flags", "analog_channel_flags", {1}},
    {"Status_var0", "device_family_status", {8}},
};

// A variable that copies its entry texts finds every value it asks for in its table.
TEST(CodeTables, EveryCopiedValueIsInItsTable)
{
    auto session = make_session();
    const std::vector<std::string> built = built_code_tables(*session);
    for (const Copy& copy : copies) {
        SCOPED_TRACE(std::string(copy.variable) + " from " + copy.table);
        // The copying variable must also be in the catalogue. A table that was not built is
        // reported and skipped.
        EXPECT_NE(find_row(catalogue::variables(), bstr(to_utf16(copy.variable)).get()), nullptr);
        if (std::find(built.begin(), built.end(), copy.table) == built.end()) {
            ADD_FAILURE() << "no code table";
            continue;
        }
        std::set<long> held;
        for (const auto& entry : variable_object(*session, copy.table).type->entries) {
            held.insert(entry.first);
        }
        for (long value : copy.values) {
            EXPECT_TRUE(held.contains(value)) << value;
        }
    }
}

// What stays after a failure: the entries added and the class flags put before it.
// Every flag starts True, so that a clearing shows.
void expect_what_stays(Session& session, const char* name, int failed_at)
{
    // The first failed_at - 1 logged calls are taken as done. The failing call, number failed_at,
    // is not.
    const Calls log = session.host.log_texts();
    const Calls done(log.begin(), log.begin() + (failed_at - 1));
    // Flags 0 to 12 start True, as renew leaves them, and each put_Flag done is replayed over
    // them, so "IClassFlags.put_Flag(3, False)" clears flag 3. %5[a-zA-Z] reads at most five
    // letters, enough for "False", into a six-byte buffer.
    std::array<bool, 13> flags;
    flags.fill(true);
    std::size_t added = 0;
    for (const std::string& call : done) {
        int index = 0;
        char value[6] = {};
        if (std::sscanf(call.c_str(), "IClassFlags.put_Flag(%d, %5[a-zA-Z])", &index, value) == 2) {
            flags[static_cast<std::size_t>(index)] = std::string(value) == "True";
        }
        // Each AddEnumEntry done is one entry the object must still hold.
        added += call.starts_with("IVarType.AddEnumEntry(") ? 1 : 0;
    }
    const standin::VarAttrs& var = variable_object(session, name);
    EXPECT_EQ(var.class_flags.flags, flags);
    EXPECT_EQ(var.type->entries.size(), added);
}

TEST(CodeTables, AFailureAtAnyOperationEndsTheBuildWithItsCode)
{
    for (const char* name : {"write_protect_code", "device_family_status"}) {
        SCOPED_TRACE(name);
        // sweep_failures is told how to prepare, run, check and renew the session. after receives
        // n, the number of the failing operation, which expect_what_stays takes as failed_at.
        const int operations = sweep_failures({
            .prepare = [](Session& session) { EXPECT_EQ(session.init(&IDDDataModel::InitVariables), S_OK); },
            .run = [name](Session& session) { return compute(session, name); },
            .after = [name](Session& session, int n) { expect_what_stays(session, name, n); },
            .renew =
                [name](Session& session) {
                    // The item is made afresh, and every flag of both tables' objects is set True
                    // again. This restores the baseline expect_what_stays assumes, so any clearing
                    // in the next run shows.
                    renew_item(session, to_utf16(name), ItemKind::VARIABLE);
                    variable_object(session, "write_protect_code").class_flags.flags.fill(true);
                    variable_object(session, "device_family_status").class_flags.flags.fill(true);
                },
        });
        EXPECT_GT(operations, 0);
    }
}

}  // namespace
}  // namespace zeb::testing
