// The universal commands as the host receives them: numbers, operations, the items of
// every list in wire order, response codes with kinds and texts, the array-member
// items and their diagnostics.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "standin/format.h"
#include "tests/command_support.h"

namespace zeb::testing {
namespace {

using standin::ArrayAttrs;
using standin::CollectionAttrs;

// Adds nothing to CommandTest; the tests below use its session, build, command_object, lists, host
// and expect_ helpers, and a test may replace the session with a new one.
class UniversalCommandsTest : public CommandTest {};

// What the frame's dispatch relies on of each of the 18 commands.
TEST_F(UniversalCommandsTest, NumbersOperationsTransactionsAndCodeCounts)
{
    // One row per command: codes is how many response codes the command object holds, and members
    // is how many array-member items its build resolves, each counted by its own GetArrayAttrs
    // call on dynamic_variables.
    struct Case {
        const char16_t* name;
        LONG number;
        const char* operation;
        std::vector<LONG> transactions;
        std::size_t codes;
        std::size_t members;  // array-member items resolved while building
    };
    // Eighteen rows. Only read_pv and read_additional_device_status carry two transactions,
    // numbered 0 and 1, and the counts of codes run from 2 (read_loop_configuration) to 10
    // (write_long_tag).
    const Case cases[] = {
        {u"read_unique_identifier", 0, "READ", {0}, 3, 0},
        {u"read_pv", 1, "READ", {0, 1}, 4, 3},
        {u"read_pv_current_and_percent_range", 2, "READ", {0}, 4, 0},
        {u"read_dynamic_variables_and_pv_current", 3, "READ", {0}, 4, 3},
        {u"write_polling_address", 6, "WRITE", {0}, 6, 0},
        {u"read_loop_configuration", 7, "READ", {0}, 2, 0},
        {u"read_unique_identifier_with_tag", 11, "COMMAND", {0}, 4, 0},
        {u"read_message", 12, "READ", {0}, 3, 0},
        {u"read_tag_descriptor_date", 13, "READ", {0}, 3, 0},
        {u"read_pv_sensor_info", 14, "READ", {0}, 3, 4},
        {u"read_pv_output_info", 15, "READ", {0}, 3, 2},
        {u"read_final_assembly_number", 16, "READ", {0}, 3, 0},
        {u"write_message", 17, "WRITE", {0}, 5, 0},
        {u"write_tag_descriptor_date", 18, "WRITE", {0}, 5, 0},
        {u"write_final_assembly_number", 19, "WRITE", {0}, 5, 0},
        {u"read_long_tag", 20, "READ", {0}, 3, 0},
        {u"write_long_tag", 22, "WRITE", {0}, 10, 0},
        {u"read_additional_device_status", 48, "READ", {0, 1}, 6, 0},
    };
    // Done once before the loop, so that every build finds element 0 of dynamic_variables standing
    // for device_variable_0 and its member items resolve, as the empty-diagnostics check below
    // requires.
    hold_device_variable_0(*session);
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        // ASSERT stops the whole test at the first command whose build fails, so no later field is
        // read from a half-built object; the trace names the command.
        ASSERT_EQ(build(c.name), S_OK);
        // The JSON form gives number, operation, the transactions with their numbers and the
        // responseCodes with their help texts, each compared against the row.
        const auto json = demo::to_json(command_object(c.name));
        EXPECT_EQ(json["number"], c.number);
        EXPECT_EQ(json["operation"], c.operation);
        std::vector<LONG> numbers;
        for (const auto& transaction : json["transactions"]) {
            numbers.push_back(transaction["number"]);
        }
        EXPECT_EQ(numbers, c.transactions);
        // Only the count of codes is checked here; their values, kinds and texts are checked in
        // the tests further down, and every code's help must be empty.
        EXPECT_EQ(json["responseCodes"].size(), c.codes);
        for (const auto& code : json["responseCodes"]) {
            EXPECT_EQ(code["help"], "");
        }
        const auto log = host().log_texts();
        // Each member item finds its array through a new ItemRef, so the count equals the row's
        // members: read_pv_sensor_info resolves 4 members and makes 4 such calls.
        EXPECT_EQ(count(log, "IKernel.GetArrayAttrs(ItemRef(\"dynamic_variables\", 8))"), c.members);
        EXPECT_TRUE(host().diagnostics().empty());
        // A command with no member item must not call Kernel or ComponentModel at all, so its
        // build makes no host lookups and can post no diagnostics.
        if (c.members == 0) {  // no call on Kernel or ComponentModel at all
            EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& call) {
                return call.starts_with("IKernel.") || call.starts_with("IComponentModel.");
            }));
        }
    }
}

// The lists of each command, with every array member resolved to its variable.
TEST_F(UniversalCommandsTest, ItemsInWireOrder)
{
    // Lists holds the command's lists in wire order, a request list then a reply list for each
    // transaction: read_pv's two transactions give four lists, both of its requests empty.
    struct Case {
        const char16_t* name;
        Lists lists;
    };
    // Items appear as shown() renders them: constants by value ("254", "250"), masks appended as
    // "&0xF8", qualifiers as " INFO". Every member item appears as the variable it resolved to,
    // such as Value_var0 or SerialNumber_var0.
    const Case cases[] = {
        {u"read_unique_identifier",
         {{},
          {"response_code", "device_status", "254", "device_type", "request_preambles", "universal_revision",
           "transmitter_revision", "software_revision", "hardware_revision&0xF8", "physical_signaling_code&0x07",
           "device_flags", "device_id", "response_preambles_H7", "max_num_device_variables_H7",
           "config_change_counter_H7", "extended_fld_device_status_H7", "manufacturer_id",
           "private_label_distributor_H7", "device_profile_H7"}}},
        {u"read_tag_descriptor_date", {{}, {"response_code", "device_status", "tag", "descriptor", "date"}}},
        {u"read_final_assembly_number", {{}, {"response_code", "device_status", "final_assembly_number"}}},
        {u"read_long_tag", {{}, {"response_code", "device_status", "longTag"}}},
        {u"read_pv",
         {{},
          {"response_code", "device_status", "Units_var0", "Value_var0"},
          {},
          {"response_code", "device_status", "Units_var0", "PV_Value"}}},
        {u"read_pv_current_and_percent_range",
         {{}, {"response_code", "device_status", "loop_current", "percentRange"}}},
        {u"read_dynamic_variables_and_pv_current",
         {{}, {"response_code", "device_status", "loop_current_var0", "Units_var0", "Value_var0"}}},
        {u"read_loop_configuration", {{}, {"response_code", "device_status", "polling_address", "loop_current_mode"}}},
        {u"read_pv_sensor_info",
         {{},
          {"response_code", "device_status", "SerialNumber_var0", "255", "USL_var0", "LSL_var0", "MinimumSpan_var0"}}},
        {u"read_pv_output_info",
         {{},
          {"response_code", "device_status", "loop_alarm_code", "transfer_function", "Units_var0 INFO",
           "upperRange_value", "lowerRange_value", "DampingValue_var0", "write_protect", "250", "loop_flags"}}},
        {u"read_additional_device_status",
         {{},
          {"response_code", "device_status", "device_specific_status_0", "device_specific_status_1",
           "device_specific_status_2", "device_specific_status_3", "device_specific_status_4",
           "device_specific_status_5", "device_specific_status_14", "device_specific_status_15"},
          {"device_specific_status_0 INFO", "device_specific_status_1 INFO", "device_specific_status_2 INFO",
           "device_specific_status_3 INFO", "device_specific_status_4 INFO", "device_specific_status_5 INFO",
           "device_specific_status_14 INFO", "device_specific_status_15 INFO"},
          {"response_code", "device_status", "device_specific_status_0 INFO", "device_specific_status_1 INFO",
           "device_specific_status_2 INFO", "device_specific_status_3 INFO", "device_specific_status_4 INFO",
           "device_specific_status_5 INFO", "device_specific_status_14 INFO", "device_specific_status_15 INFO"}}},
        {u"write_message", {{"message"}, {"response_code", "device_status", "message"}}},
        {u"write_tag_descriptor_date",
         {{"tag", "descriptor", "date"}, {"response_code", "device_status", "tag", "descriptor", "date"}}},
        {u"write_final_assembly_number",
         {{"final_assembly_number"}, {"response_code", "device_status", "final_assembly_number"}}},
        {u"write_long_tag", {{"longTag"}, {"response_code", "device_status", "longTag"}}},
    };
    hold_device_variable_0(*session);
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        ASSERT_EQ(build(c.name), S_OK);
        EXPECT_EQ(lists(c.name), c.lists);
    }
}

// Each code as its command gives it: the kind belongs to the command, the text is
// the English part, then the tagged parts where there are any.
TEST_F(UniversalCommandsTest, ResponseCodeKindsAndTexts)
{
    // description is null where the text would repeat another row's. The kind is given per
    // command, because one code value can carry different kinds in different commands.
    struct Case {
        const char16_t* command;
        LONG value;
        const char* kind;
        const char* description;  // null: the same text as in another row
    };
    // Code 5 shows the rule: it is MISC_ERROR in read_unique_identifier_with_tag and
    // write_polling_address, but DATA_ENTRY_ERROR in write_long_tag and
    // read_additional_device_status. Texts such as "Busy" have no tagged parts at all.
    const Case cases[] = {
        {u"read_message", 0, "SUCCESS",
         "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {u"write_polling_address", 2, "DATA_ENTRY_ERROR",
         "Invalid selection|fr|Mauvaise s?lection|de|Ung?ltige Wahl|kt|mukouna senntakudesu"},
        {u"read_unique_identifier_with_tag", 5, "MISC_ERROR",
         "Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes empfang|kt|tadasiku "
         "tuusinnsaremasenndesita"},
        {u"write_polling_address", 5, "MISC_ERROR", nullptr},
        {u"write_long_tag", 5, "DATA_ENTRY_ERROR", nullptr},
        {u"read_additional_device_status", 5, "DATA_ENTRY_ERROR", nullptr},
        {u"read_unique_identifier", 6, "MISC_ERROR",
         "Field device specific error|fr|Erreur sp?cifique instrument|de|Feldger?te-spez.Fehler|kt|fwi-rudodebaisu "
         "era-"},
        {u"write_message", 7, "MODE_ERROR",
         "In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {u"read_pv", 8, "MISC_WARNING",
         "Update fail|fr|La mise ? jour a ?chou?|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
        {u"read_additional_device_status", 8, "MISC_WARNING",
         "Update In progress|fr|Mise ? jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"},
        {u"read_additional_device_status", 14, "MISC_WARNING", "Status bytes mismatch"},
        {u"read_loop_configuration", 16, "MODE_ERROR",
         "Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
        {u"read_long_tag", 32, "MODE_ERROR", "Busy"},
        {u"read_pv_sensor_info", 32, "MODE_ERROR", "Busy"},
        {u"write_long_tag", 33, "MODE_ERROR", "Delayed response initiated"},
        {u"write_long_tag", 34, "MODE_ERROR", "Delayed response running"},
        {u"write_long_tag", 35, "MODE_ERROR", "Delayed response dead"},
        {u"write_long_tag", 36, "MODE_ERROR", "Delayed response conflict"},
    };
    hold_device_variable_0(*session);
    for (const auto& c : cases) {
        // The trace carries both the command and the value, since the same value appears under
        // several commands.
        SCOPED_TRACE(to_utf8(c.command) + " code " + std::to_string(c.value));
        expect_response_code(c.command, c.value, c.kind, c.description);
    }
}

TEST_F(UniversalCommandsTest, CodeValuesOfTheCommandsThatDifferMost)
{
    // Builds the command and gives its code values in the object's order, -1 for a code without a
    // value. It uses EXPECT rather than ASSERT because ASSERT cannot be used in a lambda that
    // returns a value.
    auto values = [&](std::u16string_view name) {
        EXPECT_EQ(build(name), S_OK);
        std::vector<LONG> out;
        for (const auto* code : command_object(name).response_codes->entries) {
            out.push_back(code->value.value_or(-1));
        }
        return out;
    };
    // read_long_tag has the fewest codes, three, and write_long_tag the most, ten, adding 33 to 36
    // after 32; every list here is in ascending order.
    EXPECT_EQ(values(u"read_long_tag"), (std::vector<LONG>{0, 16, 32}));
    EXPECT_EQ(values(u"read_unique_identifier_with_tag"), (std::vector<LONG>{0, 5, 6, 16}));
    EXPECT_EQ(values(u"write_polling_address"), (std::vector<LONG>{0, 2, 5, 6, 7, 16}));
    EXPECT_EQ(values(u"write_long_tag"), (std::vector<LONG>{0, 5, 6, 7, 16, 32, 33, 34, 35, 36}));
    EXPECT_EQ(values(u"read_pv_output_info"), (std::vector<LONG>{0, 6, 16}));
}

// Each expected diagnostic is a source prefix, then a position, then one of the two endings below.
// U is the prefix for commands 1, 14 and 15, and D is the prefix for command 3.
const char* const U = R"(C:\\Brenvistor_v4\\import\\Brenvistor_UNIV5_rev1.DDL:)";
const char* const D = R"(C:\\Brenvistor_v4\\dd\\Brenvistor_DTM_v1.ddl:)";
// This ending is for a reference that resolves to no item; the next is for one that resolves to an
// item other than a variable.
const std::string nothing = ": reference evaluates to Nothing";
const std::string not_a_variable = ": reference must evaluate to variable";

// The host holds a variable as element 0 of dynamic_variables: the element has no
// collection object, so no member is found in it.
void hold_variable_as_element_0(Session& s)
{
    // Clears the array's elements and holds one whose item is the variable Value_var0. Being a
    // variable, it has no collection object, so member lookups on it get nothing.
    registered_object<ArrayAttrs>(s, u"dynamic_variables")
        .hold_empty()
        .hold_element(0, u"Value_var0", ItemKind::VARIABLE);
}

// A member that does not resolve posts its diagnostics and leaves its item in place
// without a reference; the build goes on.
TEST_F(UniversalCommandsTest, UnresolvedMembers)
{
    // Leaves dynamic_variables with no elements, so element 0 is found for no member item.
    auto no_element = [](Session& s) { registered_object<ArrayAttrs>(s, u"dynamic_variables").hold_empty(); };
    // Makes a hold that erases one member from device_variable_0's list. The view is captured by
    // value, and the literals passed to it live for the whole program. The hold must run after
    // hold_device_variable_0, which puts the members it erases.
    auto without = [](std::u16string_view member) {
        return [member](Session& s) {
            auto& collection = registered_object<CollectionAttrs>(s, u"device_variable_0");
            std::erase_if(collection.members->entries, [&](auto* entry) { return entry->name == member; });
        };
    };
    struct Case {
        const char* label;
        const char16_t* command;
        std::function<void(Session&)> hold;
        std::vector<std::string> diagnostics;
        Lists lists;
    };
    // With no element 0, every member posts two identical diagnostics: read_pv's three members
    // give six and read_pv_sensor_info's four give eight. A missing member posts one per
    // reference, so DIGITAL_UNITS, used twice by read_pv, gives two. Unresolved items show as
    // "nothing" with their qualifier kept ("nothing INFO").
    const Case cases[] = {
        {"command 1, no element 0",
         u"read_pv",
         no_element,
         {U + std::string(" 793,116") + nothing, U + std::string(" 793,116") + nothing,
          U + std::string(" 793, 78") + nothing, U + std::string(" 793, 78") + nothing,
          U + std::string(" 804, 78") + nothing, U + std::string(" 804, 78") + nothing},
         {{},
          {"response_code", "device_status", "nothing", "nothing"},
          {},
          {"response_code", "device_status", "nothing", "PV_Value"}}},
        {"command 3, no element 0",
         u"read_dynamic_variables_and_pv_current",
         no_element,
         {D + std::string("  87,102") + nothing, D + std::string("  87,102") + nothing,
          D + std::string("  87, 64") + nothing, D + std::string("  87, 64") + nothing,
          D + std::string("  86, 64") + nothing, D + std::string("  86, 64") + nothing},
         {{}, {"response_code", "device_status", "nothing", "nothing", "nothing"}}},
        {"command 14, no element 0",
         u"read_pv_sensor_info",
         no_element,
         {U + std::string("1270, 36") + nothing, U + std::string("1270, 36") + nothing,
          U + std::string("1269, 36") + nothing, U + std::string("1269, 36") + nothing,
          U + std::string("1268, 36") + nothing, U + std::string("1268, 36") + nothing,
          U + std::string("1266, 36") + nothing, U + std::string("1266, 36") + nothing},
         {{}, {"response_code", "device_status", "nothing", "255", "nothing", "nothing", "nothing"}}},
        {"command 15, no element 0",
         u"read_pv_output_info",
         no_element,
         {U + std::string("1337, 64") + nothing, U + std::string("1337, 64") + nothing,
          U + std::string("1336, 64") + nothing, U + std::string("1336, 64") + nothing},
         {{},
          {"response_code", "device_status", "loop_alarm_code", "transfer_function", "nothing INFO", "upperRange_value",
           "lowerRange_value", "nothing", "write_protect", "250", "loop_flags"}}},
        {"command 1, no member DIGITAL_UNITS",
         u"read_pv",
         without(u"DIGITAL_UNITS"),
         {U + std::string(" 793, 78") + nothing, U + std::string(" 804, 78") + nothing},
         {{},
          {"response_code", "device_status", "nothing", "Value_var0"},
          {},
          {"response_code", "device_status", "nothing", "PV_Value"}}},
        {"command 3, no member DIGITAL_UNITS",
         u"read_dynamic_variables_and_pv_current",
         without(u"DIGITAL_UNITS"),
         {D + std::string("  87, 64") + nothing},
         {{}, {"response_code", "device_status", "loop_current_var0", "nothing", "Value_var0"}}},
        {"command 15, RANGE_UNITS not a variable",
         u"read_pv_output_info",
         [](Session& s) {
             // Replaces the members with two. RANGE_UNITS is held as the collection
             // device_variable_0 itself, so it resolves to a non-variable and posts not_a_variable
             // once. DAMPING_VALUE stays a variable and resolves.
             registered_object<CollectionAttrs>(s, u"device_variable_0")
                 .hold_empty()
                 .hold_member(u"RANGE_UNITS", u"device_variable_0", ItemKind::COLLECTION)
                 .hold_member(u"DAMPING_VALUE", u"DampingValue_var0", ItemKind::VARIABLE);
         },
         {U + std::string("1336, 64") + not_a_variable},
         {{},
          {"response_code", "device_status", "loop_alarm_code", "transfer_function", "nothing INFO", "upperRange_value",
           "lowerRange_value", "DampingValue_var0", "write_protect", "250", "loop_flags"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The prepare function holds device_variable_0 first and then lets the row's hold change
        // it; both without and the RANGE_UNITS case need the collection to exist when they run.
        expect_build(
            [&](Session& s) {
                hold_device_variable_0(s);
                c.hold(s);
            },
            c.command, c.diagnostics, c.lists);
    }
}

// The first item command 1 builds, its last reply item dynamic_variables[0].DIGITAL_VALUE,
// call by call: every object the host hands out as a plain object is queried for the
// interface the next step calls, the array's model item included; the two sub-objects
// passed to Kernel (the array object, the element's collection) go on as returned.
TEST_F(UniversalCommandsTest, AMemberItemQueriesEachPlainResultForTheInterfaceItCallsNext)
{
    hold_device_variable_0(*session);
    // Taking the snapshot before the build lets EXPECT_NO_LEAKS report only the references the
    // build took and kept.
    const auto before = host().snapshot();
    ASSERT_EQ(build(u"read_pv"), S_OK);
    const auto log = host().log_texts();
    const auto reply = std::find(log.begin(), log.end(), "ITransaction.putref_Reply(DataItemList)");
    ASSERT_NE(reply, log.end());
    // The item is created as kind 1 and its member is resolved by member_calls. Its reference's
    // kind is then read before the reference and mask 0 are put, and the item is added to the
    // reply list.
    const std::vector<std::string> expected =
        joined({{"CoCreateInstance(DataItem, IDataItem)", "IDataItem.put_Kind(1)"},
                member_calls("dynamic_variables", "DIGITAL_VALUE", "Value_var0"),
                {"IItemRef.get_Kind()", R"(IDataItem.putref_Reference(ItemRef("Value_var0", 0)))",
                 "IDataItem.put_Mask(0)", "ITransaction.get_Reply()", "IDataItemList.Add(DataItem, 1, 0)"}});
    // std::min bounds the slice, so a log shorter than expected compares unequal instead of
    // reading past its end.
    EXPECT_EQ(std::vector<std::string>(reply + 1, std::min(reply + 1 + static_cast<long>(expected.size()), log.end())),
              expected);
    // Three member items, each resolved from the start with the same queries.
    EXPECT_EQ(count(log, R"(QueryInterface(ModelItem("dynamic_variables", 8), IModelItem))"), 3u);
    EXPECT_TRUE(host().diagnostics().empty());
    EXPECT_NO_LEAKS(host(), before);
}

// The element's collection object goes on to the member lookup as the host returned
// it, nothing included; the member that comes back as nothing is not found.
TEST_F(UniversalCommandsTest, AnElementWithoutCollectionIsAskedForTheMemberAndTheBuildGoesOn)
{
    // Element 0 is held as a variable, so each member lookup goes to GetCollectionMember with
    // nothing in place of a collection.
    hold_variable_as_element_0(*session);
    const auto before = host().snapshot();
    ASSERT_EQ(build(u"read_pv"), S_OK);
    struct Resolution {
        const char* member;
        std::string diagnostic;
    };
    // The resolutions are listed in log order, DIGITAL_VALUE and then DIGITAL_UNITS at two places.
    // Each posts its diagnostic once, unlike the no-element case, where each posts two.
    const Resolution resolutions[] = {
        {"DIGITAL_VALUE", U + std::string(" 793,116") + nothing},
        {"DIGITAL_UNITS", U + std::string(" 793, 78") + nothing},
        {"DIGITAL_UNITS", U + std::string(" 804, 78") + nothing},
    };
    const auto log = host().log_texts();
    const std::string element = R"(IKernel.GetArrayElement(ArrayAttrs("dynamic_variables"), I2:0))";
    // ASSERT on the count guarantees that each find below succeeds, so stepping one past the match
    // never steps past end.
    ASSERT_EQ(count(log, element), std::size(resolutions));
    auto at = log.begin();
    for (const auto& r : resolutions) {
        SCOPED_TRACE(r.diagnostic);
        // Searching on from the previous match checks the three resolutions in the order they were
        // made.
        at = std::find(at, log.end(), element) + 1;
        // After the element, its model item is queried and its collection read as nothing. The
        // member is then asked of nothing and the diagnostic reported, and the item is left with a
        // null reference and mask 0.
        const std::vector<std::string> expected{
            R"(QueryInterface(ModelItem("Value_var0", 0), IModelItem))",
            "IModelItem.get_CollectionAttrs()",
            std::string(R"(IKernel.GetCollectionMember(nothing, BSTR:")") + r.member + "\")",
            "IComponentModel.get_Diagnostics()",
            "IDiagnostics.Report(" + standin::quote_text(to_utf16(r.diagnostic)) + ")",
            "IDataItem.putref_Reference(nothing)",
            "IDataItem.put_Mask(0)",
        };
        EXPECT_EQ(std::vector<std::string>(at, std::min(at + static_cast<long>(expected.size()), log.end())), expected);
    }
    // No member resolved, so no ItemRef is ever read from a model item.
    EXPECT_EQ(count(log, "IModelItem.get_ItemRef()"), 0u);
    std::vector<std::string> diagnostics;
    for (const auto& r : resolutions) {
        diagnostics.push_back(r.diagnostic);
    }
    // posted() gives the texts in the order the host received them, one per resolution.
    EXPECT_EQ(posted(host()), diagnostics);
    // The whole command: both transactions with every item, then the four codes.
    EXPECT_EQ(lists(u"read_pv"), (Lists{{},
                                        {"response_code", "device_status", "nothing", "nothing"},
                                        {},
                                        {"response_code", "device_status", "nothing", "PV_Value"}}));
    // Unresolved members do not stop the build: the number, the operation and all four codes are
    // still put.
    const auto json = demo::to_json(command_object(u"read_pv"));
    EXPECT_EQ(json["number"], 1);
    EXPECT_EQ(json["operation"], "READ");
    std::vector<std::pair<LONG, std::string>> codes;
    for (const auto& code : json["responseCodes"]) {
        codes.emplace_back(code["value"], code["kind"]);
    }
    EXPECT_EQ(codes, (std::vector<std::pair<LONG, std::string>>{
                         {0, "SUCCESS"}, {6, "MISC_ERROR"}, {8, "MISC_WARNING"}, {16, "MODE_ERROR"}}));
    EXPECT_NO_LEAKS(host(), before);
}

// The member lookup of each resolution failing in turn: its code comes back unchanged,
// nothing follows it, and what came before stays.
TEST_F(UniversalCommandsTest, AFailingMemberLookupWithoutCollectionEndsTheBuildWithItsCode)
{
    // Each lookup fails in turn, on a new session, and its code must come back unchanged as the
    // request's code.
    const HRESULT code = DISP_E_MEMBERNOTFOUND;
    struct Case {
        int nth;                   // the member lookup that fails
        std::size_t diagnostics;   // posted before it
        std::size_t transactions;  // added to the command before it
    };
    // In case {3, 2, 1}, the first two lookups have each posted their diagnostic and the first
    // transaction has been added before the third lookup fails.
    for (const Case c : {Case{1, 0, 0}, Case{2, 1, 0}, Case{3, 2, 1}}) {
        SCOPED_TRACE("member lookup " + std::to_string(c.nth));
        // A new session per case, so nothing written by the previous failed build carries over.
        session = make_session();
        hold_variable_as_element_0(*session);
        auto obj = registered<ICmdAttrs>(*session, u"read_pv");
        host().clear_log();
        // Injects code at the c.nth call to GetCollectionMember; the calls before it go through.
        host().fail_call("IKernel.GetCollectionMember", c.nth, code);
        // The snapshot is taken after setup, so only references the request takes are checked.
        const auto before = host().snapshot();
        auto reply = request(*session, &IDDDataModel::ComputeCmdAttrs, bstr(u"read_pv").get(), obj);
        EXPECT_EQ(reply.hr, code);
        EXPECT_FALSE(reply.result);
        // The failing lookup is the last logged call: nothing follows it, not even its diagnostic.
        EXPECT_TRUE(host().log_texts().back().starts_with("IKernel.GetCollectionMember(nothing, "));
        EXPECT_EQ(host().diagnostics().size(), c.diagnostics);
        // Transactions added before the failure stay on the command object.
        EXPECT_EQ(command_object(u"read_pv").transactions.entries.size(), c.transactions);
        EXPECT_NO_LEAKS(host(), before);
    }
}

TEST_F(UniversalCommandsTest, AFailingReportEndsTheBuildWithItsCode)
{
    // With no element, each member posts two identical diagnostics, so failing the second Report
    // hits the first member item's second diagnostic.
    registered_object<ArrayAttrs>(*session, u"dynamic_variables").hold_empty();
    auto obj = registered<ICmdAttrs>(*session, u"read_pv");
    host().clear_log();
    // The first Report is received, so exactly one diagnostic stays posted.
    host().fail_call("IDiagnostics.Report", 2, E_ACCESSDENIED);
    auto reply = request(*session, &IDDDataModel::ComputeCmdAttrs, bstr(u"read_pv").get(), obj);
    EXPECT_EQ(reply.hr, E_ACCESSDENIED);
    EXPECT_FALSE(reply.result);
    const auto log = host().log_texts();
    EXPECT_TRUE(log.back().starts_with("IDiagnostics.Report("));
    // The failure ends the member item before it is added, and the transaction it belongs to is
    // never added.
    EXPECT_EQ(count(log, "IDataItemList.Add(DataItem, 1, 0)"), 0u);  // the member item is not added
    const auto& object = command_object(u"read_pv");
    // The number was put before any member item was built, so it stays 1 after the failure.
    EXPECT_EQ(object.number, 1);
    EXPECT_TRUE(object.transactions.entries.empty());
    EXPECT_EQ(host().diagnostics().size(), 1u);
}

}  // namespace
}  // namespace zeb::testing
