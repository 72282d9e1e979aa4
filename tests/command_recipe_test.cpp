// The command description recipe, as the host sees it: the order of the calls, lists
// filled from the front so that they end in wire order, what each kind of data item
// gets, the response codes after the transactions, and what a failure leaves behind.
#include <algorithm>

#include "recipes/command.h"
#include "server/catalogue.h"
#include "standin/commands.h"
#include "standin/items.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

using standin::CmdAttrs;

class CommandRecipeTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = make_session();
    Host& host() { return session->host; }
    CmdAttrs& command_object(std::u16string_view name) { return registered_object<CmdAttrs>(*session, name); }

    // The host's request for the command's attributes; the log holds its calls.
    Reply<ICmdAttrs> build(std::u16string_view name)
    {
        auto obj = registered<ICmdAttrs>(*session, name);
        host().clear_log();
        // Goes through the host's ComputeCmdAttrs request with the name and the object. The Reply
        // carries the HRESULT in hr, which every caller checks against S_OK before reading the
        // log.
        return request(*session, &IDDDataModel::ComputeCmdAttrs, bstr(name).get(), obj);
    }

    // The recipe on data a test gives, written into the object of `name`.
    HRESULT build(const cmd::Command& data, std::u16string_view name = u"read_message")
    {
        // The recipe gets the host's kernel and component model through this context, the same
        // pair a request by name works with.
        const Context context{host().kernel().ref<IKernel>(), host().model().ref<IComponentModel>()};
        auto obj = registered<ICmdAttrs>(*session, name);
        host().clear_log();
        // Runs cmd::build on the test's own data, bypassing the command catalogue. The default
        // object, read_message, is the one the qualifier test reads back afterwards.
        return guarded([&] { cmd::build(context, obj.address(), data); });
    }

    std::vector<std::string> log() { return host().log_texts(); }
};

// The calls from `from` on (the first that equals it) up to, not including, `to`.
std::vector<std::string> between(const std::vector<std::string>& log, const std::string& from, const std::string& to)
{
    // If `from` never occurs, begin is the end and the slice is empty, so a missing anchor fails
    // the comparison instead of reading past the log.
    auto begin = std::find(log.begin(), log.end(), from);
    // The search for `to` starts at `from`, so an earlier `to` is ignored. With no later `to`, the
    // slice runs to the end of the log.
    auto end = std::find(begin, log.end(), to);
    return {begin, end};
}

std::size_t count(const std::vector<std::string>& log, const std::string& call)
{
    // std::count yields a signed difference. The cast lets callers compare the result with
    // unsigned literals such as 14u.
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), call));
}

TEST_F(CommandRecipeTest, TheRequestOfCommand11IsCompleteBeforeTheReplyListComes)
{
    auto reply = build(u"read_unique_identifier_with_tag");
    ASSERT_EQ(reply.hr, S_OK);
    const auto calls = log();
    // Keeps the 17-element slice below from running past a short log.
    ASSERT_GE(calls.size(), 17u);
    // The request's only item, tag, is created, referenced, masked and added through get_Request
    // before the reply list is even created. The 17th call starts the first reply item.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 17),
              (std::vector<std::string>{
                  "ICmdAttrs.put_Number(11)",
                  "ICmdAttrs.put_Operation(2)",
                  "CoCreateInstance(Transaction, ITransaction)",
                  "ITransaction.put_Number(0)",
                  "CoCreateInstance(DataItemList, IDataItemList)",
                  "ITransaction.putref_Request(DataItemList)",
                  "CoCreateInstance(DataItem, IDataItem)",
                  "IDataItem.put_Kind(1)",
                  "CoCreateInstance(ItemRef, IItemRef)",
                  R"(IItemRef.Init("tag", 0))",
                  R"(IDataItem.putref_Reference(ItemRef("tag", 0)))",
                  "IDataItem.put_Mask(0)",
                  "ITransaction.get_Request()",
                  "IDataItemList.Add(DataItem, 1, 0)",
                  "CoCreateInstance(DataItemList, IDataItemList)",
                  "ITransaction.putref_Reply(DataItemList)",
                  "CoCreateInstance(DataItem, IDataItem)",
              }));
    // Every item goes in at the front; the last in wire order comes first.
    EXPECT_EQ(count(calls, "IDataItemList.Add(DataItem, 1, 0)"), 14u);
    // Trace: in the expected log, calls 17 and 18 put the new item's kind and create its ItemRef,
    // so index 19 names it. device_id is the last reply item in wire order, so the reply is built
    // from its end. The 14 adds are 1 request item plus 13 reply items.
    EXPECT_EQ(calls[19], R"(IItemRef.Init("device_id", 0))");
    const auto& transaction = *command_object(u"read_unique_identifier_with_tag").transactions.entries.at(0);
    EXPECT_EQ(shown(transaction.request), std::vector<std::string>{"tag"});
    // shown lists items by name in list order. A constant appears as its value, and a masked item
    // has its mask appended, as the expected strings show.
    EXPECT_EQ(shown(transaction.reply),
              (std::vector<std::string>{"response_code", "device_status", "254", "manufacturer_id", "device_type",
                                        "request_preambles", "universal_revision", "transmitter_revision",
                                        "software_revision", "hardware_revision&0xF8", "physical_signaling_code&0x07",
                                        "device_flags", "device_id"}));
}

TEST_F(CommandRecipeTest, AnEmptyRequestIsInstalledBeforeTheReplyAndStaysEmpty)
{
    // read_message has no request items, yet both lists are still created and installed back to
    // back, request first.
    ASSERT_EQ(build(u"read_message").hr, S_OK);
    const auto calls = log();
    EXPECT_EQ(between(calls, "ITransaction.put_Number(0)", "CoCreateInstance(DataItem, IDataItem)"),
              (std::vector<std::string>{
                  "ITransaction.put_Number(0)",
                  "CoCreateInstance(DataItemList, IDataItemList)",
                  "ITransaction.putref_Request(DataItemList)",
                  "CoCreateInstance(DataItemList, IDataItemList)",
                  "ITransaction.putref_Reply(DataItemList)",
              }));
    // Nothing is added to the empty request, so it is never fetched again.
    EXPECT_EQ(count(calls, "ITransaction.get_Request()"), 0u);
    const auto& transaction = *command_object(u"read_message").transactions.entries.at(0);
    ASSERT_NE(transaction.request, nullptr);
    // Request and reply are two separate list objects, not one list shared by both sides.
    EXPECT_NE(transaction.request, transaction.reply);
    EXPECT_TRUE(transaction.request->entries.empty());
    EXPECT_EQ(shown(transaction.reply), (std::vector<std::string>{"response_code", "device_status", "message"}));
}

TEST_F(CommandRecipeTest, AConstantGetsItsKindAndA16BitValueAndNothingElse)
{
    ASSERT_EQ(build(u"read_unique_identifier").hr, S_OK);
    // The window runs from the constant's kind to the reference of the next item built,
    // device_status, which precedes the constant in wire order. The constant gets only its value
    // before going into the reply, with no ItemRef, mask or qualifier in between.
    EXPECT_EQ(between(log(), "IDataItem.put_Kind(0)", R"(IItemRef.Init("device_status", 0))"),
              (std::vector<std::string>{
                  "IDataItem.put_Kind(0)",
                  "IDataItem.put_Value(I2:254)",
                  "ITransaction.get_Reply()",
                  "IDataItemList.Add(DataItem, 1, 0)",
                  "CoCreateInstance(DataItem, IDataItem)",
                  "IDataItem.put_Kind(1)",
                  "CoCreateInstance(ItemRef, IItemRef)",
              }));
    // In wire order, index 2 is the constant, after response_code and device_status.
    const auto& item = *command_object(u"read_unique_identifier").transactions.entries.at(0)->reply->entries.at(2);
    EXPECT_FALSE(item.reference_put);
    EXPECT_FALSE(item.mask);
    EXPECT_FALSE(item.info);
    EXPECT_FALSE(item.index);
}

TEST_F(CommandRecipeTest, EveryReferenceGetsANewItemRefAndAMask)
{
    ASSERT_EQ(build(u"write_polling_address").hr, S_OK);
    const auto calls = log();
    // Six references are made: two request items plus four reply items. Each gets its own ItemRef
    // and a mask of 0, including the two variables that appear on both sides.
    EXPECT_EQ(count(calls, "CoCreateInstance(ItemRef, IItemRef)"), 6u);
    EXPECT_EQ(count(calls, "IDataItem.put_Mask(0)"), 6u);
    const auto& transaction = *command_object(u"write_polling_address").transactions.entries.at(0);
    EXPECT_EQ(shown(transaction.request), (std::vector<std::string>{"polling_address", "loop_current_mode"}));
    EXPECT_EQ(shown(transaction.reply),
              (std::vector<std::string>{"response_code", "device_status", "polling_address", "loop_current_mode"}));
    // The same variable in request and reply: two items, two references.
    EXPECT_NE(transaction.request->entries[0], transaction.reply->entries[2]);
    EXPECT_NE(transaction.request->entries[0]->reference, transaction.reply->entries[2]->reference);
}

TEST_F(CommandRecipeTest, QualifiersFollowTheMaskInfoFirstAndAreNeverPutFalse)
{
    using namespace cmd;
    // One transaction 0 holds two request items and an empty reply. Only the first item asks for
    // INDEX, so the counts below are 2 INFO and 1 INDEX.
    static constexpr Transaction transactions[] = {
        {0, {var(u"primary_variable_code").info_index(), var(u"upperRange_value").info()}, {}},
    };
    static constexpr Command data{.number = 35, .operation = WRITE, .transactions = transactions};
    // This is written into read_message, the data overload's default, which is the object read
    // back below.
    ASSERT_EQ(build(data), S_OK);
    const auto calls = log();
    // After the first item's reference come the mask, then INFO, then INDEX. Only then is the item
    // added to the request.
    EXPECT_EQ(between(calls, R"(IDataItem.putref_Reference(ItemRef("primary_variable_code", 0)))",
                      "CoCreateInstance(DataItemList, IDataItemList)"),
              (std::vector<std::string>{
                  R"(IDataItem.putref_Reference(ItemRef("primary_variable_code", 0)))",
                  "IDataItem.put_Mask(0)",
                  "IDataItem.put_InfoQualifier(True)",
                  "IDataItem.put_IndexQualifier(True)",
                  "ITransaction.get_Request()",
                  "IDataItemList.Add(DataItem, 1, 0)",
              }));
    EXPECT_EQ(count(calls, "IDataItem.put_InfoQualifier(True)"), 2u);
    EXPECT_EQ(count(calls, "IDataItem.put_IndexQualifier(True)"), 1u);
    EXPECT_EQ(shown(command_object(u"read_message").transactions.entries.at(0)->request),
              (std::vector<std::string>{"primary_variable_code INFO INDEX", "upperRange_value INFO"}));
    // Nothing is ever put False, in any command of the device.
    for (const auto& row : catalogue::commands()) {
        // Every catalogue command is built through the host by name. Each build clears the log, so
        // the inner loop scans only that command's calls for a False argument.
        ASSERT_EQ(build(row.name).hr, S_OK);
        for (const auto& call : log()) {
            EXPECT_EQ(call.find("(False)"), std::string::npos) << call;
        }
    }
}

TEST_F(CommandRecipeTest, ResponseCodesComeAfterTheLastTransactionInAscendingValue)
{
    ASSERT_EQ(build(u"read_additional_device_status").hr, S_OK);
    const auto calls = log();
    // The reverse search finds the last transaction append, and its base() points at the call just
    // after it, where the response codes begin.
    const auto last_transaction = std::find(calls.rbegin(), calls.rend(), "ITransactionList.Add(Transaction)");
    ASSERT_EQ(count(calls, "ITransactionList.Add(Transaction)"), 2u);
    // The code list is created and installed on the command only after both transactions. The
    // first code is then built with value, kind, description and help before being fetched and
    // added.
    EXPECT_EQ(std::vector<std::string>(last_transaction.base(), last_transaction.base() + 9),
              (std::vector<std::string>{
                  "CoCreateInstance(ResponseCodeList, IResponseCodeList)",
                  "ICmdAttrs.putref_ResponseCodes(ResponseCodeList)",
                  "CoCreateInstance(ResponseCode, IResponseCode)",
                  "IResponseCode.put_Value(0)",
                  "IResponseCode.put_Kind(0)",
                  R"(IResponseCode.put_Description("No specific error|fr|Pas d'erreur sp?cifique|de|Kein )"
                  R"(spez.Fehler|kt|tokuteino era-ha arimasenn"))",
                  R"(IResponseCode.put_Help(""))",
                  "ICmdAttrs.get_ResponseCodes()",
                  "IResponseCodeList.Add(ResponseCode)",
              }));
    std::vector<LONG> values;
    for (const auto* code : command_object(u"read_additional_device_status").response_codes->entries) {
        // A code without a value shows as -1, which fails the comparison.
        values.push_back(code->value.value_or(-1));
    }
    // Ascending by value, in the order the list holds them.
    EXPECT_EQ(values, (std::vector<LONG>{0, 5, 6, 8, 14, 16}));
}

TEST_F(CommandRecipeTest, AFailureEndsTheBuildAndLeavesWhatWasWritten)
{
    auto& object = command_object(u"read_message");
    // Kept to show that the build never installs a new code list before failing.
    standin::ResponseCodeList* const codes_before = object.response_codes;
    auto obj = registered<ICmdAttrs>(*session, u"read_message");
    host().clear_log();
    // Taken after the lookup and the log clear, so the final leak check compares against the state
    // just before the request.
    const auto before = host().snapshot();
    // Making a transaction's number put fail with E_ACCESSDENIED checks that the build stops there
    // and returns that code.
    host().fail_call("ITransaction.put_Number", 1, E_ACCESSDENIED);
    auto reply = request(*session, &IDDDataModel::ComputeCmdAttrs, bstr(u"read_message").get(), obj);
    EXPECT_EQ(reply.hr, E_ACCESSDENIED);
    // The failed request hands back no result object.
    EXPECT_FALSE(reply.result);
    // The failing put is the last call, so nothing is attempted after the failure.
    EXPECT_EQ(log().back(), "ITransaction.put_Number(0)");
    // The number and operation written before the first transaction stay as written.
    EXPECT_EQ(object.number, 12);
    EXPECT_EQ(object.operation, 0);
    // The failed transaction was never appended, so the list stays empty.
    EXPECT_TRUE(object.transactions.entries.empty());
    // The same list pointer shows the build never reached the response codes.
    EXPECT_EQ(object.response_codes, codes_before);
    EXPECT_NO_LEAKS(host(), before);
}

}  // namespace
}  // namespace zeb::testing
