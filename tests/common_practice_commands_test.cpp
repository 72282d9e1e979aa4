// The common-practice commands as the host receives them: numbers, operations, the
// items of both lists in wire order, members taken through index variables at the
// element their value selects, the INFO and INDEX qualifiers, response codes with
// kinds and texts, unresolved members and their diagnostics.
#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "tests/command_support.h"

namespace zeb::testing {
namespace {

using standin::ArrayAttrs;
using standin::CollectionAttrs;

// Adds one filter to the shared command fixture. It returns the host's logged calls that begin
// with a prefix, in log order with repeats kept, so tests can read the arguments of one kind of
// call.
class CommonPracticeCommandsTest : public CommandTest {
protected:
    std::vector<std::string> calls_starting(const std::string& prefix)
    {
        std::vector<std::string> out;
        // Reads the log afresh, so it sees only the calls since the last build cleared it.
        for (const auto& call : host().log_texts()) {
            if (call.starts_with(prefix)) {
                out.push_back(call);
            }
        }
        return out;
    }
};

// Number, operation, the one transaction, the code values, and what each build asks
// of Kernel: the array of its members and the readings of its index variables.
TEST_F(CommonPracticeCommandsTest, NumbersOperationsCodesAndLookups)
{
    // One row per command: what the JSON dump of the built object must show, the response code
    // values in the order they come, and how many lookups the build makes on Kernel.
    struct Case {
        const char16_t* name;
        LONG number;
        const char* operation;
        std::vector<LONG> codes;
        const char* array;    // of the members, or none
        std::size_t members;  // array-member items resolved while building
        std::size_t reads;    // readings of an index variable
    };
    // Members and reads match when each member goes through an index variable read once. Command
    // 33 has four codes with Units and Value each, so 8 lookups and 8 reads. Command 34 looks up
    // one member in each list, 2 lookups with no reads, and command 80 makes 3 lookups with no
    // reads.
    const Case cases[] = {
        {u"read_transmitter_variables", 33, "READ", {0, 2, 5, 6, 8, 16}, "transmitter_variables", 8, 8},
        {u"write_pv_damping_value", 34, "WRITE", {0, 3, 4, 5, 6, 7, 8, 16}, "dynamic_variables", 2, 0},
        {u"write_pv_range_values",
         35,
         "WRITE",
         {0, 2, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16},
         "transmitter_variables",
         2,
         2},
        {u"set_pv_upper_range_value", 36, "COMMAND", {0, 6, 7, 9, 10, 14, 16}, nullptr, 0, 0},
        {u"set_pv_lower_range_value", 37, "COMMAND", {0, 6, 7, 9, 10, 14, 16}, nullptr, 0, 0},
        {u"reset_configuration_change_flag", 38, "COMMAND", {0, 6, 7, 16}, nullptr, 0, 0},
        {u"enter_exit_fixed_pv_current_mode", 40, "COMMAND", {0, 3, 4, 5, 6, 7, 11, 16}, "dynamic_variables", 2, 0},
        {u"perform_transmitter_self_test", 41, "COMMAND", {0, 6, 16}, nullptr, 0, 0},
        {u"perform_master_reset", 42, "COMMAND", {0, 6, 16}, nullptr, 0, 0},
        {u"set_pv_zero", 43, "COMMAND", {0, 6, 7, 9, 10, 16}, nullptr, 0, 0},
        {u"write_pv_units", 44, "WRITE", {0, 2, 5, 6, 7, 16}, "dynamic_variables", 2, 0},
        {u"trim_pv_current_dac_zero", 45, "COMMAND", {0, 3, 4, 5, 6, 7, 9, 11, 16}, "dynamic_variables", 2, 0},
        {u"trim_pv_current_dac_gain", 46, "COMMAND", {0, 3, 4, 5, 6, 7, 9, 11, 16}, "dynamic_variables", 2, 0},
        {u"write_pv_transfer_function", 47, "WRITE", {0, 2, 5, 6, 7, 16}, "dynamic_variables", 2, 0},
        {u"read_additional_transmitter_status", 48, "READ", {0, 6, 8, 16}, nullptr, 0, 0},
        {u"set_transmitter_variable_zero", 52, "COMMAND", {0, 2, 5, 6, 7, 9, 10, 16}, nullptr, 0, 0},
        {u"write_transmitter_variable_units", 53, "WRITE", {0, 5, 6, 7, 11, 12, 16}, "transmitter_variables", 2, 2},
        {u"write_transmitter_variable_damping_value",
         55,
         "WRITE",
         {0, 2, 3, 4, 5, 6, 7, 8, 16},
         "transmitter_variables",
         2,
         2},
        {u"write_number_of_response_preambles", 59, "WRITE", {0, 3, 4, 5, 6, 7, 16}, nullptr, 0, 0},
        {u"read_device_variable_trim_guidelines", 81, "READ", {0, 5, 17, 19, 32}, "transmitter_variables", 7, 7},
        {u"read_device_variable_trim_point", 80, "READ", {0, 5, 17, 19, 32}, "transmitter_variables", 3, 0},
        {u"write_device_variable_trim_point",
         82,
         "WRITE",
         {0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 16, 17, 18, 19, 32, 33, 34, 35, 36},
         "transmitter_variables",
         6,
         6},
        {u"reset_device_variable_trim", 83, "COMMAND", {0, 2, 5, 7, 16, 17, 19, 32, 33, 34, 35, 36}, nullptr, 0, 0},
    };
    // Held once for all rows. Each build clears the log, so the counts below belong to that row's
    // build alone, while objects built earlier stay in the session.
    hold_device(*session);
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        ASSERT_EQ(build(c.name), S_OK);
        // The dump gives the number, the operation by name and the codes as JSON, so the
        // comparisons read plain values.
        const auto json = demo::to_json(command_object(c.name));
        EXPECT_EQ(json["number"], c.number);
        EXPECT_EQ(json["operation"], c.operation);
        // Every command here has exactly one transaction, numbered 0.
        ASSERT_EQ(json["transactions"].size(), 1u);
        EXPECT_EQ(json["transactions"][0]["number"], 0);
        std::vector<LONG> codes;
        for (const auto& code : json["responseCodes"]) {
            codes.push_back(code["value"]);
            // No code in these commands carries help text.
            EXPECT_EQ(code["help"], "");
        }
        EXPECT_EQ(codes, c.codes);
        const auto log = host().log_texts();
        // Rows without an array search for an empty name, which must then occur zero times,
        // matching members of 0.
        const std::string array = c.array != nullptr ? c.array : "";
        // There is one GetArrayAttrs per member resolved, so the array is fetched again for each
        // member rather than once per build.
        EXPECT_EQ(count(log, "IKernel.GetArrayAttrs(ItemRef(\"" + array + "\", 8))"), c.members);
        // Each member taken through an index variable reads that variable's value once.
        EXPECT_EQ(count(log, "IVarAttrs.get_Value()"), c.reads);
        // With hold_device every member resolves, so no diagnostic is posted.
        EXPECT_TRUE(host().diagnostics().empty());
        if (c.members == 0) {  // no call on Kernel or ComponentModel at all
            EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& call) {
                return call.starts_with("IKernel.") || call.starts_with("IComponentModel.");
            }));
        }
        // Every name the build hands the host is an item registered with that kind.
        for (const auto& call : calls_starting("IItemRef.Init(\"")) {
            // Position 15 is just past the opening quote of IItemRef.Init(", and the next quote
            // closes the name. For IItemRef.Init("tag", 0) this gives tag.
            const auto quote = call.find('"', 15);
            const std::string ascii = call.substr(15, quote - 15);
            // Names are ASCII, so widening byte by byte gives the registered u16 name.
            const std::u16string name(ascii.begin(), ascii.end());
            // Skips the closing quote, comma and space. stol stops at the closing parenthesis,
            // giving kind 0 in the example.
            const LONG kind = std::stol(call.substr(quote + 3));
            // The host must hold an item of exactly this name and kind.
            EXPECT_NE(host().items().find(name, kind), nullptr) << call;
        }
    }
}

// The lists of each command, with every member resolved to its variable of device
// variable 0.
TEST_F(CommonPracticeCommandsTest, ItemsInWireOrder)
{
    // The reply of a command that carries no data holds only the two status items.
    const std::vector<std::string> status_only = {"response_code", "device_status"};
    // A write command with one item sends it alone and gets it back after the two status items.
    auto written = [](const std::string& item) { return Lists{{item}, {"response_code", "device_status", item}}; };
    struct Case {
        const char16_t* name;
        Lists lists;
    };
    // Every row here resolves all members to device variable 0, the state hold_device sets up; the
    // unresolved cases come in later tests.
    const Case cases[] = {
        {u"read_transmitter_variables",
         {{"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
           "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
          {"response_code", "device_status", "transmitter_variable_code_1", "Units_var0", "Value_var0",
           "transmitter_variable_code_2", "Units_var0", "Value_var0", "transmitter_variable_code_3", "Units_var0",
           "Value_var0", "transmitter_variable_code_4", "Units_var0", "Value_var0"}}},
        {u"write_pv_damping_value", written("DampingValue_var0")},
        {u"write_pv_range_values",
         {{"Units_var0 INFO", "upperRange_value", "lowerRange_value"},
          {"response_code", "device_status", "Units_var0 INFO", "upperRange_value", "lowerRange_value"}}},
        {u"set_pv_upper_range_value", {{}, status_only}},
        {u"set_pv_lower_range_value", {{}, status_only}},
        {u"reset_configuration_change_flag", {{}, status_only}},
        {u"enter_exit_fixed_pv_current_mode", written("loop_current_var0")},
        {u"perform_transmitter_self_test", {{}, status_only}},
        {u"perform_master_reset", {{}, status_only}},
        {u"set_pv_zero", {{}, status_only}},
        {u"write_pv_units", written("Units_var0")},
        {u"trim_pv_current_dac_zero", written("loop_current_var0")},
        {u"trim_pv_current_dac_gain", written("loop_current_var0")},
        {u"write_pv_transfer_function", written("transfer_function_var0")},
        {u"read_additional_transmitter_status",
         {{},
          {"response_code",
           "device_status",
           "device_specific_status_0",
           "device_specific_status_1",
           "device_specific_status_2",
           "device_specific_status_3",
           "device_specific_status_4",
           "device_specific_status_5",
           "extended_fld_device_status",
           "0",
           "standardized_status_0",
           "standardized_status_1",
           "analog_channel_saturated1",
           "standardized_status_2",
           "standardized_status_3",
           "analog_channel_fixed1",
           "device_specific_status_14",
           "device_specific_status_15",
           "device_specific_status_16",
           "device_specific_status_17",
           "device_specific_status_18",
           "device_specific_status_19",
           "device_specific_status_20",
           "device_specific_status_21",
           "device_specific_status_22",
           "device_specific_status_23"}}},
        {u"set_transmitter_variable_zero", written("transmitter_variable_code")},
        {u"write_transmitter_variable_units",
         {{"transmitter_variable_code INFO INDEX", "Units_var0"},
          {"response_code", "device_status", "transmitter_variable_code INFO INDEX", "Units_var0"}}},
        {u"write_transmitter_variable_damping_value",
         {{"transmitter_variable_code INFO INDEX", "DampingValue_var0"},
          {"response_code", "device_status", "transmitter_variable_code INFO INDEX", "DampingValue_var0"}}},
        {u"write_number_of_response_preambles", written("response_preambles")},
        {u"read_device_variable_trim_guidelines",
         {{"device_variable_trim_code INFO INDEX"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX", "TrimSupport_var0", "Units_var0",
           "MinimumLTP_var0", "MaximumLTP_var0", "MinimumUTP_var0", "MaximumUTP_var0", "MinimumTrimDiff_var0"}}},
        {u"read_device_variable_trim_point",
         {{"device_variable_trim_code INFO INDEX"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX", "Units_var0",
           "LowerTrimPoint_var0", "UpperTrimPoint_var0"}}},
        {u"write_device_variable_trim_point",
         {{"device_variable_trim_code INFO INDEX", "TrimSupport_var0 INFO", "Units_var0", "Value_var0"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX", "TrimSupport_var0 INFO",
           "Units_var0", "Value_var0"}}},
        {u"reset_device_variable_trim",
         {{"device_variable_trim_code INFO INDEX"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX"}}},
    };
    hold_device(*session);
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        ASSERT_EQ(build(c.name), S_OK);
        // Compares the request and reply of every transaction in wire order, names with their
        // qualifiers.
        EXPECT_EQ(lists(c.name), c.lists);
    }
    // A resolved member carries the member's own reference, not a new one.
    ASSERT_EQ(build(u"write_pv_units"), S_OK);
    const auto& reply = *command_object(u"write_pv_units").transactions.entries.at(0)->reply;
    // The reply's member item points at the very ItemRef the host registered for Units_var0. A
    // direct reference, by contrast, gets a fresh ItemRef each time.
    EXPECT_EQ(reply.entries.at(2)->reference, session->find(u"Units_var0")->item_ref);
}

// The prefix of every expected diagnostic: the source file path followed by a colon, as the build
// posts it.
const char* const C = R"(C:\\Brenvistor_v4\\import\\Brenvistor_COMMON7_rev1.DDL:)";
// The two endings of a diagnostic: the member resolved to nothing, or to something that is not a
// variable.
const std::string nothing = ": reference evaluates to Nothing";
const std::string not_a_variable = ": reference must evaluate to variable";

// "C:\\...\\Brenvistor_COMMON7_rev1.DDL:2241, 62: reference evaluates to Nothing" and
// so on, the line and column as the literals set them.
std::string at(const char* line_and_column, const std::string& text = nothing)
{
    // Padding in the literal is kept as given, so at(" 129, 48") yields the prefix, " 129, 48" and
    // the nothing text. Literals must match the posted text space for space.
    return C + std::string(line_and_column) + text;
}

// A member through an index variable names the element the variable's value selects
// when the command is built: the value goes to the host as the host returned it, is
// read again for every member, and a value that selects nothing leaves its items in
// place without a reference.
TEST_F(CommonPracticeCommandsTest, IndexVariableResolution)
{
    // Each row gives the overrides, the index arguments in call order, the diagnostics posted and
    // the resulting lists.
    struct Case {
        const char* label;
        const char16_t* command;
        std::map<std::u16string, std::function<variant()>> values;  // on top of all at UI1:0
        std::vector<std::string> indexes;                           // as GetArrayElement receives them
        std::vector<std::string> diagnostics;
        Lists lists;
    };
    // Each entry makes its variant only when the hold runs on the new session, so every case
    // starts from a fresh value.
    const auto i2 = [](SHORT v) { return [v] { return variant::i2(v); }; };
    const auto i4 = [](LONG v) { return [v] { return variant::i4(v); }; };
    const auto empty = [] { return variant(); };
    // Trace of the first row: the reply is built from its last item, so code 4 at UI1 0 is read
    // first, then code 3 empty, code 2 at I4 0 and code 1 at I2 0. Each is read twice, for its
    // Units and Value member. The value reaches the host exactly as typed, and an empty one
    // resolves like 0. A value with no element, such as I2 3 in the second row, posts two
    // diagnostics per member and leaves nothing in place.
    const Case cases[] = {
        {"command 33, four codes each with its own type",
         u"read_transmitter_variables",
         {{u"transmitter_variable_code_1", i2(0)},
          {u"transmitter_variable_code_2", i4(0)},
          {u"transmitter_variable_code_3", empty}},
         {"UI1:0", "UI1:0", "EMPTY", "EMPTY", "I4:0", "I4:0", "I2:0", "I2:0"},
         {},
         {{"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
           "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
          {"response_code", "device_status", "transmitter_variable_code_1", "Units_var0", "Value_var0",
           "transmitter_variable_code_2", "Units_var0", "Value_var0", "transmitter_variable_code_3", "Units_var0",
           "Value_var0", "transmitter_variable_code_4", "Units_var0", "Value_var0"}}},
        {"command 33, code 2 selects no element",
         u"read_transmitter_variables",
         {{u"transmitter_variable_code_2", i2(3)}},
         {"UI1:0", "UI1:0", "UI1:0", "UI1:0", "I2:3", "I2:3", "UI1:0", "UI1:0"},
         {at("  98, 76"), at("  98, 76"), at("  97, 76"), at("  97, 76")},
         {{"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
           "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
          {"response_code", "device_status", "transmitter_variable_code_1", "Units_var0", "Value_var0",
           "transmitter_variable_code_2", "nothing", "nothing", "transmitter_variable_code_3", "Units_var0",
           "Value_var0", "transmitter_variable_code_4", "Units_var0", "Value_var0"}}},
        {"command 35, primary variable code selects no element",
         u"write_pv_range_values",
         {{u"primary_variable_code", i4(2)}},
         {"I4:2", "I4:2"},
         {at(" 161, 70"), at(" 161, 70"), at(" 167, 70"), at(" 167, 70")},
         {{"nothing INFO", "upperRange_value", "lowerRange_value"},
          {"response_code", "device_status", "nothing INFO", "upperRange_value", "lowerRange_value"}}},
        {"command 53, the code not read yet",
         u"write_transmitter_variable_units",
         {{u"transmitter_variable_code", empty}},
         {"EMPTY", "EMPTY"},
         {},
         {{"transmitter_variable_code INFO INDEX", "Units_var0"},
          {"response_code", "device_status", "transmitter_variable_code INFO INDEX", "Units_var0"}}},
        {"command 55, code selects no element",
         u"write_transmitter_variable_damping_value",
         {{u"transmitter_variable_code", i2(1)}},
         {"I2:1", "I2:1"},
         {at("1496, 74"), at("1496, 74"), at("1502, 74"), at("1502, 74")},
         {{"transmitter_variable_code INFO INDEX", "nothing"},
          {"response_code", "device_status", "transmitter_variable_code INFO INDEX", "nothing"}}},
        {"command 81, trim code selects no element",
         u"read_device_variable_trim_guidelines",
         {{u"device_variable_trim_code", i2(4)}},
         {"I2:4", "I2:4", "I2:4", "I2:4", "I2:4", "I2:4", "I2:4"},
         {at("2241, 62"), at("2241, 62"), at("2240, 62"), at("2240, 62"), at("2239, 62"), at("2239, 62"),
          at("2238, 62"), at("2238, 62"), at("2237, 62"), at("2237, 62"), at("2236, 62"), at("2236, 62"),
          at("2235, 62"), at("2235, 62")},
         {{"device_variable_trim_code INFO INDEX"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX", "nothing", "nothing", "nothing",
           "nothing", "nothing", "nothing", "nothing"}}},
        {"command 82, trim code selects no element",
         u"write_device_variable_trim_point",
         {{u"device_variable_trim_code", i2(4)}},
         {"I2:4", "I2:4", "I2:4", "I2:4", "I2:4", "I2:4"},
         {at("2265, 62"), at("2265, 62"), at("2264, 62"), at("2264, 62"), at("2263, 62"), at("2263, 62"),
          at("2273, 62"), at("2273, 62"), at("2272, 62"), at("2272, 62"), at("2271, 62"), at("2271, 62")},
         {{"device_variable_trim_code INFO INDEX", "nothing INFO", "nothing", "nothing"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX", "nothing INFO", "nothing",
           "nothing"}}},
        {"command 80 takes element 0 whatever the trim code holds",
         u"read_device_variable_trim_point",
         {{u"device_variable_trim_code", i2(4)}},
         {"I2:0", "I2:0", "I2:0"},
         {},
         {{"device_variable_trim_code INFO INDEX"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX", "Units_var0",
           "LowerTrimPoint_var0", "UpperTrimPoint_var0"}}},
    };
    // Command 81 has seven members, so a code selecting nothing gives seven lookups and 14
    // diagnostics. Command 82 has three members in each list, giving six lookups and 12
    // diagnostics.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // expect_build replaces the session, so each row starts clean. It runs this hold, builds,
        // and checks the diagnostics, the lists and that response codes were still added.
        expect_build(
            [&](Session& s) {
                // The overrides go on after hold_device, so they replace its UI1 0.
                hold_device(s);
                for (const auto& [name, value] : c.values) {
                    hold_value(s, name, value());
                }
            },
            c.command, c.diagnostics, c.lists);
        std::vector<std::string> indexes;
        // Only lookups on transmitter_variables are collected; members taken from another array
        // add nothing here.
        const std::string prefix = R"(IKernel.GetArrayElement(ArrayAttrs("transmitter_variables"), )";
        for (const auto& call : calls_starting(prefix)) {
            // Drops the prefix and the closing parenthesis, leaving only the index text, for
            // example I2:4.
            indexes.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
        }
        // Command 80's row expects I2:0 although the trim code holds I2 4, so its index does not
        // follow the variable.
        EXPECT_EQ(indexes, c.indexes);
    }
}

// INFO and INDEX come after the mask, INFO first, only where the command gives them,
// and stay on a member that does not resolve.
TEST_F(CommonPracticeCommandsTest, InfoAndIndexQualifiers)
{
    // The expected number of INFO and INDEX puts over the whole build, request and reply together.
    struct Case {
        const char16_t* name;
        std::size_t info;
        std::size_t index;
    };
    const Case cases[] = {
        {u"read_transmitter_variables", 4, 4},        // the four codes of the request only
        {u"write_pv_range_values", 2, 0},             // the two units members
        {u"set_transmitter_variable_zero", 0, 0},     // its code carries none
        {u"write_transmitter_variable_units", 2, 2},  // the code in both lists
        {u"write_transmitter_variable_damping_value", 2, 2},
        {u"read_device_variable_trim_point", 2, 2},
        {u"read_device_variable_trim_guidelines", 2, 2},  // TRIM_POINT_SUPPORT without INFO here
        {u"write_device_variable_trim_point", 4, 2},      // and with INFO alone here
        {u"reset_device_variable_trim", 2, 2},
        {u"write_pv_damping_value", 0, 0},
        {u"read_additional_transmitter_status", 0, 0},
    };
    // One session serves all rows; each build's log is read on its own.
    hold_device(*session);
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        ASSERT_EQ(build(c.name), S_OK);
        const auto log = host().log_texts();
        EXPECT_EQ(count(log, "IDataItem.put_InfoQualifier(True)"), c.info);
        EXPECT_EQ(count(log, "IDataItem.put_IndexQualifier(True)"), c.index);
        for (const auto& call : log) {
            // A qualifier is only ever put True; an item without one gets no put at all.
            EXPECT_EQ(call.find("Qualifier(False)"), std::string::npos) << call;
        }
    }

    // TRIM_POINT_SUPPORT of command 82: its reference, the mask, INFO, no INDEX, then
    // the list; the same when the trim code selects no element.
    for (SHORT trim_code : {0, 4}) {
        SCOPED_TRACE("trim code " + std::to_string(trim_code));
        // A fresh session per trim code, so the value held in one pass does not reach the next.
        session = make_session();
        hold_device(*session);
        // 0 selects element 0, while 4 selects nothing, which leaves TrimSupport unresolved.
        hold_value(*session, u"device_variable_trim_code", variant::i2(trim_code));
        ASSERT_EQ(build(u"write_device_variable_trim_point"), S_OK);
        const auto log = host().log_texts();
        // With no element, the item's reference is put as nothing, but the mask and INFO still
        // follow.
        const std::string reference = trim_code == 0 ? R"(IDataItem.putref_Reference(ItemRef("TrimSupport_var0", 0)))"
                                                     : "IDataItem.putref_Reference(nothing)";
        // The request is built from its last item: TRIM_POINT_SUPPORT is the first with INFO.
        const auto info = std::find(log.begin(), log.end(), "IDataItem.put_InfoQualifier(True)");
        // Both guards keep the five-call window inside the log.
        ASSERT_GE(info - log.begin(), 2);
        ASSERT_GE(log.end() - info, 3);
        // The order is reference, mask, INFO, then straight into the request list, with no INDEX
        // on this item.
        EXPECT_EQ(std::vector<std::string>(info - 2, info + 3),
                  (std::vector<std::string>{reference, "IDataItem.put_Mask(0)", "IDataItem.put_InfoQualifier(True)",
                                            "ITransaction.get_Request()", "IDataItemList.Add(DataItem, 1, 0)"}));
    }
}

// The longest list, code by code as the host receives it.
TEST_F(CommonPracticeCommandsTest, TheTwentyOneCodesOfCommand82)
{
    struct Code {
        LONG value;
        const char* kind;
        const char* description;
    };
    // Listed in ascending value, the order the host receives the codes, each with its kind and
    // full description.
    const Code expected[] = {
        {0, "SUCCESS",
         "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
        {2, "DATA_ENTRY_ERROR", "Invalid selection|fr|Mauvaise s?lection|de|Ung?ltige Wahl|kt|mukouna senntakudesu"},
        {3, "DATA_ENTRY_ERROR", "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
        {4, "DATA_ENTRY_ERROR", "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
        {5, "DATA_ENTRY_ERROR",
         "Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes empfang|kt|tadasiku "
         "tuusinnsaremasenndesita"},
        {6, "MISC_ERROR",
         "Field device specific error|fr|Erreur sp?cifique instrument|de|Feldger?te-spez.Fehler|kt|fwi-rudodebaisu "
         "era-"},
        {7, "MODE_ERROR",
         "In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
        {9, "PROCESS_ERROR",
         "Applied process too high|fr|Entr?e appliqu?e trop haute|de|Anwendungsproze? zu hoch|kt|nyuuryokutiga "
         "takasugimasu"},
        {10, "PROCESS_ERROR",
         "Applied process too low|fr|Entr?e appliqu?e trop basse|de|Anwendungsproze? z.tief|kt|nyuuryokutiga "
         "hikusugimasu"},
        {11, "MISC_ERROR", "Excess correction attempted"},
        {13, "MISC_ERROR", "Computational error, values unchanged"},
        {14, "DATA_ENTRY_WARNING",
         "Span too small|fr|Etendue de mesure r?gl?e trop petite|de|Me?sp.zu klein|kt|supannwo hirogetekudasai"},
        {16, "MODE_ERROR", "Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
        {17, "DATA_ENTRY_ERROR",
         "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ung?lt.Code:Feldger?te "
         "Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"},
        {18, "DATA_ENTRY_ERROR", "Invalid unit|fr|Mauvaise unit?|de|Ung?lt.phys.Einh|kt|mukouna tannidesu"},
        {19, "DATA_ENTRY_ERROR", "Device variable not allowed"},
        {32, "MODE_ERROR", "Busy"},
        {33, "MODE_ERROR", "Delayed response initiated"},
        {34, "MODE_ERROR", "Delayed response running"},
        {35, "MODE_ERROR", "Delayed response dead"},
        {36, "MODE_ERROR", "Delayed response conflict"},
    };
    hold_device(*session);
    ASSERT_EQ(build(u"write_device_variable_trim_point"), S_OK);
    const auto codes = demo::to_json(command_object(u"write_device_variable_trim_point"))["responseCodes"];
    // Equal sizes are checked first, so indexing expected stays in range. Codes are then matched
    // by position, so their order counts.
    ASSERT_EQ(codes.size(), std::size(expected));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE("code " + std::to_string(expected[i].value));
        EXPECT_EQ(codes[i]["value"], expected[i].value);
        EXPECT_EQ(codes[i]["kind"], expected[i].kind);
        EXPECT_EQ(codes[i]["description"], expected[i].description);
        // The help text is empty for every code.
        EXPECT_EQ(codes[i]["help"], "");
    }
}

// Every other text once, and the codes whose kind or text depends on the command.
TEST_F(CommonPracticeCommandsTest, ResponseCodeKindsAndTexts)
{
    struct Case {
        const char16_t* command;
        LONG value;
        const char* kind;
        const char* description;  // null: the same text as in another row
    };
    // In these rows the same value differs by command. Code 2 is MISC_ERROR for command 33 and
    // DATA_ENTRY_ERROR for set_transmitter_variable_zero. Code 8 comes in three variants across
    // commands 34, 48 and 33.
    const Case cases[] = {
        {u"read_transmitter_variables", 2, "MISC_ERROR", nullptr},
        {u"set_transmitter_variable_zero", 2, "DATA_ENTRY_ERROR", nullptr},
        {u"read_transmitter_variables", 5, "MISC_ERROR", nullptr},
        {u"read_device_variable_trim_point", 5, "DATA_ENTRY_ERROR", nullptr},
        {u"reset_device_variable_trim", 5, "DATA_ENTRY_ERROR", nullptr},
        {u"write_pv_damping_value", 8, "DATA_ENTRY_WARNING",
         "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf n?chstm?gl.Wert gesetzt|kt|tikai "
         "ataini seltutosimasu"},
        {u"write_transmitter_variable_damping_value", 8, "DATA_ENTRY_WARNING", nullptr},
        {u"read_additional_transmitter_status", 8, "MISC_WARNING",
         "Update In progress|fr|Mise ? jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"},
        {u"read_transmitter_variables", 8, "MISC_WARNING",
         "Update fail|fr|La mise ? jour a ?chou?|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
        {u"set_pv_zero", 9, "PROCESS_ERROR", nullptr},
        {u"write_pv_range_values", 9, "DATA_ENTRY_ERROR",
         "Lower range value too high|fr|Val basse ?ch trop haute|de|Me?anfang zu hoch|kt|.b.Lower .e.rennzino ataiga "
         "takasugimasu"},
        {u"trim_pv_current_dac_gain", 9, "MODE_ERROR",
         "Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei "
         "dennryuumo-doni naltuteimasenn"},
        {u"set_pv_upper_range_value", 10, "PROCESS_ERROR", nullptr},
        {u"write_pv_range_values", 10, "DATA_ENTRY_ERROR",
         "Lower range value too low|fr|Val basse ?ch trop basse|de|Me?anfang zu niedrig|kt|.b.Lower .e.rennzino ataiga "
         "hikusugimasu"},
        {u"enter_exit_fixed_pv_current_mode", 11, "MODE_ERROR",
         "In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu"},
        {u"trim_pv_current_dac_zero", 11, "MODE_ERROR", nullptr},
        {u"write_transmitter_variable_units", 11, "DATA_ENTRY_ERROR",
         "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ung?lt.Code:Feldger?te "
         "Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"},
        {u"write_pv_range_values", 11, "DATA_ENTRY_ERROR",
         "Upper range value too high|fr|Valeur haute ?ch trop haute|de|Me?ende zu hoch|kt|.b.Upper .e.rennzino ataiga "
         "takasugimasu"},
        {u"write_transmitter_variable_units", 12, "DATA_ENTRY_ERROR",
         "Invalid unit|fr|Mauvaise unit?|de|Ung?lt.phys.Einh|kt|mukouna tannidesu"},
        {u"write_pv_range_values", 12, "DATA_ENTRY_ERROR",
         "Upper range value too low|fr|Valeur haute ?ch trop basse|de|Me?ende zu niedrig|kt|.b.Upper .e.rennzino "
         "ataiga hikusugimasu"},
        {u"write_pv_range_values", 13, "DATA_ENTRY_ERROR",
         "Lower range value and upper range value out of limits|fr|Valeurs haute et basse ?ch hors "
         "limites|de|Me?anfang "
         "und -ende au?erhalb Me?grenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo "
         "koeteimasu"},
        {u"write_pv_range_values", 14, "DATA_ENTRY_WARNING", nullptr},
        {u"set_pv_upper_range_value", 14, "DATA_ENTRY_WARNING",
         "Span too small|fr|Etendue de mesure r?gl?e trop petite|de|Me?sp.zu klein|kt|supannwo hirogetekudasai"},
        {u"set_pv_lower_range_value", 14, "DATA_ENTRY_WARNING",
         "New lower range value pushed upper range value over upper sensor limit|fr|La nouv valeur basse ?ch repousse "
         "la valeur haute ?ch au-del? du maxi de gamme|de|Neuer Me?anfang hat Me?ende ?ber die obere "
         "Me?bereichsgrenze geschoben|kt|atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga "
         "sennsa-rimiltutowo koemasita"},
        {u"read_device_variable_trim_guidelines", 17, "DATA_ENTRY_ERROR", nullptr},
        {u"read_device_variable_trim_guidelines", 19, "DATA_ENTRY_ERROR", "Device variable not allowed"},
        {u"reset_device_variable_trim", 32, "MODE_ERROR", "Busy"},
        {u"perform_master_reset", 16, "MODE_ERROR",
         "Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
        {u"reset_configuration_change_flag", 7, "MODE_ERROR",
         "In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    };
    // Held once; expect_response_code rebuilds the command for each row, so a command listed twice
    // is built twice.
    hold_device(*session);
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.command) + " code " + std::to_string(c.value));
        expect_response_code(c.command, c.value, c.kind, c.description);
    }
}

// A member that does not resolve posts its diagnostics and keeps its place with no
// reference; the build goes on.
TEST_F(CommonPracticeCommandsTest, UnresolvedMembers)
{
    // Empties the array so that no element 0 exists for members to come from.
    auto no_element = [](const char16_t* array) {
        return [array](Session& s) { registered_object<ArrayAttrs>(s, array).hold_empty(); };
    };
    // Removes the named member from device variable 0's collection, so a lookup of that member
    // finds nothing.
    auto without = [](std::u16string_view member) {
        return [member](Session& s) {
            auto& collection = registered_object<CollectionAttrs>(s, u"device_variable_0");
            std::erase_if(collection.members->entries, [&](auto* entry) { return entry->name == member; });
        };
    };
    // Swaps the member for one of collection kind that names device_variable_0 itself. The member
    // exists, but it is not a variable.
    auto not_a_variable_member = [](const char16_t* member) {
        return [member](Session& s) {
            auto& collection = registered_object<CollectionAttrs>(s, u"device_variable_0");
            // Removing first leaves exactly one member by that name once the replacement is added.
            std::erase_if(collection.members->entries, [&](auto* entry) { return entry->name == member; });
            collection.hold_member(member, u"device_variable_0", ItemKind::COLLECTION);
        };
    };
    struct Case {
        const char* label;
        const char16_t* command;
        std::function<void(Session&)> hold;
        std::vector<std::string> diagnostics;
        Lists lists;
    };
    // With no element 0, each unresolved member posts two diagnostics; with a member missing or
    // not a variable, it posts one. Command 33 loses only its Units members, so its Value members
    // still resolve. Command 82 loses only Value, so TrimSupport and Units stay.
    const Case cases[] = {
        {"command 34, no element 0",
         u"write_pv_damping_value",
         no_element(u"dynamic_variables"),
         {at(" 129, 48"), at(" 129, 48"), at(" 134, 78"), at(" 134, 78")},
         {{"nothing"}, {"response_code", "device_status", "nothing"}}},
        {"command 40, no element 0",
         u"enter_exit_fixed_pv_current_mode",
         no_element(u"dynamic_variables"),
         {at(" 331, 48"), at(" 331, 48"), at(" 335, 78"), at(" 335, 78")},
         {{"nothing"}, {"response_code", "device_status", "nothing"}}},
        {"command 47, no element 0",
         u"write_pv_transfer_function",
         no_element(u"dynamic_variables"),
         {at(" 536, 48"), at(" 536, 48"), at(" 541, 78"), at(" 541, 78")},
         {{"nothing"}, {"response_code", "device_status", "nothing"}}},
        {"command 80, no element 0",
         u"read_device_variable_trim_point",
         no_element(u"transmitter_variables"),
         {at("2207, 38"), at("2207, 38"), at("2206, 38"), at("2206, 38"), at("2205, 38"), at("2205, 38")},
         {{"device_variable_trim_code INFO INDEX"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX", "nothing", "nothing", "nothing"}}},
        {"command 44, no member DIGITAL_UNITS",
         u"write_pv_units",
         without(u"DIGITAL_UNITS"),
         {at(" 440, 48"), at(" 445, 78")},
         {{"nothing"}, {"response_code", "device_status", "nothing"}}},
        {"command 46, no member ANALOG_VALUE",
         u"trim_pv_current_dac_gain",
         without(u"ANALOG_VALUE"),
         {at(" 503, 48"), at(" 508, 78")},
         {{"nothing"}, {"response_code", "device_status", "nothing"}}},
        {"command 53, no member DIGITAL_UNITS",
         u"write_transmitter_variable_units",
         without(u"DIGITAL_UNITS"),
         {at("1425, 74"), at("1431, 74")},
         {{"transmitter_variable_code INFO INDEX", "nothing"},
          {"response_code", "device_status", "transmitter_variable_code INFO INDEX", "nothing"}}},
        {"command 33, no member DIGITAL_UNITS",
         u"read_transmitter_variables",
         without(u"DIGITAL_UNITS"),
         {at(" 103, 76"), at(" 100, 76"), at("  97, 76"), at("  94, 76")},
         {{"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
           "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
          {"response_code", "device_status", "transmitter_variable_code_1", "nothing", "Value_var0",
           "transmitter_variable_code_2", "nothing", "Value_var0", "transmitter_variable_code_3", "nothing",
           "Value_var0", "transmitter_variable_code_4", "nothing", "Value_var0"}}},
        {"command 82, no member DIGITAL_VALUE",
         u"write_device_variable_trim_point",
         without(u"DIGITAL_VALUE"),
         {at("2265, 62"), at("2273, 62")},
         {{"device_variable_trim_code INFO INDEX", "TrimSupport_var0 INFO", "Units_var0", "nothing"},
          {"response_code", "device_status", "device_variable_trim_code INFO INDEX", "TrimSupport_var0 INFO",
           "Units_var0", "nothing"}}},
        {"command 45, ANALOG_VALUE not a variable",
         u"trim_pv_current_dac_zero",
         not_a_variable_member(u"ANALOG_VALUE"),
         {at(" 470, 48", not_a_variable), at(" 475, 78", not_a_variable)},
         {{"nothing"}, {"response_code", "device_status", "nothing"}}},
        {"command 33, DIGITAL_VALUE not a variable",
         u"read_transmitter_variables",
         not_a_variable_member(u"DIGITAL_VALUE"),
         {at(" 104, 76", not_a_variable), at(" 101, 76", not_a_variable), at("  98, 76", not_a_variable),
          at("  95, 76", not_a_variable)},
         {{"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
           "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
          {"response_code", "device_status", "transmitter_variable_code_1", "Units_var0", "nothing",
           "transmitter_variable_code_2", "Units_var0", "nothing", "transmitter_variable_code_3", "Units_var0",
           "nothing", "transmitter_variable_code_4", "Units_var0", "nothing"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row gets a new session from expect_build, which also checks that the codes were
        // still added after the unresolved members.
        expect_build(
            [&](Session& s) {
                // hold_device runs first, then the row's change is applied on top of the device it
                // set up.
                hold_device(s);
                c.hold(s);
            },
            c.command, c.diagnostics, c.lists);
    }
}

}  // namespace
}  // namespace zeb::testing
