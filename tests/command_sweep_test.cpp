// The failure sweep of the command builds that carry the most: every host operation of
// the build fails in turn (for the longest, from the creation of a late transaction on).
// The code comes back, nothing follows, and what the build wrote before the failure
// stays in the command object: its number and operation, the transactions appended (in
// the clean build's order), the response codes added to the list it installed, and the
// diagnostics posted.
#include <algorithm>
#include <optional>

#include "tests/command_support.h"

namespace zeb::testing {
namespace {

using standin::ArrayAttrs;

struct CommandSweep {
    const char* label;
    const char16_t* command;
    std::function<void(Session&)> hold;  // readies the host once every item is registered
    int operations_above;                // the build makes more host operations than this
    std::optional<LONG> from = {};       // the transaction whose creation the sweep starts at
};

// Names the case in the test list.
void PrintTo(const CommandSweep& c, std::ostream* out) { *out << c.label; }

// Where the creation of transaction `number` stands in a clean build of the command,
// counted from 1.
int creation_of_transaction(const char16_t* command, LONG number)
{
    auto session = make_session();
    auto obj = registered<ICmdAttrs>(*session, command);
    session->host.clear_log();
    EXPECT_EQ(request(*session, &IDDDataModel::ComputeCmdAttrs, bstr(command).get(), obj).hr, S_OK);
    const auto log = session->host.log_texts();
    const auto put = std::find(log.begin(), log.end(), "ITransaction.put_Number(" + std::to_string(number) + ")");
    if (put == log.begin() || put == log.end()) {
        ADD_FAILURE() << "no transaction " << number;
        return 1;
    }
    EXPECT_EQ(*(put - 1), "CoCreateInstance(Transaction, ITransaction)");
    return static_cast<int>(put - log.begin());
}

class CommandSweepTest : public ::testing::TestWithParam<CommandSweep> {};

TEST_P(CommandSweepTest, WhatTheBuildWroteBeforeTheFailureStays)
{
    const CommandSweep& c = GetParam();
    std::optional<std::vector<LONG>> clean_numbers;
    Sweep sweep;
    sweep.prepare = [&](Session& s) {
        ASSERT_EQ(s.init_all(), S_OK);
        if (c.hold) {
            c.hold(s);
        }
    };
    sweep.renew = [&](Session& s) { renew_item(s, c.command, ItemKind::COMMAND); };
    sweep.run = [&](Session& s) {
        auto obj = registered<ICmdAttrs>(s, c.command);
        const HRESULT hr = request(s, &IDDDataModel::ComputeCmdAttrs, bstr(c.command).get(), obj).hr;
        if (!clean_numbers) {
            clean_numbers = transaction_numbers(registered_object<standin::CmdAttrs>(s, c.command));
        }
        return hr;
    };
    sweep.after = [&](Session& s, int n) {
        const std::vector<std::string> done = done_before(s, n);
        auto made = [&](std::string_view call) {
            return static_cast<std::size_t>(
                std::count_if(done.begin(), done.end(), [&](const std::string& d) { return d.starts_with(call); }));
        };
        const auto& object = registered_object<standin::CmdAttrs>(s, c.command);
        EXPECT_EQ(object.number.has_value(), made("ICmdAttrs.put_Number(") == 1);
        EXPECT_EQ(object.operation.has_value(), made("ICmdAttrs.put_Operation(") == 1);
        const std::size_t appended = made("ITransactionList.Add(");
        EXPECT_EQ(object.transactions.entries.size(), appended);
        const std::size_t kept = std::min(appended, clean_numbers->size());
        EXPECT_EQ(
            transaction_numbers(object),
            std::vector<LONG>(clean_numbers->begin(), clean_numbers->begin() + static_cast<std::ptrdiff_t>(kept)));
        EXPECT_EQ(object.response_codes->entries.size(),
                  made("ICmdAttrs.putref_ResponseCodes(") == 1 ? made("IResponseCodeList.Add(") : 0u);
        EXPECT_EQ(s.host.diagnostics().size(), made("IDiagnostics.Report("));
    };
    if (c.from) {
        sweep.from = creation_of_transaction(c.command, *c.from);
    }
    EXPECT_GT(sweep_failures(sweep), c.operations_above);
}

void no_element_0(Session& s) { registered_object<ArrayAttrs>(s, u"dynamic_variables").hold_empty(); }

// A variable as element 0 of dynamic_variables: it has no collection object.
void variable_as_element_0(Session& s)
{
    registered_object<ArrayAttrs>(s, u"dynamic_variables")
        .hold_empty()
        .hold_element(0, u"Value_var0", ItemKind::VARIABLE);
}

// clang-format off
const CommandSweep command_sweeps[] = {
    {"Command48",                       u"read_additional_device_status",    nullptr,               100},
    // 1 asks for members of an element without collection object: nothing comes back.
    {"Command1WithAVariableAsElement0", u"read_pv",                          variable_as_element_0, 50},
    // 15 with no element 0 of dynamic_variables to take its members from.
    {"Command15WithoutElement0",        u"read_pv_output_info",              no_element_0,          100},
    // 82 reads its index variable six times, resolves six members, carries INFO and INDEX
    // and adds 21 codes.
    {"Command82",                       u"write_device_variable_trim_point", hold_device,           200},
    // The same with every member unresolved, so that the diagnostics' own operations fail too.
    {"Command82WithoutItsElement",      u"write_device_variable_trim_point",
     [](Session& s) {
         hold_device(s);
         hold_value(s, u"device_variable_trim_code", variant::i2(4));
     },                                                                                             200},
    // 130 with its enter and leave transactions.
    {"Command130",                      u"enter_progarmming_mode",           nullptr,               0},
    // 131 and 132 from a late transaction on.
    {"Command131FromTransaction77",     u"read_parameter",                   nullptr,               0,   77},
    {"Command132FromTransaction44",     u"write_parameter",                  nullptr,               0,   44},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Commands, CommandSweepTest, ::testing::ValuesIn(command_sweeps),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

}  // namespace
}  // namespace zeb::testing
