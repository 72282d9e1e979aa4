// cmd_130: one decimal field of p00 edited through two lists and written to the device in
// programming mode, then the dynamic values read back; it ends through exit_method.
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

// The first list as the host log records it. The abort test compares against it too.
const std::string first_list = R"(SelectFromList("Choose parameter to edit", I2:0, )"
                               R"("Temperature dimention; Measurement system; Unit; Operation mode"))";

// Builds the locals text the method hands over: x0 to x3 from digits, which must hold at least
// four values, then x_result, choice, choice1 and p00_mask. For p00 = 1021 the digits are {1, 0,
// 2, 1}, thousands first.
std::string cmd_130_locals(std::initializer_list<LONG> digits, LONG result, LONG choice, LONG choice1, LONG mask)
{
    const auto* d = digits.begin();
    return locals({long_local("x0", d[0]), long_local("x1", d[1]), long_local("x2", d[2]), long_local("x3", d[3]),
                   long_local("x_result", result), long_local("choice", choice), long_local("choice1", choice1),
                   long_local("p00_mask", mask)});
}

// The expected log from the start of the method to its first list. Command 131 is checked, p00 is
// read, the response and status actions are set, and exit_method is added as the abort method. The
// first prompt shows the digits with every choice 0 and the value read as p00_mask.
Log up_to_the_first_list(LONG p00, std::initializer_list<LONG> digits)
{
    Log log;
    return log.start({}, "cmd_130", "cmd_130")
        .checked("SendCommand(131)")
        .call(R"(GetIntValue("p00"))")
        .call("GetLong()")
        .call("SetResponseCodesAction(0)")
        .call("SetDeviceStatusAction(255, 0)")
        .call("SetXmtrResponseCodesAction(0)")
        .call("SetXmtrDeviceStatusAction(255, 0)")
        .call(R"(AddAbortMethod("exit_method"))")
        .prompt(cmd_130_locals(digits, 0, 0, 0, p00), 0, first_list);
}

// The expected tail once a value is chosen. p00 is assigned, commands 130, 132 and 130 go as
// transactions 0, 0 and 1, then commands 3, 2 and 1 are sent. After ProcessAbort and
// get_AbortMethods, exit_method starts with 60 and shows its one acknowledge prompt.
Log the_write(LONG value)
{
    Log log;
    return log.call("AssignInt(\"p00\", " + std::to_string(value) + ")")
        .checked("SendCommandTrans(130, 0)")
        .checked("SendCommandTrans(132, 0)")
        .checked("SendCommandTrans(130, 1)")
        .checked("SendCommand(3)")
        .checked("SendCommand(2)")
        .checked("SendCommand(1)")
        .checked("ProcessAbort()")
        .call("get_AbortMethods()")
        .start({60}, "cmd_130", "exit_method")
        .prompt(locals({text_local("disp_string1", u""), long_local("slen1", 60)}), 0,
                R"(Acknowledge("Press OK to exit method", I2:0))")
        .call("get_AbortMethods()");
}

// Picking "Unit" and then "cm": the code read after command 131 is written back with its
// tens digit set to 1. Where the host's copy was stale before command 131, the digits the
// user leaves alone are the device's, not the stale ones.
TEST(Cmd130, PickingUnitCmWritesTheNewCodeInProgrammingMode)
{
    struct Case {
        const char* label;
        Script script;
        LONG read;
        std::initializer_list<LONG> digits;
        LONG written;
    };
    // Field 2 (unit), entry 1 (cm) sets the tens digit to 1. So 1021 becomes 1011, the 1102 that
    // command 131 brings in becomes 1112, and 12345, whose locals show only 2, 3, 4 and 5, becomes
    // 12315.
    const Case cases[] = {
        {"the host's value is the device's", {.choices = {2, 1}, .values = {{u"p00", 1021}}}, 1021, {1, 0, 2, 1}, 1011},
        {"command 131 brings the device's value in over a stale one",
         {.choices = {2, 1}, .values = {{u"p00", 1021}}, .replies = {{131, {{u"p00", 1102}}}}},
         1102,
         {1, 1, 0, 2},
         1112},
        {"a fifth digit is kept", {.choices = {2, 1}, .values = {{u"p00", 12345}}}, 12345, {2, 3, 4, 5}, 12315},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run(c.script);
        EXPECT_EQ(run.run(u"cmd_130"), S_OK);
        Log expected = up_to_the_first_list(c.read, c.digits);
        // The second prompt shows choice 2, the field picked in the first list, above the unit
        // list.
        expected.prompt(cmd_130_locals(c.digits, 0, 2, 0, c.read), 0, R"(SelectFromList("Unit", I2:0, "m; cm; mm"))")
            .then(the_write(c.written));
        EXPECT_LOG(run.log(), expected.lines);
        EXPECT_EQ(run.builtins().values.at(u"p00"), c.written);
    }
}

TEST(Cmd130, TheSecondListOfEachField)
{
    struct Case {
        LONG field;
        const char* list;
        LONG pick;
        LONG written;
    };
    // p00 holds 1021: temperature dimension 1, measurement system 0, unit 2, mode 1.
    const Case cases[] = {
        {0, R"(SelectFromList("Temperature dimension", I2:0, "°C; °F;"))", 0, 21},
        {0, R"(SelectFromList("Temperature dimension", I2:0, "°C; °F;"))", 2, 1021},  // the empty third entry
        {1, R"(SelectFromList("Measurement system", I2:0, "EU; US"))", 1, 1121},
        {1, R"(SelectFromList("Measurement system", I2:0, "EU; US"))", 2, 1021},
        {2, R"(SelectFromList("Unit", I2:0, "m; cm; mm"))", 0, 1001},
        {2, R"(SelectFromList("Unit", I2:0, "m; cm; mm"))", -1, 1021},
        {3, R"(SelectFromList("Operation mode", I2:0, "Liquid (1 level); Solid; Liquid interface measurement"))", 2,
         1022},
        {3, R"(SelectFromList("Operation mode", I2:0, "Liquid (1 level); Solid; Liquid interface measurement"))", 3,
         1021},
    };
    // Each run picks a field and then an entry, and the field's list must appear exactly once. An
    // entry the list does not give leaves 1021 unchanged. Such entries are -1, entry 2 of the
    // measurement system, entry 3 of the operation mode and the empty third temperature entry.
    // Entry 0 of field 0 clears the thousands digit and gives 21.
    for (const auto& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + ", entry " + std::to_string(c.pick));
        MethodRun run({.choices = {c.field, c.pick}, .values = {{u"p00", 1021}}});
        EXPECT_EQ(run.run(u"cmd_130"), S_OK);
        const auto log = run.log();
        EXPECT_EQ(std::count(log.begin(), log.end(), c.list), 1);
        EXPECT_EQ(run.builtins().values.at(u"p00"), c.written);
    }
}

// Only the picked digit changes; a fifth digit and the sign stay as read. The locals show
// the four lower digits, each with the sign of the code.
TEST(Cmd130, OnlyThePickedDigitOfTheCodeChanges)
{
    struct Case {
        const char* label;
        SHORT p00;
        std::vector<LONG> choices;
        std::initializer_list<LONG> digits;
        LONG written;
    };
    // The written value is the four lower digits, with the picked one replaced, plus whatever lies
    // above them, all with the sign of the code. For example, -1234 with unit cm gives -1000 - 200
    // + 10 - 4 = -1194. Likewise, -32768 with dimension 1 gives -30000 + 1000 - 700 - 60 - 8 =
    // -29768.
    const Case cases[] = {
        {"a fifth digit is kept: unit cm", 12345, {2, 1}, {2, 3, 4, 5}, 12315},
        {"a fifth digit is kept: temperature dimension 1", 12345, {0, 1}, {2, 3, 4, 5}, 11345},
        {"a fifth digit is kept: measurement system 0", 12345, {1, 0}, {2, 3, 4, 5}, 12045},
        {"a fifth digit is kept: operation mode 2", 12345, {3, 2}, {2, 3, 4, 5}, 12342},
        {"a negative code keeps its sign in every digit", -1234, {2, 1}, {-1, -2, -3, -4}, -1194},
        {"a negative code, the thousands digit set to 0", -1234, {0, 0}, {-1, -2, -3, -4}, -234},
        {"a negative code of five digits", -12345, {2, 1}, {-2, -3, -4, -5}, -12295},
        {"the largest code", 32767, {3, 2}, {2, 7, 6, 7}, 32762},
        {"the smallest code", -32768, {0, 1}, {-2, -7, -6, -8}, -29768},
        {"a first list index outside 0 to 3 shows no second list", 1021, {4}, {1, 0, 2, 1}, 1021},
        {"a first list index outside 0 to 3 keeps a fifth digit", 12345, {-1}, {2, 3, 4, 5}, 12345},
        {"a second list index the table does not give keeps a fifth digit", 12345, {0, 2}, {2, 3, 4, 5}, 12345},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.choices = c.choices, .values = {{u"p00", c.p00}}});
        EXPECT_EQ(run.run(u"cmd_130"), S_OK);
        const auto log = run.log();
        // The first putref_Locals line is the hand-over before the first list, so every choice in
        // it is still 0.
        const auto first_hand_over =
            std::find_if(log.begin(), log.end(), [](const auto& l) { return l.starts_with("putref_Locals"); });
        ASSERT_NE(first_hand_over, log.end());
        EXPECT_EQ(*first_hand_over, "putref_Locals(" + cmd_130_locals(c.digits, 0, 0, 0, c.p00) + ")");
        // One list appears per choice given. A first index outside 0 to 3 ends the picking after
        // one list.
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.starts_with("SelectFromList"); }),
                  static_cast<long>(c.choices.size()));
        // Exactly one AssignInt appears even where nothing changed, because an unchanged code is
        // written back as it was read.
        EXPECT_EQ(std::count(log.begin(), log.end(), "AssignInt(\"p00\", " + std::to_string(c.written) + ")"), 1);
        EXPECT_EQ(run.builtins().values.at(u"p00"), c.written);
    }
}

// Reading p00 fails after command 131 and its abort check: the run ends there with that code.
TEST(Cmd130, AFailedReadOfTheCodeEndsTheRunAfterCommand131)
{
    const auto code = static_cast<HRESULT>(0x80AB1234);
    MethodRun run({.choices = {2, 1}, .values = {{u"p00", 1021}}});
    // GetIntValue is made to fail with code. The run must return that same code, and the expected
    // log ends at that read.
    run.host().fail_call("IMethodBuiltins.GetIntValue", 1, code);
    EXPECT_EQ(run.run(u"cmd_130"), code);
    Log expected;
    expected.start({}, "cmd_130", "cmd_130").checked("SendCommand(131)").call(R"(GetIntValue("p00"))");
    EXPECT_LOG(run.log(), expected.lines);
}

TEST(Cmd130, AnAbortAtEitherListRunsExitMethodAndWritesNothing)
{
    // The abort comes at the first or the second SelectFromList. Either way p00 keeps 1021, and no
    // AssignInt or command transaction appears.
    for (int list : {1, 2}) {
        SCOPED_TRACE("abort at list " + std::to_string(list));
        MethodRun run({.choices = {2, 1}, .aborts = {{"SelectFromList", list}}, .values = {{u"p00", 1021}}});
        EXPECT_EQ(run.run(u"cmd_130"), S_OK);
        auto log = run.log();
        const auto abort_run = std::find(log.begin(), log.end(), "get_AbortMethods()");
        ASSERT_NE(abort_run, log.end());
        // The line two before the first get_AbortMethods is the list at which the abort came.
        EXPECT_EQ(*(abort_run - 2), list == 1 ? first_list : R"(SelectFromList("Unit", I2:0, "m; cm; mm"))");
        // The builtins for exit_method are fetched exactly once, for the model item of cmd_130.
        EXPECT_EQ(std::count(log.begin(), log.end(), R"(GetBuiltins(ModelItem("cmd_130", 4), "exit_method"))"), 1);
        EXPECT_EQ(
            std::count_if(log.begin(), log.end(),
                          [](const auto& l) { return l.starts_with("AssignInt") || l.starts_with("SendCommandT"); }),
            0);
        EXPECT_EQ(run.builtins().values.at(u"p00"), 1021);
    }
}

TEST(Cmd130, RunAsAnAbortMethodItRunsToItsEndAndRunsNoAbortMethod)
{
    // Run as an abort method, it goes past both lists and writes 1011. Its log never asks for
    // abort methods, and ProcessAbort is the second-last line.
    MethodRun run({.choices = {2, 1}, .aborted = true, .values = {{u"p00", 1021}}});
    EXPECT_EQ(run.run(u"cmd_130", true), S_OK);
    const auto log = run.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "get_AbortMethods()"), 0);
    EXPECT_EQ(log.at(log.size() - 2), "ProcessAbort()");
    EXPECT_EQ(run.builtins().values.at(u"p00"), 1011);
}

}  // namespace
}  // namespace zeb::testing
