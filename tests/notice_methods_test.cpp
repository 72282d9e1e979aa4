// The notices, the programming-mode methods and leave_fixed_current_mode, as the host
// sees them run: every prompt with the locals handed over before it, every abort check.
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

// Shared by the return_to_normal case and by leave_note, so both expect the same localize step and
// the same English part in disp_string1 and in the Acknowledge line.
constexpr std::u16string_view note =
    u"NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut ?tre remise en mode "
    u"automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi "
    u"modositekudasai";
// The text every pass of leave_fixed_current_mode shows while it waits; leave_pass localizes it
// and then expects its English part twice, as disp_string1 and as the Delay text.
constexpr std::u16string_view returning =
    u"Returning fld dev to original output|fr|R?tablissement signal de sortie originel|de|Feldger?t zur?ck zu "
    u"Original Ausgang|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";

// Builds one expected Acknowledge log line; every call in this file keeps the default no_ids as
// the second argument.
std::string acknowledge(std::u16string_view text, const std::string& ids_argument = no_ids)
{
    return "Acknowledge(" + q(text) + ", " + ids_argument + ")";
}

// Each notice method is expected to start, localize its text once, hand over exactly two locals
// (disp_string1 holding the English part, slen1) and then prompt once with that same English text.
TEST(NoticeMethods, EachShowsItsTextOnceAfterOneHandOver)
{
    // size is the value handed to start, and slen1 is the value the slen1 local is expected to
    // hold. They need not match: warning_message starts with 126 but expects slen1 at 125.
    struct Case {
        const char16_t* method;
        LONG size;
        LONG slen1;
        std::u16string_view text;
    };
    const Case cases[] = {
        {u"return_to_normal", 60, 60, note},
        {u"warning_message", 126, 125,
         u"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
         u"sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre.|de|WARNUNG-Vor Senden "
         u"die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - "
         u".e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara "
         u"ru-puwo o-tokonntoro-runi modositekudasai."},
        {u"trim_warning", 90, 90,
         u"WARN-Only one of the trim values was performed. Your device may be in an unstable state."},
    };
    // A fresh MethodRun for each case keeps one method's log and builtins out of the next case's
    // comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.method));
        MethodRun run;
        EXPECT_EQ(run.run(c.method), S_OK);
        Log expected;
        // In this file a 1 in prompt goes with every prompt preceded by localize, and a 0 goes
        // with every prompt whose text is written out literally.
        expected.start({c.size}, to_utf8(c.method), to_utf8(c.method))
            .localize(c.text)
            .prompt(locals({text_local("disp_string1", english(c.text)), long_local("slen1", c.slen1)}), 1,
                    acknowledge(english(c.text)));
        EXPECT_LOG(run.log(), expected.lines);
    }
}

// Unlike the notices, exit_method does no localize step. disp_string1 is handed over empty, as
// created, and the Acknowledge carries the literal text instead.
TEST(NoticeMethods, ExitMethodShowsItsLiteralTextWithTheLocalAsCreated)
{
    MethodRun run;
    EXPECT_EQ(run.run(u"exit_method"), S_OK);
    Log expected;
    expected.start({60}, "exit_method", "exit_method")
        .prompt(locals({text_local("disp_string1", u""), long_local("slen1", 60)}), 0,
                acknowledge(u"Press OK to exit method"));
    EXPECT_LOG(run.log(), expected.lines);
}

// Both methods are expected to register exit_method as their abort method before anything else,
// prompt with no locals, and only then send command 130. The two differ only in the prompt text
// and in the transaction: 0 to enter, 1 to exit.
TEST(ProgrammingModeMethods, AddExitMethodPromptAndSendCommand130)
{
    struct Case {
        const char16_t* method;
        const char16_t* prompt;
        int transaction;
    };
    for (const Case& c : {Case{u"enter_progarmming_mode_method", u"Entering program mode", 0},
                          Case{u"exit_progarmming_mode_method", u"Exiting program mode", 1}}) {
        SCOPED_TRACE(to_utf8(c.method));
        MethodRun run;
        EXPECT_EQ(run.run(c.method), S_OK);
        Log expected;
        // An empty size list and locals({}) mean these methods create no locals at all.
        expected.start({}, to_utf8(c.method), to_utf8(c.method))
            .call(R"(AddAbortMethod("exit_method"))")
            .prompt(locals({}), 0, acknowledge(c.prompt))
            .checked("SendCommandTrans(130, " + std::to_string(c.transaction) + ")");
        EXPECT_LOG(run.log(), expected.lines);
        // Registration happens exactly once: abort_methods holds a single entry, not one per step.
        EXPECT_EQ(run.builtins().abort_methods, std::vector<std::u16string>{u"exit_method"});
    }
}

// Even with nothing to hand over, the method passes a newly created collection. The host's log
// must show the CoCreateInstance immediately before putref_Locals([]).
TEST(ProgrammingModeMethods, AHandOverWithoutLocalsIsANewEmptyCollection)
{
    MethodRun run;
    EXPECT_EQ(run.run(u"enter_progarmming_mode_method"), S_OK);
    // host().log_texts() includes the CoCreateInstance calls that none of the expected logs above
    // list.
    const auto log = run.host().log_texts();
    const auto hand_over = std::find(log.begin(), log.end(), "IMethodBuiltins.putref_Locals([])");
    // Stops the test before hand_over is dereferenced if the hand-over line is absent.
    ASSERT_NE(hand_over, log.end());
    EXPECT_EQ(*(hand_over - 1), "CoCreateInstance(Collection, IKeyedCollection)");
}

// An abort at the prompt must run the registered exit_method and skip the send. The expected log
// contains no SendCommandTrans line at all.
TEST(ProgrammingModeMethods, AnAbortAtThePromptRunsExitMethodAndSendsNothing)
{
    // The number after the call name picks which call of that name aborts. Here it is the first
    // Acknowledge, which is the only one before the abort. The DisplayResponseStatus case below
    // uses 12 in the same way.
    MethodRun run({.aborts = {{"Acknowledge", 1}}});
    EXPECT_EQ(run.run(u"enter_progarmming_mode_method"), S_OK);
    Log expected;
    expected.start({}, "enter_progarmming_mode_method", "enter_progarmming_mode_method")
        .call(R"(AddAbortMethod("exit_method"))")
        .prompt(locals({}), 0, acknowledge(u"Entering program mode"))
        .call("get_AbortMethods()")
        .start({60}, "enter_progarmming_mode_method", "exit_method")
        .prompt(locals({text_local("disp_string1", u""), long_local("slen1", 60)}), 0,
                acknowledge(u"Press OK to exit method"))
        .call("get_AbortMethods()");
    EXPECT_LOG(run.log(), expected.lines);
}

// With the second run argument true and the script marked aborted, the method still sends its
// command. It never asks for abort methods, since no abort check is expected.
TEST(ProgrammingModeMethods, RunAsAnAbortMethodOfAnAbortedRunItStillSendsTheCommand)
{
    MethodRun run({.aborted = true});
    EXPECT_EQ(run.run(u"exit_progarmming_mode_method", true), S_OK);
    const auto log = run.log();
    // The send must be the next-to-last entry, and at throws if the log holds fewer than two
    // lines. Nothing after the send may be another command.
    EXPECT_EQ(log.at(log.size() - 2), "SendCommandTrans(130, 1)");
    EXPECT_EQ(std::count(log.begin(), log.end(), "get_AbortMethods()"), 0);
}

// --- leave_fixed_current_mode ---

Log leave_start(std::string_view obj = "leave_fixed_current_mode")
{
    // Every run opens the same way: sizes {3, 60}, a 0 assigned to loop_current_var0, and then the
    // four action settings. AnUnresolvedLoopCurrent swaps only the assignment line.
    Log log;
    return log.start({3, 60}, obj, "leave_fixed_current_mode")
        .call(R"(AssignFloat("loop_current_var0", 0))")
        .call("SetResponseCodesAction(0)")
        .call("SetXmtrResponseCodesAction(0)")
        .call("SetDeviceStatusAction(255, 0)")
        .call("SetXmtrDeviceStatusAction(255, 0)");
}

// Each prompt of leave_fixed_current_mode hands over these four locals in this order. Only status
// and disp_string1 change from pass to pass; var_id keeps the ids {0} and slen1 stays 60.
std::string leave_locals(std::u16string_view status, std::u16string_view text)
{
    return locals({text_local("status", status), ids_local("var_id", {0}), text_local("disp_string1", text),
                   long_local("slen1", 60)});
}

// One pass of the loop; `shown` is the code the pass shows (0: none).
Log leave_pass(std::u16string_view status_before, int shown)
{
    Log log;
    // A pass waits with Delay(3, …) on the English text, sends command 40 and reads the response
    // code.
    log.localize(returning)
        .prompt(leave_locals(status_before, english(returning)), 1, "Delay(3, " + q(english(returning)) + ", I2:0)")
        .checked("Send(40, LocalString[3])")
        .response_code();
    // A response code of 0 shows nothing. Any other code is displayed before the pass's second
    // response_code entry.
    if (shown != 0) {
        log.checked("DisplayResponseStatus(40, " + std::to_string(shown) + ")");
    }
    return log.response_code();
}

Log leave_note()
{
    Log log;
    // The closing note sees the status a pass leaves after answering 0, whichever earlier codes
    // came before.
    return log.localize(note).prompt(leave_locals(status_after(0), english(note)), 1, acknowledge(english(note)));
}

// A first answer of 0 gives exactly one pass, with an empty status and no display, followed by the
// note. The assigned loop current is read back as 0.0.
TEST(LeaveFixedCurrentMode, AnsweredAtOnceItWaitsOnceAndShowsTheNote)
{
    // The answers of command 40 are used in order, one per send.
    MethodRun run({.response_codes = {{40, {0}}}});
    EXPECT_EQ(run.run(u"leave_fixed_current_mode"), S_OK);
    Log expected = leave_start();
    expected.then(leave_pass(u"", 0)).then(leave_note());
    EXPECT_LOG(run.log(), expected.lines);
    EXPECT_EQ(run.builtins().values.at(u"loop_current_var0"), 0.0);
}

TEST(LeaveFixedCurrentMode, RepeatsTheWaitAndTheCommandUntilTheDeviceAnswersZero)
{
    MethodRun run({.response_codes = {{40, {16, 6, 0}}}});
    EXPECT_EQ(run.run(u"leave_fixed_current_mode"), S_OK);
    Log expected = leave_start();
    // Each pass starts from the status the previous pass left. The answers 16, 6 and 0 give three
    // passes: the first starts empty, the second starts from status_after(16), and the third from
    // status_after(6).
    expected.then(leave_pass(u"", 16))
        .then(leave_pass(status_after(16), 6))
        .then(leave_pass(status_after(6), 0))
        .then(leave_note());
    EXPECT_LOG(run.log(), expected.lines);
}

// Run as an abort method, the loop stops after ten refusals even though the device never answers
// 0. There are exactly 10 sends and 10 displays, and the log ends on the last pass's test with no
// note.
TEST(LeaveFixedCurrentMode, RunAsAnAbortMethodItStopsAfterTenRefusedPasses)
{
    MethodRun run({.response_codes = {{40, std::vector<BYTE>(10, 16)}}});
    EXPECT_EQ(run.run(u"leave_fixed_current_mode", true), S_OK);
    const auto log = run.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Send(40, LocalString[3])"), 10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "DisplayResponseStatus(40, 16)"), 10);
    EXPECT_EQ(log.back(), "ILocalString.get_Char(0)");  // the last pass's test: no note follows
}

// When the run can be aborted, ten refusals do not end the loop. The passes go on to the twelfth
// send and stop only when the host aborts at the twelfth DisplayResponseStatus, so the log ends
// with the abort-methods query.
TEST(LeaveFixedCurrentMode, ARunThatCanBeAbortedRepeatsUntilTheHostAborts)
{
    Script script{.response_codes = {{40, std::vector<BYTE>(12, 16)}}, .aborts = {{"DisplayResponseStatus", 12}}};
    MethodRun run(script);
    EXPECT_EQ(run.run(u"leave_fixed_current_mode"), S_OK);
    const auto log = run.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Send(40, LocalString[3])"), 12);
    EXPECT_EQ(log.back(), "get_AbortMethods()");
}

// Four ways the loop-current reference can fail to resolve. Each one only renames the assignment
// target to "!Nothing!"; the pass and the note run unchanged. The diagnostics differ: an empty
// array reports nothing, and each of the other three reports one diagnostic.
TEST(LeaveFixedCurrentMode, AnUnresolvedLoopCurrentIsNamedNothingAndTheLoopRunsAsUsual)
{
    struct Case {
        const char* label;
        // A function pointer works here because every case's lambda captures nothing.
        void (*hold)(Session&);
        std::vector<std::string> diagnostics;
    };
    const Case cases[] = {
        {"no element 0",
         [](Session& s) { registered_object<standin::ArrayAttrs>(s, u"dynamic_variables").hold_empty(); },
         {}},
        {"element 0 is no collection",
         [](Session& s) {
             registered_object<standin::ArrayAttrs>(s, u"dynamic_variables")
                 .hold_empty()
                 .hold_element(0, u"loop_current_var0", ItemKind::VARIABLE);
         },
         {diagnostic(446, 63, "reference must evaluate to collections")}},
        {"no member ANALOG_VALUE",
         [](Session& s) {
             hold_device_variable_0(s).hold_empty().hold_member(u"DIGITAL_VALUE", u"Value_var0", ItemKind::VARIABLE);
         },
         {diagnostic(446, 69, "reference evaluates to Nothing")}},
        {"ANALOG_VALUE is no variable",
         [](Session& s) {
             hold_device_variable_0(s).hold_empty().hold_member(u"ANALOG_VALUE", u"loop_test", ItemKind::METHOD);
         },
         {diagnostic(446, 69, "reference must evaluate to Variable")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.response_codes = {{40, {0}}}}, false);
        // Reshapes the session's registered objects after the MethodRun is made and before the
        // method runs.
        c.hold(*run.session);
        EXPECT_EQ(run.run(u"leave_fixed_current_mode"), S_OK);
        EXPECT_EQ(run.diagnostics(), c.diagnostics);
        auto log = run.log();
        // Drops the diagnostic reports from the log so that it can be compared with the expected
        // log, which has no such lines; the diagnostics themselves were already checked just
        // above.
        std::erase_if(log, [](const std::string& line) { return line.starts_with("IDiagnostics.Report"); });
        Log expected = leave_start();
        // Index 3 of leave_start's lines is the AssignFloat line.
        expected.lines.at(3) = R"(AssignFloat("!Nothing!", 0))";
        expected.then(leave_pass(u"", 0)).then(leave_note());
        EXPECT_LOG(log, expected.lines);
    }
}

// A fresh session from make_session(false), on which only InitVariables and InitMethods run. The
// assignment still lands, under "!Nothing!", and no diagnostic is reported.
TEST(LeaveFixedCurrentMode, WithoutTheArrayTheNameIsNothingAndNoDiagnostic)
{
    MethodRun run({.response_codes = {{40, {0}}}}, false);
    run.session = make_session(false);
    run.session->host.quietly([&] {
        for (auto init : {&IDDDataModel::InitVariables, &IDDDataModel::InitMethods}) {
            EXPECT_EQ(run.session->init(init), S_OK);
        }
    });
    EXPECT_EQ(run.run(u"leave_fixed_current_mode"), S_OK);
    // count equals 1 shows that the value was stored under "!Nothing!", not dropped.
    EXPECT_EQ(run.builtins().values.count(u"!Nothing!"), 1u);
    EXPECT_TRUE(run.diagnostics().empty());
}

}  // namespace
}  // namespace zeb::testing
