// The device's own commands as the host receives them: 130 with its enter and leave
// transactions, 131 with one transaction per device parameter in its two reply layouts,
// 132 with one per writable parameter; each built as one sequence of host calls, failures
// in its late links, and builds repeated on the same object.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "server/catalogue.h"
#include "standin/commands.h"
#include "standin/items.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

using standin::CmdAttrs;
using Strings = std::vector<std::string>;

// The device parameters: 0, 3 to 11, 14, 15, 22, 26, 27, 29, 32, 33, 34, 41 to 45, 47
// and 60 to 79; the writable ones are those below 60.
std::vector<LONG> numbers_from(std::initializer_list<std::pair<LONG, LONG>> ranges)
{
    // Each pair is an inclusive range, expanded in order, so {3, 11} adds the nine numbers 3 to
    // 11. A pair whose first number exceeds its last adds nothing.
    std::vector<LONG> out;
    for (const auto& [first, last] : ranges) {
        for (LONG n = first; n <= last; ++n) {
            out.push_back(n);
        }
    }
    return out;
}
// The ranges hold 1+9+2+1+2+1+3+5+1+20 = 45 numbers. The parameter test asserts that count, so a
// mistyped range fails there.
const std::vector<LONG> read_numbers =
    numbers_from({{0, 0}, {3, 11}, {14, 15}, {22, 22}, {26, 27}, {29, 29}, {32, 34}, {41, 45}, {47, 47}, {60, 79}});
// These are the same ranges without 60 to 79, giving 25 numbers in the same order as the first 25
// of read_numbers.
const std::vector<LONG> write_numbers =
    numbers_from({{0, 0}, {3, 11}, {14, 15}, {22, 22}, {26, 27}, {29, 29}, {32, 34}, {41, 45}, {47, 47}});
// The replies of command 131 that carry the device's status word: not 6 nor 11.
const std::set<LONG> with_status_word = {0, 3, 4, 5, 7, 8, 9, 10};

std::string parameter(LONG n)
{
    char name[8];
    // Two digits with a leading zero, so 9 gives "p09" and 60 gives "p60".
    std::snprintf(name, sizeof name, "p%02d", static_cast<int>(n));
    return name;
}

// Compared verbatim with the description the JSON dump gives for response code 0, language tags
// and separators included.
const std::string no_specific_error =
    "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn";

std::size_t count(const Strings& log, std::string_view call)
{
    // A prefix match, so "ICmdAttrs.put_Number(" counts that call whatever its argument.
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const std::string& c) { return c.starts_with(call); }));
}

// Where `call` first stands in the log (the log's size when it is missing).
std::size_t position(const Strings& log, const std::string& call)
{
    // Matches the whole call text. Callers compare the result with the log's size before slicing
    // or indexing with it.
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), call) - log.begin());
}

class DeviceSpecificCommandsTest : public ::testing::Test {
protected:
    // Each test gets a fresh session. The failure test also replaces it for each case, so call
    // counts and command state start over.
    std::unique_ptr<Session> session = make_session();
    Host& host() { return session->host; }
    CmdAttrs& command_object(std::u16string_view name) { return registered_object<CmdAttrs>(*session, name); }

    Reply<ICmdAttrs> build(std::u16string_view name)
    {
        // The registered object is fetched before the log is cleared, so afterwards the log holds
        // only the calls ComputeCmdAttrs makes on the host.
        auto obj = registered<ICmdAttrs>(*session, name);
        host().clear_log();
        return request(*session, &IDDDataModel::ComputeCmdAttrs, bstr(name).get(), obj);
    }

    // Request and reply of each transaction, in the order of the command's list.
    std::vector<Strings> lists(std::u16string_view name)
    {
        std::vector<Strings> out;
        // Two lists per transaction, request then reply, so command 130 with its two transactions
        // yields four.
        for (const auto* transaction : command_object(name).transactions.entries) {
            out.push_back(shown(transaction->request));
            out.push_back(shown(transaction->reply));
        }
        return out;
    }
};

TEST_F(DeviceSpecificCommandsTest, Command130EntersWithOneAndLeavesWithZero)
{
    const auto reply = build(u"enter_progarmming_mode");
    ASSERT_EQ(reply.hr, S_OK);
    const auto& object = command_object(u"enter_progarmming_mode");
    EXPECT_EQ(object.number, 130);
    EXPECT_EQ(object.operation, 1);  // WRITE
    // The request lists below differ only in their last value: 1 for transaction 0 and 0 for
    // transaction 1.
    EXPECT_EQ(transaction_numbers(object), (std::vector<LONG>{0, 1}));
    const Strings reply_items = {"response_code", "device_status", "255", "255", "device_status_bits"};
    EXPECT_EQ(lists(u"enter_progarmming_mode"),
              (std::vector<Strings>{{"0", "0", "1"}, reply_items, {"0", "0", "0"}, reply_items}));
    const auto log = host().log_texts();
    // These counts follow from the lists above. There are 2 transactions and 4 item lists, with
    // 3+5 items each for 16 items. The 3 request values and the two 255s of each reply are the 10
    // value items of kind 0. The 3 named reply items each make one reference with mask 0, 6 in
    // all.
    EXPECT_EQ(count(log, "CoCreateInstance(Transaction,"), 2u);
    EXPECT_EQ(count(log, "CoCreateInstance(DataItemList,"), 4u);
    EXPECT_EQ(count(log, "CoCreateInstance(DataItem,"), 16u);
    EXPECT_EQ(count(log, "IDataItem.put_Kind(0)"), 10u);
    EXPECT_EQ(count(log, "CoCreateInstance(ItemRef,"), 6u);
    EXPECT_EQ(count(log, "IDataItem.put_Mask(0)"), 6u);
    EXPECT_EQ(count(log, "CoCreateInstance(ResponseCodeList,"), 1u);
    EXPECT_EQ(count(log, "CoCreateInstance(ResponseCode,"), 1u);
    // The request of transaction 0 goes in last item first: 1, 0, 0.
    const auto reply_list = position(log, "ITransaction.putref_Reply(DataItemList)");
    // position returns the log's size when the call is missing, so this guards the slice below.
    ASSERT_LT(reply_list, log.size());
    Strings values;
    std::copy_if(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(reply_list), std::back_inserter(values),
                 [](const std::string& call) { return call.starts_with("IDataItem.put_Value("); });
    EXPECT_EQ(values, (Strings{"IDataItem.put_Value(I2:1)", "IDataItem.put_Value(I2:0)", "IDataItem.put_Value(I2:0)"}));
}

// The replies of commands 131 and 132, before the parameter they end with.
const Strings with_word = {"response_code", "device_status", "255", "255", "device_status_bits", "255", "255", "255"};
const Strings without_word = {"response_code", "device_status", "255", "255", "255", "255", "255", "255", "255"};

// 131 reads each parameter, 132 writes each one below p60, in the transaction of its number.
TEST_F(DeviceSpecificCommandsTest, ParameterCommandsHaveATransactionPerParameter)
{
    struct Case {
        const char16_t* name;
        LONG number;
        LONG operation;
        const std::vector<LONG>& transactions;
        std::size_t count;
        std::function<Strings(LONG)> request;
        std::function<Strings(LONG)> reply;
    };
    // Takes the items by value, so the shared lists above are copied rather than extended.
    auto ending_with_parameter = [](Strings items, LONG n) {
        items.push_back(parameter(n));
        return items;
    };
    // For 131, the reply for n = 6 uses without_word because 6 is not in with_status_word, while n
    // = 3 uses with_word.
    const Case cases[] = {
        {u"read_parameter", 131, 0, read_numbers, 45, [](LONG n) { return Strings{std::to_string(n)}; },
         [&](LONG n) { return ending_with_parameter(with_status_word.contains(n) ? with_word : without_word, n); }},
        {u"write_parameter", 132, 1, write_numbers, 25,
         [](LONG n) {
             // The request of 132 is the number followed by the parameter's reference, for example
             // {"9", "p09"} for 9.
             return Strings{std::to_string(n), parameter(n)};
         },
         [&](LONG n) { return ending_with_parameter(without_word, n); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        ASSERT_EQ(build(c.name).hr, S_OK);
        const auto& object = command_object(c.name);
        EXPECT_EQ(object.number, c.number);
        EXPECT_EQ(object.operation, c.operation);
        // Guards the tables: if read_numbers or write_numbers changes size, the case fails here
        // before any transaction is compared.
        ASSERT_EQ(c.transactions.size(), c.count);
        EXPECT_EQ(transaction_numbers(object), c.transactions);
        std::vector<Strings> expected;
        for (LONG n : c.transactions) {
            expected.push_back(c.request(n));
            expected.push_back(c.reply(n));
        }
        // Compares every request and reply list in order: 90 lists for 131 and 50 for 132.
        EXPECT_EQ(lists(c.name), expected);
    }
    // 132 names its parameter in request and reply through two item references of their own.
    const auto& first = *command_object(u"write_parameter").transactions.entries.at(0);
    // Entry 1 of the request and entry 9, the last, of the reply both name the parameter.
    // Different references mean the two items do not share one.
    EXPECT_NE(first.request->entries.at(1)->reference, first.reply->entries.at(9)->reference);
}

TEST_F(DeviceSpecificCommandsTest, EachCommandHasOnlyResponseCode0)
{
    for (const char16_t* name : {u"enter_progarmming_mode", u"read_parameter", u"write_parameter"}) {
        SCOPED_TRACE(to_utf8(name));
        ASSERT_EQ(build(name).hr, S_OK);
        // The dump's responseCodes array, whose single entry is checked field by field.
        const auto codes = demo::to_json(command_object(name))["responseCodes"];
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0]["value"], 0);
        EXPECT_EQ(codes[0]["kind"], "SUCCESS");
        EXPECT_EQ(codes[0]["description"], no_specific_error);
        EXPECT_EQ(codes[0]["help"], "");
    }
}

// The links are invisible to the host: number and operation once, at the start, every
// transaction whole before the next, and the response codes only after the last one.
TEST_F(DeviceSpecificCommandsTest, TheLinkedCommandsAreOneSequenceOfCalls)
{
    struct Case {
        const char16_t* name;
        const char* number;
        const char* operation;
        const std::vector<LONG>* transactions;
    };
    const Case cases[] = {
        {u"read_parameter", "ICmdAttrs.put_Number(131)", "ICmdAttrs.put_Operation(0)", &read_numbers},
        {u"write_parameter", "ICmdAttrs.put_Number(132)", "ICmdAttrs.put_Operation(1)", &write_numbers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        ASSERT_EQ(build(c.name).hr, S_OK);
        const auto log = host().log_texts();
        // Guards the indexing of the first three calls.
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ((Strings{log[0], log[1], log[2]}),
                  (Strings{c.number, c.operation, "CoCreateInstance(Transaction, ITransaction)"}));
        EXPECT_EQ(count(log, "ICmdAttrs.put_Number("), 1u);
        EXPECT_EQ(count(log, "ICmdAttrs.put_Operation("), 1u);
        // Each transaction is appended before the next one is created.
        Strings order;
        // Keeps only the calls that start a transaction, append it, and set up the response codes.
        // The expected list is therefore two calls per transaction plus two at the end.
        for (const auto& call : log) {
            if (call.starts_with("ITransaction.put_Number(") || call == "ITransactionList.Add(Transaction)" ||
                call.starts_with("ICmdAttrs.putref_ResponseCodes(") || call == "IResponseCodeList.Add(ResponseCode)") {
                order.push_back(call);
            }
        }
        Strings expected;
        for (LONG n : *c.transactions) {
            expected.push_back("ITransaction.put_Number(" + std::to_string(n) + ")");
            expected.push_back("ITransactionList.Add(Transaction)");
        }
        expected.push_back("ICmdAttrs.putref_ResponseCodes(ResponseCodeList)");
        expected.push_back("IResponseCodeList.Add(ResponseCode)");
        EXPECT_EQ(order, expected);
        // The build makes no call on the host's kernel or component-model interfaces.
        EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& call) {
            return call.starts_with("IKernel.") || call.starts_with("IComponentModel.");
        }));
    }
}

// Lists go in at the front, so each is built from its last item: the parameter first.
TEST_F(DeviceSpecificCommandsTest, ItemsAreMadeFromTheLastOneBack)
{
    struct Case {
        const char* label;
        const char16_t* command;
        LONG transaction;
        LONG next;  // the transaction after it
        Strings made;
    };
    const std::string init = "IItemRef.Init(";
    const Case cases[] = {
        {"131, with status word",
         u"read_parameter",
         0,
         3,
         {"I2:0", "p00", "I2:255", "I2:255", "I2:255", "device_status_bits", "I2:255", "I2:255", "device_status",
          "response_code"}},
        {"131, without status word",
         u"read_parameter",
         6,
         7,
         {"I2:6", "p06", "I2:255", "I2:255", "I2:255", "I2:255", "I2:255", "I2:255", "I2:255", "device_status",
          "response_code"}},
        {"132",
         u"write_parameter",
         4,
         5,
         {"p04", "I2:4", "p04", "I2:255", "I2:255", "I2:255", "I2:255", "I2:255", "I2:255", "I2:255", "device_status",
          "response_code"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(build(c.command).hr, S_OK);
        const auto log = host().log_texts();
        // The window runs from this transaction's number to the next one's, covering its request
        // and reply. The assert below fails if the first number is missing or does not come before
        // the second.
        const auto begin = position(log, "ITransaction.put_Number(" + std::to_string(c.transaction) + ")");
        const auto end = position(log, "ITransaction.put_Number(" + std::to_string(c.next) + ")");
        ASSERT_LT(begin, end);
        Strings made;
        for (auto i = begin; i < end; ++i) {
            const std::string& call = log[i];
            if (call.starts_with("IDataItem.put_Value(")) {
                // "IDataItem.put_Value(" is 20 characters long. Dropping it and the closing
                // parenthesis turns "IDataItem.put_Value(I2:9)" into "I2:9".
                made.push_back(call.substr(20, call.size() - 21));
            } else if (call.starts_with("IItemRef.Init(\"")) {
                // "IItemRef.Init(\"" is 15 characters long, so the name runs up to the next quote:
                // IItemRef.Init("p09", 0) gives "p09".
                made.push_back(call.substr(15, call.find('"', 15) - 15));
            }
        }
        // Take 132's transaction 4. The request {"4", "p04"} reversed gives p04, I2:4. The ten
        // reply items follow reversed, starting with p04, making twelve in all.
        EXPECT_EQ(made, c.made);
    }
}

// The whole request of one transaction of 132, call by call.
TEST_F(DeviceSpecificCommandsTest, TheRequestOfCommand132IsBuiltFromItsParameterBack)
{
    ASSERT_EQ(build(u"write_parameter").hr, S_OK);
    const auto log = host().log_texts();
    const auto begin = position(log, "ITransaction.put_Number(9)");
    // Ensures eighteen calls follow the start, so the slice stays inside the log.
    ASSERT_LT(begin + 18, log.size());
    // The parameter reference, the request's last item, is created and added first, then the
    // number. Each add fetches the request list again through get_Request. The reply list is
    // created only after both items are in.
    EXPECT_EQ(Strings(log.begin() + static_cast<std::ptrdiff_t>(begin),
                      log.begin() + static_cast<std::ptrdiff_t>(begin + 18)),
              (Strings{
                  "ITransaction.put_Number(9)",
                  "CoCreateInstance(DataItemList, IDataItemList)",
                  "ITransaction.putref_Request(DataItemList)",
                  "CoCreateInstance(DataItem, IDataItem)",
                  "IDataItem.put_Kind(1)",
                  "CoCreateInstance(ItemRef, IItemRef)",
                  R"(IItemRef.Init("p09", 0))",
                  R"(IDataItem.putref_Reference(ItemRef("p09", 0)))",
                  "IDataItem.put_Mask(0)",
                  "ITransaction.get_Request()",
                  "IDataItemList.Add(DataItem, 1, 0)",
                  "CoCreateInstance(DataItem, IDataItem)",
                  "IDataItem.put_Kind(0)",
                  "IDataItem.put_Value(I2:9)",
                  "ITransaction.get_Request()",
                  "IDataItemList.Add(DataItem, 1, 0)",
                  "CoCreateInstance(DataItemList, IDataItemList)",
                  "ITransaction.putref_Reply(DataItemList)",
              }));
}

// Every variable the three commands name is one the host has registered.
TEST_F(DeviceSpecificCommandsTest, EveryNamedVariableIsRegistered)
{
    std::set<std::string> named;
    for (const char16_t* name : {u"enter_progarmming_mode", u"read_parameter", u"write_parameter"}) {
        ASSERT_EQ(build(name).hr, S_OK);
        for (const auto& call : host().log_texts()) {
            if (call.starts_with("IItemRef.Init(\"")) {
                EXPECT_TRUE(call.ends_with("\", 0)")) << call;  // VARIABLE
                // Only the name is kept, using the same 15-character prefix as above. Repeats
                // across transactions and commands collapse in the set.
                named.insert(call.substr(15, call.find('"', 15) - 15));
            }
        }
    }
    // The write numbers are a subset of the read numbers, so the three reply names plus the 45
    // read parameters make up the whole expected set.
    std::set<std::string> expected = {"response_code", "device_status", "device_status_bits"};
    for (LONG n : read_numbers) {
        expected.insert(parameter(n));
    }
    EXPECT_EQ(named, expected);
    for (const auto& name : named) {
        // Each name must have a row among the catalogue's variables.
        EXPECT_NE(find_row(catalogue::variables(), bstr(to_utf16(name)).get()), nullptr) << name;
    }
}

// A failure ends the whole chain with its code; the host's Obj is left as it was given,
// and the command keeps what was appended before the failing step.
TEST_F(DeviceSpecificCommandsTest, AFailureInALateLinkEndsTheWholeBuild)
{
    struct Case {
        const char* label;
        const char16_t* command;
        const char* call;
        int nth;
        std::vector<LONG> left;  // the transactions the command keeps
        int codes;               // -1: the response-code list from before the build
    };
    auto up_to = [](const std::vector<LONG>& numbers, LONG last) {
        // Copies up to and including `last`, which must be in the list.
        return std::vector<LONG>(numbers.begin(), std::find(numbers.begin(), numbers.end(), last) + 1);
    };
    // 77 is the 43rd read number: 25 numbers lie below 60, and 60 to 77 add 18 more. So the 43rd
    // put_Number fails and transactions up to 76 stay. Likewise 22 is the 13th write number. Write
    // transaction 47 is the 25th, so its fifth add is the 24*12+5 = 293rd.
    const Case cases[] = {
        {"131, transaction 77", u"read_parameter", "ITransaction.put_Number", 43, up_to(read_numbers, 76), -1},
        // The first reference of transaction 79, after 8 transactions with four and 36 with three.
        {"131, reference to p79", u"read_parameter", "IItemRef.Init", 8 * 4 + 36 * 3 + 1, up_to(read_numbers, 78), -1},
        {"131, transaction 79 appended", u"read_parameter", "ITransactionList.Add", 45, up_to(read_numbers, 78), -1},
        {"131, its response code", u"read_parameter", "IResponseCodeList.Add", 1, read_numbers, 0},
        {"132, transaction 22", u"write_parameter", "ITransaction.put_Number", 13, up_to(write_numbers, 15), -1},
        // Twelve items a transaction: the fifth of the 25th.
        {"132, transaction 47", u"write_parameter", "IDataItemList.Add", 24 * 12 + 5, up_to(write_numbers, 45), -1},
        {"132, its response-code list", u"write_parameter", "ICmdAttrs.putref_ResponseCodes", 1, write_numbers, -1},
        {"132, its response code", u"write_parameter", "IResponseCode.put_Description", 1, write_numbers, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new session for each case resets the host's call counts and the command object.
        session = make_session();
        auto& object = command_object(c.command);
        // The pointer is kept so the case can tell whether the build replaced the list.
        standin::ResponseCodeList* const codes_before = object.response_codes;
        auto obj = registered<ICmdAttrs>(*session, c.command);
        ICmdAttrs* const given = obj.get();
        host().clear_log();
        const auto before = host().snapshot();
        // The same code must come back unchanged in the reply.
        host().fail_call(c.call, c.nth, E_ACCESSDENIED);
        const auto reply = request(*session, &IDDDataModel::ComputeCmdAttrs, bstr(c.command).get(), obj);
        EXPECT_EQ(reply.hr, E_ACCESSDENIED);
        EXPECT_FALSE(reply.result);
        EXPECT_EQ(obj.get(), given);
        // The failing call is the last one logged, so the build makes no further host call after
        // it.
        EXPECT_TRUE(host().log_texts().back().starts_with(c.call)) << host().log_texts().back();
        EXPECT_EQ(object.number, c.command == std::u16string_view(u"read_parameter") ? 131 : 132);
        EXPECT_EQ(transaction_numbers(object), c.left);
        // When the response code's Add or put_Description fails, the new list is already on the
        // command and has no entries. A failing putref leaves the old list in place.
        if (c.codes < 0) {
            EXPECT_EQ(object.response_codes, codes_before);
        } else {
            EXPECT_NE(object.response_codes, codes_before);
            EXPECT_EQ(object.response_codes->entries.size(), static_cast<std::size_t>(c.codes));
        }
        // Whatever the build created before failing must be released, measured against the
        // snapshot taken before the request.
        EXPECT_NO_LEAKS(host(), before);
    }
}

// A second build on the same object appends all transactions again and replaces the
// response-code list.
TEST_F(DeviceSpecificCommandsTest, ASecondBuildAppendsAgain)
{
    // Concatenates the list with itself, since a second build appends the same numbers after the
    // first set.
    auto twice = [](const std::vector<LONG>& numbers) {
        std::vector<LONG> out = numbers;
        out.insert(out.end(), numbers.begin(), numbers.end());
        return out;
    };
    struct Case {
        const char16_t* name;
        std::vector<LONG> transactions;
    };
    const Case cases[] = {
        {u"enter_progarmming_mode", {0, 1, 0, 1}},
        {u"read_parameter", twice(read_numbers)},
        {u"write_parameter", twice(write_numbers)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        ASSERT_EQ(build(c.name).hr, S_OK);
        const auto& object = command_object(c.name);
        standin::ResponseCodeList* const first_codes = object.response_codes;
        // The second build runs on the same session and object, with nothing reset in between.
        ASSERT_EQ(build(c.name).hr, S_OK);
        EXPECT_EQ(transaction_numbers(object), c.transactions);
        // Each build installs a new list, and that list holds one code rather than two.
        EXPECT_NE(object.response_codes, first_codes);
        EXPECT_EQ(object.response_codes->entries.size(), 1u);
    }
    // The cases share one session, so after two builds write_parameter's object holds 2 × 25
    // transactions.
    EXPECT_EQ(command_object(u"write_parameter").transactions.entries.size(), 50u);
}

}  // namespace
}  // namespace zeb::testing
