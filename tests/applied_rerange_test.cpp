// applied_rerange: the range menu again and again; for 4 mA or 20 mA the applied process
// value is read and shown and may become the range point; "Exit" ends through the abort
// method return_to_normal.
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

// Short name for the shared warning text that is acknowledged first.
constexpr std::u16string_view warning = loop_should_be_removed_warning;
// Each text holds all its languages; the log expects it localized whole, and only its english()
// part in the prompt.
constexpr std::u16string_view set_the = u"Set the:|fr|R?gler le :|de|Setze:|kt|seltuto:";
constexpr std::u16string_view range_menu =
    u"4mA;20mA;Exit|fr|4mA;20mA;Sortie|de|4mA;20mA;Verlassen|kt|4.b.mA;20mA;.e.tyuusi";
constexpr std::u16string_view process_value =
    u"Current applied process value: %{0} %{1}|fr|Valeur proc?d? actuelle : %{0} %{1}|de|Jetzt anliegender "
    u"Proze?wert: %{0} %{1}|kt|gennzaino purosesu nyuuryokuti: %{0} %{1}";

// What differs between the two range points.
struct Point {
    // The range-menu entry that picks this point: 0 for 4 mA, 1 for 20 mA.
    LONG entry;
    // Acknowledged once before the first read of the process value.
    std::u16string_view apply;
    // The list offered after each read: index 0 sets the point, 1 reads again, and 2 leaves the
    // range as found.
    std::u16string_view options;
    // The command sent when this point is set, and the key for its response codes in the script.
    int command;
};
const Point four_ma = {
    0,
    u"Apply new 4ma input|fr|Appliquer nouv entr?e 4 mA|de|Neuen 4mA Eing. anl|kt|atarasii "
    u"4.b.mA.e.noataiwo nyuuryokusitekudasai",
    u"Set as 4mA value;Read new value;Leave as found|fr|D?finir val 4 mA ; Lire nouv val ; Laisser en "
    u"l'?tat|de|Als 4mA setzen;Wert neu ablesen;Belassen|kt|4.b.mA.e.no ataitosite seltutosimasu;nyuuryokuwo "
    u"yarinaosimasu;yomitoriwo tyuusisimasu",
    37,
};
const Point twenty_ma = {
    1,
    u"Apply new 20ma input|fr|Appliquer nouv entr?e 20 mA|de|Neuen 20mA Eing. anl|kt|atarasii "
    u"20.b.mA.e.noataiwo nyuuryokusitekudasai",
    u"Set as 20mA value;Read new value;Leave as found|fr|D?finir val 20 mA ; Lire nouv val ; Laisser en "
    u"l'?tat|de|Als 20mA setzen;Wert neu ablesen;Belassen|kt|20.b.mA.e.no ataitosite seltutosimasu;nyuuryokuwo "
    u"yarinaosimasu;yomitoriwo tyuusisimasu",
    36,
};

// The ids of the process value and its unit, as the host numbers them.
const std::map<std::u16string, SHORT> variable_ids = {{u"Value_var0", 11}, {u"Units_var0", 12}};

// The run's state as each hand-over shows it.
struct State {
    // The choice last made in a list, as the method's rc local shows it.
    LONG rc = 0;
    // Empty until a point is set; after that, status_after() of the device's answer.
    std::u16string status = {};
    std::u16string_view text1 = {};
    std::u16string_view text2 = {};
};

// The locals at every prompt once both ids are known: varid is always 11, 12, 0, and both lengths
// are 60.
std::string rerange_locals(const State& s)
{
    return locals({long_local("rc", s.rc), ids_local("varid", {11, 12, 0}), text_local("status", s.status),
                   text_local("disp_string1", english(s.text1)), text_local("disp_string2", english(s.text2)),
                   long_local("slen1", 60), long_local("slen2", 60)});
}

// While the warning is shown, the varid local is still all zero because VarId has not run; the
// abort method is added before the two VarId lookups.
Log up_to_the_range_menu()
{
    Log log;
    return log.start({3, 60, 60}, "applied_rerange", "applied_rerange")
        .call("SetResponseCodesAction(0)")
        .call("SetDeviceStatusAction(255, 0)")
        .call("SetXmtrResponseCodesAction(0)")
        .call("SetXmtrDeviceStatusAction(255, 0)")
        .localize(warning)
        .prompt(locals({long_local("rc", 0), ids_local("varid", {0, 0, 0}), text_local("status", u""),
                        text_local("disp_string1", english(warning)), text_local("disp_string2", u""),
                        long_local("slen1", 60), long_local("slen2", 60)}),
                1, "Acknowledge(" + q(english(warning)) + ", I2:0)")
        .call(R"(AddAbortMethod("return_to_normal"))")
        .checked(R"(VarId("Value_var0"))")
        .checked(R"(VarId("Units_var0"))");
}

// Takes the state by copy and swaps in only the menu texts, so the caller's rc and status show
// through.
Log range_menu_prompt(State s)
{
    Log log;
    s.text1 = set_the;
    s.text2 = range_menu;
    return log.localize(set_the)
        .localize(range_menu)
        .prompt(rerange_locals(s), 2,
                "SelectFromList(" + q(english(set_the)) + ", I2:0, " + q(english(range_menu)) + ")");
}

// The apply prompt and the reading of the process value, as often as `reads`.
Log point_prompts(const Point& p, State s, int reads)
{
    Log log;
    s.text1 = p.apply;
    // The apply prompt still shows the rc and second text left by the menu, with disp_string1
    // replaced by the apply text.
    log.localize(p.apply).prompt(rerange_locals(s), 1, "Acknowledge(" + q(english(p.apply)) + ", I2:0)");
    // With reads 3, as for choices 1, 1, 0, the first read prompt shows rc 0 and the next two show
    // rc 1.
    for (int i = 0; i < reads; ++i) {
        s.text1 = process_value;
        s.text2 = p.options;
        // Each read sends command 1 before the value and the options are shown with the two
        // variable ids.
        log.checked("SendCommand(1)")
            .localize(process_value)
            .localize(p.options)
            .prompt(rerange_locals(s), 2,
                    "SelectFromList(" + q(english(process_value)) + ", " + ids({11, 12, 0}) + ", " +
                        q(english(p.options)) + ")");
        s.rc = 1;  // every read but the last was "Read new value"
    }
    return log;
}

// Exit makes the host process the abort: it fetches the abort methods, runs return_to_normal with
// its own locals, then fetches them again.
Log exit_through_return_to_normal()
{
    Log log;
    return log.checked("ProcessAbort()")
        .call("get_AbortMethods()")
        .start({60}, "applied_rerange", "return_to_normal")
        .localize(
            u"NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut ?tre remise en mode "
            u"automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo "
            u"o-tokonntoro-runi modositekudasai")
        .prompt(locals({text_local("disp_string1", u"NOTE-Loop may be returned to automatic control"),
                        long_local("slen1", 60)}),
                1, R"(Acknowledge("NOTE-Loop may be returned to automatic control", I2:0))")
        .call("get_AbortMethods()");
}

TEST(AppliedRerange, SettingTheLowerRangePointThenExit)
{
    // The choices are 4 mA in the menu, set as the 4 mA value, then Exit; command 37 answers with
    // code 0.
    MethodRun run({.choices = {0, 0, 2}, .response_codes = {{37, {0}}}, .ids = variable_ids});
    EXPECT_EQ(run.run(u"applied_rerange"), S_OK);
    Log expected = up_to_the_range_menu();
    // After command 15 the menu comes back with rc 0 and the status for code 0.
    expected.then(range_menu_prompt({}))
        .then(point_prompts(four_ma, {.text2 = range_menu}, 1))
        .checked("Send(37, LocalString[3])")
        .response_code()
        .checked("SendCommand(15)")
        .then(range_menu_prompt({.rc = 0, .status = status_after(0)}))
        .then(exit_through_return_to_normal());
    EXPECT_LOG(run.log(), expected.lines);
    EXPECT_TRUE(run.diagnostics().empty());
}

TEST(AppliedRerange, EachRangePointReadsAgainOrLeavesTheRangeAsFound)
{
    struct Case {
        const char* label;
        const Point& point;
        std::vector<LONG> point_choices;  // the entries picked in the range-point list
        std::vector<BYTE> codes;          // the device's answer to the range command
    };
    const Case cases[] = {
        {"4 mA set at once", four_ma, {0}, {0}},
        {"20 mA set at once", twenty_ma, {0}, {0}},
        {"20 mA read twice, then set", twenty_ma, {1, 1, 0}, {0}},
        {"4 mA refused with 9", four_ma, {0}, {9}},
        {"20 mA left as found", twenty_ma, {2}, {}},
        {"4 mA with an entry the list does not have", four_ma, {7}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Script script{.ids = variable_ids};
        // The script's choices are the point's menu entry, then the choices made in the point's
        // list, then 2 for Exit from the menu.
        script.choices.push_back(c.point.entry);
        script.choices.insert(script.choices.end(), c.point_choices.begin(), c.point_choices.end());
        script.choices.push_back(2);
        // Only cases whose last choice sets the point give codes, so c.codes[0] below is read only
        // where it exists.
        if (!c.codes.empty()) {
            script.response_codes[c.point.command] = c.codes;
        }
        MethodRun run(script);
        EXPECT_EQ(run.run(u"applied_rerange"), S_OK);
        Log expected = up_to_the_range_menu();
        expected.then(range_menu_prompt({}))
            .then(point_prompts(c.point, {.text2 = range_menu}, static_cast<int>(c.point_choices.size())));
        // rc shows the last choice in the point list. For example, choices 1, 1, 0 leave rc 0 and
        // send the command, while choice 7 leaves rc 7 and sends nothing, just as Leave as found
        // does.
        State after{.rc = c.point_choices.back()};
        if (c.point_choices.back() == 0) {
            const std::string command = std::to_string(c.point.command);
            expected.checked("Send(" + command + ", LocalString[3])").response_code();
            // A non-zero answer adds a second response-code step and a DisplayResponseStatus with
            // the command and code, as the answer 9 does for 4 mA.
            if (c.codes[0] != 0) {
                expected.response_code().checked("DisplayResponseStatus(" + command + ", " +
                                                 std::to_string(c.codes[0]) + ")");
            }
            expected.checked("SendCommand(15)");
            after.status = status_after(c.codes[0]);
        }
        expected.then(range_menu_prompt(after)).then(exit_through_return_to_normal());
        EXPECT_LOG(run.log(), expected.lines);
    }
}

TEST(AppliedRerange, ARangeMenuEntryOtherThan4mAOr20mAExits)
{
    // Menu entry 5 is neither point, so the method goes straight to the exit.
    MethodRun run({.choices = {5}, .ids = variable_ids});
    EXPECT_EQ(run.run(u"applied_rerange"), S_OK);
    Log expected = up_to_the_range_menu();
    expected.then(range_menu_prompt({})).then(exit_through_return_to_normal());
    EXPECT_LOG(run.log(), expected.lines);
}

TEST(AppliedRerange, AnAbortAtTheWarningRunsOnlyTheListAsHandedOver)
{
    // The abort comes at the first Acknowledge, before return_to_normal is added, so only
    // exit_method from the handed-over list runs.
    MethodRun run({.aborts = {{"Acknowledge", 1}}, .abort_methods = {u"exit_method"}});
    EXPECT_EQ(run.run(u"applied_rerange"), S_OK);
    const auto log = run.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), R"(AddAbortMethod("return_to_normal"))"), 0);
    // There are two GetBuiltins calls in all, and exactly one of them is for exit_method.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.starts_with("GetBuiltins"); }), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), R"(GetBuiltins(ModelItem("applied_rerange", 4), "exit_method"))"), 1);
}

TEST(AppliedRerange, ElementZeroNoCollectionPostsBothDiagnosticsAndGivesNothingToVarId)
{
    // Element 0 of dynamic_variables is a variable, not a collection, so each of the two lookups
    // posts a diagnostic and VarId is given Nothing.
    MethodRun run({.choices = {2}}, false);
    registered_object<standin::ArrayAttrs>(*run.session, u"dynamic_variables")
        .hold_empty()
        .hold_element(0, u"Value_var0", ItemKind::VARIABLE);
    EXPECT_EQ(run.run(u"applied_rerange"), S_OK);
    EXPECT_EQ(run.diagnostics(),
              (std::vector<std::string>{diagnostic(495, 66, "reference must evaluate to collections"),
                                        diagnostic(496, 66, "reference must evaluate to collections")}));
    const auto log = run.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), R"(VarId("!Nothing!"))"), 2);
}

TEST(AppliedRerange, RunAsAnAbortMethodExitEndsIt)
{
    // When the method runs as an abort method, Exit ends in ProcessAbort without fetching any
    // abort methods.
    MethodRun run({.choices = {2}, .aborted = true, .ids = variable_ids});
    EXPECT_EQ(run.run(u"applied_rerange", true), S_OK);
    const auto log = run.log();
    EXPECT_EQ(log.at(log.size() - 2), "ProcessAbort()");
    EXPECT_EQ(std::count(log.begin(), log.end(), "get_AbortMethods()"), 0);
}

}  // namespace
}  // namespace zeb::testing
