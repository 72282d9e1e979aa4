// loop_test: the analog output fixed at one value after the other until "End"; the abort
// method in force then ends the test: return_to_normal until a value was fixed,
// leave_fixed_current_mode from then on.
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

// The warning is acknowledged once at the start, before any abort method is added.
constexpr std::u16string_view warning = loop_should_be_removed_warning;
constexpr std::u16string_view choose =
    u"Choose analog output level|fr|Choisir le niveau de sortie analogique|de|Wert Analogausgang w?hlen|kt|"
    u"anarogusyuturyoku reberuwo senntakusitekudasai";
// List positions 0 to 4 are the five fixed levels, 5 is Other and 6 is End; for example, choice 0
// assigns 4 and choice 4 assigns 20.
constexpr std::u16string_view levels = u"4mA;8mA;12mA;16mA;20mA;Other;End";
constexpr std::u16string_view fixed =
    u"Fld dev output is fixed at %0 mA|fr|La sortie de l'instrument est fix?e ? %0 mA|de|Ausgang Feldger?t fest "
    u"auf %0 mA|kt|fwi-rudodebaisuno syuturyokuwo %0 .b.mA.e.ni koteisiteimasu";
constexpr std::u16string_view output = u"Output|fr|Sortie|de|Ausgang|kt|syuturyoku";
constexpr std::u16string_view aborting =
    u"Aborting method due to last error|fr|Abandon d? ? la derni?re erreur|de|Abbruch Vorgang wg. letzt. "
    u"Fehler|kt|era-niyori tyuusisimasita";

// Every script here maps loop_current_var0 to this id, and it shows up as I4[7] in the
// acknowledgement that follows a success.
constexpr SHORT loop_current_id = 7;

// Builds the locals as a prompt sees them: the English part of the prompt text, the level list as
// the second string and both lengths fixed at 60.
std::string loop_locals(std::u16string_view status, LONG choice, LONG id, LONG use_abort_method,
                        std::u16string_view text1)
{
    return locals({text_local("status", status), long_local("choice", choice), ids_local("var_id", {id}),
                   long_local("use_abort_method", use_abort_method), text_local("disp_string1", english(text1)),
                   text_local("disp_string2", levels), long_local("slen1", 60), long_local("slen2", 60)});
}

TEST(LoopTest, FixingFourMilliampsThenEndLeavesFixedCurrentMode)
{
    // Choices pick 4 mA, then End; the two codes of command 40 answer loop_test's own send and
    // then the one sent by leave_fixed_current_mode.
    MethodRun run({.choices = {0, 6}, .response_codes = {{40, {0, 0}}}, .ids = {{u"loop_current_var0", 7}}});
    EXPECT_EQ(run.run(u"loop_test"), S_OK);
    Log expected;
    expected.start({3, 60, 60}, "loop_test", "loop_test")
        .localize(warning)
        .prompt(locals({text_local("status", u""), long_local("choice", 0), ids_local("var_id", {0}),
                        long_local("use_abort_method", 0), text_local("disp_string1", english(warning)),
                        text_local("disp_string2", u""), long_local("slen1", 60), long_local("slen2", 60)}),
                1, "Acknowledge(" + q(english(warning)) + ", I2:0)")
        .call(R"(AddAbortMethod("return_to_normal"))")
        .call("SetResponseCodesAction(0)")
        .call("SetDeviceStatusAction(255, 0)")
        .call("SetXmtrDeviceStatusAction(255, 0)")
        .call("SetXmtrResponseCodesAction(0)")
        // first pass: 4 mA
        .localize(choose)
        .put_value(levels)
        .prompt(loop_locals(u"", 0, 0, 0, choose), 2,
                "SelectFromList(" + q(english(choose)) + ", I2:0, " + q(levels) + ")")
        .call(R"(AssignFloat("loop_current_var0", 4))")
        .checked("Send(40, LocalString[3])")
        .response_code(2)
        .call(R"(RemoveAbortMethod("return_to_normal"))")
        .call(R"(AddAbortMethod("leave_fixed_current_mode"))")
        .response_code()
        .checked(R"(VarId("loop_current_var0"))")
        .localize(fixed)
        .prompt(loop_locals(status_after(0), 0, loop_current_id, 1, fixed), 1,
                "Acknowledge(" + q(english(fixed)) + ", " + ids({loop_current_id}) + ")")
        // second pass: End
        .localize(choose)
        .put_value(levels)
        .prompt(loop_locals(status_after(0), 0, loop_current_id, 1, choose), 2,
                "SelectFromList(" + q(english(choose)) + ", I2:0, " + q(levels) + ")")
        .checked("ProcessAbort()")
        .call("get_AbortMethods()")
        .start({3, 60}, "loop_test", "leave_fixed_current_mode");
    auto log = run.log();
    // The real log is cut to the expected length, so only the prefix up to the abort method's
    // start is compared line by line.
    log.resize(std::min(log.size(), expected.lines.size()));
    EXPECT_LOG(log, expected.lines);
    EXPECT_EQ(run.log().back(), "get_AbortMethods()");
    // Only leave_fixed_current_mode is left registered, showing that the first success removed
    // return_to_normal.
    EXPECT_EQ(run.builtins().abort_methods, std::vector<std::u16string>{u"leave_fixed_current_mode"});
}

// The first list as the run offers it on every pass.
std::vector<std::string> select()
{
    // The list prompt carries the English text only and the level list unchanged, the same on
    // every pass.
    return {R"(SelectFromList("Choose analog output level", I2:0, ")" + to_utf8(levels) + "\")"};
}

TEST(LoopTest, EachAnswerOfCommand40)
{
    const std::string send = "Send(40, LocalString[3])";
    const std::string id = R"(VarId("loop_current_var0"))";
    const std::string ack_fixed = R"(Acknowledge("Fld dev output is fixed at %0 mA", &ARRAY|I4[7]))";
    const std::string notice = "Delay(2, " + q(english(aborting)) + ", I2:0)";
    const std::string to_leave[] = {R"(RemoveAbortMethod("return_to_normal"))",
                                    R"(AddAbortMethod("leave_fixed_current_mode"))"};
    struct Case {
        const char* label;
        std::vector<LONG> choices;
        std::vector<BYTE> codes;
        // The slice starts at the first list prompt and stops just before get_AbortMethods(), so
        // the opening warning and the setup calls are left out.
        std::vector<std::string> course;  // from the first list on, up to the abort run
        const char* abort_method;
    };
    const auto sel = select()[0];
    // Codes 3 and 4 show the response status and offer the list again; any other error code shows
    // the abort notice and aborts. Only the first code 0 swaps the abort methods, and with no
    // success the abort method stays return_to_normal.
    const Case cases[] = {
        {"End at once: no command 40", {6}, {}, {sel, "ProcessAbort()"}, "return_to_normal"},
        {"too high, then End",
         {4, 6},
         {3},
         {sel, R"(AssignFloat("loop_current_var0", 20))", send, "DisplayResponseStatus(40, 3)", sel, "ProcessAbort()"},
         "return_to_normal"},
        {"too low, then End",
         {0, 6},
         {4},
         {sel, R"(AssignFloat("loop_current_var0", 4))", send, "DisplayResponseStatus(40, 4)", sel, "ProcessAbort()"},
         "return_to_normal"},
        {"another error before any success",
         {1},
         {16},
         {sel, R"(AssignFloat("loop_current_var0", 8))", send, "DisplayResponseStatus(40, 16)", notice,
          "ProcessAbort()"},
         "return_to_normal"},
        {"another error after a success",
         {2, 3},
         {0, 6},
         {sel, R"(AssignFloat("loop_current_var0", 12))", send, to_leave[0], to_leave[1], id, ack_fixed, sel,
          R"(AssignFloat("loop_current_var0", 16))", send, "DisplayResponseStatus(40, 6)", notice, "ProcessAbort()"},
         "leave_fixed_current_mode"},
        {"a second success leaves the list as it is",
         {0, 1, 6},
         {0, 0},
         {sel, R"(AssignFloat("loop_current_var0", 4))", send, to_leave[0], to_leave[1], id, ack_fixed, sel,
          R"(AssignFloat("loop_current_var0", 8))", send, id, ack_fixed, sel, "ProcessAbort()"},
         "leave_fixed_current_mode"},
        {"an entry past End ends as End does", {9}, {}, {sel, "ProcessAbort()"}, "return_to_normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Script script{.choices = c.choices, .ids = {{u"loop_current_var0", loop_current_id}}};
        script.response_codes[40] = c.codes;
        if (std::string(c.abort_method) == "leave_fixed_current_mode") {
            script.response_codes[40].push_back(0);  // leave_fixed_current_mode's own command 40
        }
        MethodRun run(script);
        EXPECT_EQ(run.run(u"loop_test"), S_OK);
        auto seen = course(run.log());
        // Both positions are taken from the same filtered course, so the compared range is exactly
        // what the case lists.
        const auto first = std::find(seen.begin(), seen.end(), sel);
        const auto abort_run = std::find(seen.begin(), seen.end(), "get_AbortMethods()");
        ASSERT_NE(abort_run, seen.end());
        EXPECT_LOG(std::vector<std::string>(first, abort_run), c.course);
        // The entry right after get_AbortMethods() names the abort method that actually runs,
        // which is the one each case expects.
        EXPECT_EQ(*(abort_run + 1),
                  "GetBuiltins(ModelItem(\"loop_test\", 4), \"" + std::string(c.abort_method) + "\")");
    }
}

TEST(LoopTest, OtherLetsTheUserTypeTheLoopCurrent)
{
    // Choice 5 asks for the value under the label Output; the typed 13.5 is stored and sent, code
    // 3 refuses it and End follows.
    MethodRun run({.choices = {5, 6}, .entries = {13.5f}, .response_codes = {{40, {3}}}});
    EXPECT_EQ(run.run(u"loop_test"), S_OK);
    const auto seen = course(run.log());
    const auto typed = std::find(seen.begin(), seen.end(), R"(GetDevVarValue("Output", I2:0, "loop_current_var0"))");
    ASSERT_NE(typed, seen.end());
    EXPECT_EQ(*(typed + 1), "Send(40, LocalString[3])");
    EXPECT_EQ(run.builtins().values.at(u"loop_current_var0"), 13.5f);
    const auto log = run.log();
    // The Output label is localized exactly once, matching the single time Other is chosen.
    EXPECT_EQ(std::count(log.begin(), log.end(), "GetLocalizedText(" + q(output) + ")"), 1);
}

TEST(LoopTest, EveryUseResolvesTheLoopCurrentAnewWithItsOwnPosition)
{
    // Every list entry is chosen in turn: the five fixed levels are refused with code 3, Other
    // with 10 succeeds, End follows, and the last 0 answers the abort method's command.
    MethodRun run({.choices = {0, 1, 2, 3, 4, 5, 6}, .entries = {10}, .response_codes = {{40, {3, 3, 3, 3, 3, 0, 0}}}},
                  false);
    // An empty dynamic_variables array with loop_current_var0 at element 0 makes each use of the
    // loop current report that it is not a collection.
    registered_object<standin::ArrayAttrs>(*run.session, u"dynamic_variables")
        .hold_empty()
        .hold_element(0, u"loop_current_var0", ItemKind::VARIABLE);
    EXPECT_EQ(run.run(u"loop_test"), S_OK);
    const char* collections = "reference must evaluate to collections";
    // Eight diagnostics in all, one for each place the loop current is used in this run, which
    // shows that each use resolves the name again instead of reusing an earlier result.
    EXPECT_EQ(run.diagnostics(),
              (std::vector<std::string>{diagnostic(63, 79, collections), diagnostic(67, 79, collections),
                                        diagnostic(71, 79, collections), diagnostic(75, 79, collections),
                                        diagnostic(79, 79, collections), diagnostic(84, 103, collections),
                                        diagnostic(118, 84, collections), diagnostic(446, 63, collections)}));
    const auto log = run.log();
    // VarId is reached only after a success, and only Other succeeded, so the unresolved name
    // appears once.
    EXPECT_EQ(std::count(log.begin(), log.end(), R"(VarId("!Nothing!"))"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), R"(GetDevVarValue("Output", I2:0, "!Nothing!"))"), 1);
}

TEST(LoopTest, MissingMembersAreReportedAtTheMembersColumn)
{
    MethodRun run({.choices = {6}, .response_codes = {{40, {0}}}}, false);
    // With device variable 0 held empty, choosing End at once still resolves one member, and that
    // gives the single diagnostic.
    hold_device_variable_0(*run.session).hold_empty();
    EXPECT_EQ(run.run(u"loop_test", true), S_OK);
    EXPECT_EQ(run.diagnostics(), std::vector<std::string>{diagnostic(118, 90, "reference evaluates to Nothing")});
}

TEST(LoopTest, RunAsAnAbortMethodEndSendsTheCommandAndLeavesTheLoop)
{
    // With aborted set, End does not just abort: the command is sent, the abort methods are
    // swapped and the fixed value is acknowledged before aborting.
    MethodRun run({.choices = {6}, .response_codes = {{40, {0}}}, .aborted = true});
    EXPECT_EQ(run.run(u"loop_test", true), S_OK);
    auto seen = course(run.log());
    // The last eight course entries cover End through the final abort; this script maps no ids, so
    // the acknowledgement carries 0.
    const std::vector<std::string> tail(seen.end() - 8, seen.end());
    EXPECT_LOG(
        tail, (std::vector<std::string>{
                  select()[0], "ProcessAbort()", "Send(40, LocalString[3])", R"(RemoveAbortMethod("return_to_normal"))",
                  R"(AddAbortMethod("leave_fixed_current_mode"))", R"(VarId("loop_current_var0"))",
                  R"(Acknowledge("Fld dev output is fixed at %0 mA", &ARRAY|I4[0]))", "ProcessAbort()"}));
    const auto log = run.log();
    // No abort method is fetched or run when the method itself already runs as an abort.
    EXPECT_EQ(std::count(log.begin(), log.end(), "get_AbortMethods()"), 0);
}

}  // namespace
}  // namespace zeb::testing
