// Self_Test_Method: command 41, a 15-second wait, then at most five additional-status
// requests while the device answers busy (32), and the outcome.
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

std::string self_test_locals(LONG retries, std::u16string_view status)
{
    return locals(
        {long_local("number_of_retries", retries), text_local("status", status), text_local("xmtr_status", u"")});
}

// The run up to the reading of command 41's response code.
Log up_to_command_41()
{
    Log log;
    return log.start({3, 25}, "Self_Test_Method", "Self_Test_Method")
        .call("SetDeviceStatusAction(255, 0)")
        .prompt(self_test_locals(0, u""), 0, R"(Acknowledge("About to perform self test", I2:0))")
        .checked("Send(41, LocalString[3])")
        .response_code();
}

// The run up to the wait, with command 41 answered 0.
Log up_to_the_wait()
{
    return up_to_command_41().prompt(self_test_locals(0, status_after(0)), 0,
                                     R"(Delay(15, "Performing self test", I2:0))");
}

Log polls(int count)
{
    Log log;
    for (int i = 0; i < count; ++i) {
        log.checked("GetMoreStatus(LocalString[3], LocalString[25])").response_code();
    }
    return log.response_code();
}

const std::string passed = R"(Acknowledge("Self test passed", I2:0))";
const std::string stuck = R"(PutMessage("Aborting test. Device may be stuck in self test", I2:0))";

TEST(SelfTestMethod, Command41AnsweredWithAnErrorIsShownAndEndsTheMethod)
{
    for (BYTE rc : {6, 16}) {
        SCOPED_TRACE("command 41 answered " + std::to_string(rc));
        MethodRun run({.response_codes = {{41, {rc}}}});
        EXPECT_EQ(run.run(u"Self_Test_Method"), S_OK);
        Log expected = up_to_command_41();
        expected.checked("DisplayResponseStatus(41, " + std::to_string(rc) + ")");
        EXPECT_LOG(run.log(), expected.lines);
    }
}

TEST(SelfTestMethod, PollsWhileBusyAtMostFiveTimes)
{
    struct Case {
        const char* label;
        std::vector<BYTE> answers;
        int polls;
        bool prompt;  // the outcome is a prompt, with the locals handed over before it
        std::string outcome;
    };
    const Case cases[] = {
        {"done at the first poll", {0}, 1, true, passed},
        {"busy every time", {32, 32, 32, 32, 32}, 5, true, stuck},
        {"busy twice, then done", {32, 32, 0}, 3, true, passed},
        {"an error code ends the polls and is shown", {6}, 1, false, "DisplayResponseStatus(48, 6)"},
        {"busy, then an error code", {32, 16}, 2, false, "DisplayResponseStatus(48, 16)"},
        {"an error code at the fifth poll", {32, 32, 32, 32, 6}, 5, false, "DisplayResponseStatus(48, 6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.response_codes = {{41, {0}}}, .more_status = c.answers});
        EXPECT_EQ(run.run(u"Self_Test_Method"), S_OK);
        Log expected = up_to_the_wait();
        expected.then(polls(c.polls));
        if (c.prompt) {
            expected.prompt(self_test_locals(c.polls, status_after(c.answers.back())), 0, c.outcome);
        } else {
            expected.checked(c.outcome);
        }
        EXPECT_LOG(run.log(), expected.lines);
    }
}

TEST(SelfTestMethod, AnAbortDuringTheWaitRunsTheAbortMethodsAndPollsNothing)
{
    MethodRun run({.response_codes = {{41, {0}}}, .aborts = {{"Delay", 1}}});
    EXPECT_EQ(run.run(u"Self_Test_Method"), S_OK);
    Log expected = up_to_the_wait();
    expected.call("get_AbortMethods()").call("get_AbortMethods()");
    EXPECT_LOG(run.log(), expected.lines);
}

// The error shown after command 41 and after the last poll: the abort check after it runs
// the abort methods, and a failure of either call ends the run with its code.
TEST(SelfTestMethod, TheShownErrorsAbortCheckAndFailures)
{
    struct Case {
        const char* label;
        Script script;
        Log run;  // up to and with the shown error and its abort check
    };
    const Case cases[] = {
        {"command 41 refused",
         {.response_codes = {{41, {16}}}},
         up_to_command_41().checked("DisplayResponseStatus(41, 16)")},
        {"the poll answered an error",
         {.response_codes = {{41, {0}}}, .more_status = {32, 6}},
         up_to_the_wait().then(polls(2)).checked("DisplayResponseStatus(48, 6)")},
    };
    const auto code = static_cast<HRESULT>(0x80AB1234);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Script aborting = c.script;
        aborting.aborts = {{"DisplayResponseStatus", 1}};
        MethodRun aborted(aborting);
        EXPECT_EQ(aborted.run(u"Self_Test_Method"), S_OK);
        Log expected = c.run;
        expected.call("get_AbortMethods()").call("get_AbortMethods()");
        EXPECT_LOG(aborted.log(), expected.lines);

        const auto& lines = c.run.lines;
        const auto checks = std::count(lines.begin(), lines.end(), "get_Aborted()");
        const struct {
            const char* op;
            int nth;
            std::size_t last;  // the failed call's line
        } failures[] = {
            {"IMethodBuiltins.DisplayResponseStatus", 1, lines.size() - 2},
            {"IMethodBuiltins.get_Aborted", static_cast<int>(checks), lines.size() - 1},
        };
        for (const auto& f : failures) {
            SCOPED_TRACE(f.op);
            MethodRun run(c.script);
            run.host().fail_call(f.op, f.nth, code);
            EXPECT_EQ(run.run(u"Self_Test_Method"), code);
            EXPECT_LOG(run.log(), std::vector<std::string>(lines.begin(), lines.begin() + f.last + 1));
        }
    }
}

}  // namespace
}  // namespace zeb::testing
