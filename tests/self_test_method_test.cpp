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

// The run up to the wait, with command 41 answered `rc`.
Log up_to_the_wait(BYTE rc)
{
    Log log;
    log.start({3, 25}, "Self_Test_Method", "Self_Test_Method")
        .call("SetDeviceStatusAction(255, 0)")
        .prompt(self_test_locals(0, u""), 0, R"(Acknowledge("About to perform self test", I2:0))")
        .checked("Send(41, LocalString[3])")
        .response_code();
    if (rc != 0) {
        log.checked("DisplayResponseStatus(41, " + std::to_string(rc) + ")");
    }
    return log.prompt(self_test_locals(0, status_after(rc)), 0, R"(Delay(15, "Performing self test", I2:0))");
}

Log polls(int count)
{
    Log log;
    for (int i = 0; i < count; ++i) {
        log.checked("GetMoreStatus(LocalString[3], LocalString[25])").response_code();
    }
    return log.response_code();
}

TEST(SelfTestMethod, PassingAtTheFirstPollWhateverCommand41Answered)
{
    for (BYTE rc : {0, 16}) {
        SCOPED_TRACE("command 41 answered " + std::to_string(rc));
        MethodRun run({.response_codes = {{41, {rc}}}, .more_status = {0}});
        EXPECT_EQ(run.run(u"Self_Test_Method"), S_OK);
        Log expected = up_to_the_wait(rc);
        expected.then(polls(1)).prompt(self_test_locals(1, status_after(0)), 0,
                                       R"(Acknowledge("Self test passed", I2:0))");
        EXPECT_LOG(run.log(), expected.lines);
    }
}

TEST(SelfTestMethod, PollsWhileBusyAtMostFiveTimes)
{
    struct Case {
        const char* label;
        std::vector<BYTE> answers;
        int polls;
        const char* outcome;
    };
    const Case cases[] = {
        {"busy every time",
         {32, 32, 32, 32, 32},
         5,
         R"(PutMessage("Aborting test. Device may be stuck in self test", I2:0))"},
        {"busy twice, then done", {32, 32, 0}, 3, R"(Acknowledge("Self test passed", I2:0))"},
        {"an error code ends the polls", {6}, 1, R"(Acknowledge("Self test passed", I2:0))"},
        {"busy, then an error code", {32, 16}, 2, R"(Acknowledge("Self test passed", I2:0))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.response_codes = {{41, {0}}}, .more_status = c.answers});
        EXPECT_EQ(run.run(u"Self_Test_Method"), S_OK);
        Log expected = up_to_the_wait(0);
        expected.then(polls(c.polls)).prompt(self_test_locals(c.polls, status_after(c.answers.back())), 0, c.outcome);
        EXPECT_LOG(run.log(), expected.lines);
    }
}

TEST(SelfTestMethod, AnAbortDuringTheWaitRunsTheAbortMethodsAndPollsNothing)
{
    MethodRun run({.response_codes = {{41, {0}}}, .aborts = {{"Delay", 1}}});
    EXPECT_EQ(run.run(u"Self_Test_Method"), S_OK);
    Log expected = up_to_the_wait(0);
    expected.call("get_AbortMethods()").call("get_AbortMethods()");
    EXPECT_LOG(run.log(), expected.lines);
}

}  // namespace
}  // namespace zeb::testing
