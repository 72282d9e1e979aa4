// The stand-in host's builtins object must itself be right for the method tests to mean
// anything: the answers file, a script that runs out, the abort-method list, and the
// integer reads of values.
#include <limits>

#include <nlohmann/json.hpp>

#include "demo/answers.h"
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

TEST(StandInBuiltins, TheAnswersFileGivesEveryPartOfAScript)
{
    const auto script = demo::script_from_json(nlohmann::json::parse(R"({
        "choices": [0, 6], "entries": [12.5], "responseCodes": {"40": [3, 0], "41": [16]},
        "moreStatus": [32, 0], "aborts": [{"builtin": "Acknowledge", "nth": 2}, {"builtin": "Delay"}],
        "aborted": true, "abortMethods": ["exit_method"], "values": {"p00": 1021}, "ids": {"Value_var0": 11}})"));
    EXPECT_EQ(script.choices, (std::vector<LONG>{0, 6}));
    EXPECT_EQ(script.entries, std::vector<FLOAT>{12.5f});
    EXPECT_EQ(script.response_codes, (std::map<LONG, std::vector<BYTE>>{{40, {3, 0}}, {41, {16}}}));
    EXPECT_EQ(script.more_status, (std::vector<BYTE>{32, 0}));
    ASSERT_EQ(script.aborts.size(), 2u);
    EXPECT_EQ(script.aborts[0].builtin, "Acknowledge");
    EXPECT_EQ(script.aborts[0].nth, 2);
    EXPECT_EQ(script.aborts[1].nth, 1);
    EXPECT_TRUE(script.aborted);
    EXPECT_EQ(script.abort_methods, std::vector<std::u16string>{u"exit_method"});
    EXPECT_EQ(script.values.at(u"p00"), 1021);
    EXPECT_EQ(script.ids.at(u"Value_var0"), 11);
    EXPECT_TRUE(demo::script_from_json(nlohmann::json::object()).choices.empty());
}

TEST(StandInBuiltins, AScriptThatRunsOutFailsTheCallAndSaysWhich)
{
    MethodRun run;
    run.builtins().load({.choices = {0}});
    auto builtins = run.builtins().ref<IMethodBuiltins>();
    VARIANT ids;
    VariantInit(&ids);
    LONG chosen = -1;
    EXPECT_EQ(builtins->SelectFromList(bstr(u"p").get(), &ids, bstr(u"a;b").get(), &chosen), S_OK);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(builtins->SelectFromList(bstr(u"p").get(), &ids, bstr(u"a;b").get(), &chosen), E_UNEXPECTED);
    auto status = run.host().make<standin::LocalString>().ref<ILocalString>();
    EXPECT_EQ(builtins->Send(40, status.address(), &chosen), E_UNEXPECTED);
    EXPECT_EQ(run.builtins().unanswered, (std::vector<std::string>{"SelectFromList", "Send(40)"}));
}

TEST(StandInBuiltins, TheAbortMethodListAppendsAndRemovesByName)
{
    MethodRun run;
    run.builtins().load({.abort_methods = {u"return_to_normal"}});
    auto builtins = run.builtins().ref<IMethodBuiltins>();
    VARIANT_BOOL done = VARIANT_FALSE;
    EXPECT_EQ(builtins->AddAbortMethod(bstr(u"exit_method").get(), &done), S_OK);
    EXPECT_EQ(builtins->RemoveAbortMethod(bstr(u"trim_warning").get(), &done), S_OK);  // not listed: no change
    EXPECT_EQ(builtins->RemoveAbortMethod(bstr(u"return_to_normal").get(), &done), S_OK);
    EXPECT_EQ(run.builtins().abort_methods, std::vector<std::u16string>{u"exit_method"});
}

// Found by fuzzing (a method run whose script held -32769 for the variable it read as an
// integer): the read converted any double, out of range or not a number, undefined.
TEST(StandInBuiltins, AnIntegerReadGivesAWholeNumberOrFailsWithAnOverflow)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* label;
        DOUBLE value;
        HRESULT code;
        SHORT read;  // when the code is S_OK
    };
    const Case cases[] = {
        {"whole", 1021, S_OK, 1021},
        {"a fraction is no answer for an integer", -7.9, DISP_E_OVERFLOW, 0},
        {"largest", 32767, S_OK, 32767},
        {"smallest", -32768, S_OK, -32768},
        {"just above the largest", 32767.5, DISP_E_OVERFLOW, 0},
        {"one above", 32768, DISP_E_OVERFLOW, 0},
        {"one below", -32769, DISP_E_OVERFLOW, 0},
        {"far beyond", 1e300, DISP_E_OVERFLOW, 0},
        {"infinity", infinity, DISP_E_OVERFLOW, 0},
        {"minus infinity", -infinity, DISP_E_OVERFLOW, 0},
        {"not a number", nan, DISP_E_OVERFLOW, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run;
        run.builtins().load({.values = {{u"p00", c.value}}});
        auto builtins = run.builtins().ref<IMethodBuiltins>();
        for (auto read : {&IMethodBuiltins::GetIntValue, &IMethodBuiltins::GetIntVarValue}) {
            SHORT value = 0x5A5A;
            EXPECT_EQ((builtins.get()->*read)(bstr(u"p00").get(), &value), c.code);
            EXPECT_EQ(value, c.code == S_OK ? c.read : 0x5A5A);
        }
    }
}

// The same value as a method meets it: cmd_130 reads p00 as an integer, and the
// host's failure ends the run with its code and no reference left.
TEST(StandInBuiltins, AMethodReadingAnIntegerNoShortHoldsEndsWithTheOverflow)
{
    MethodRun run({.values = {{u"p00", -32769}}});
    run.builtins().load(run.script);
    run.host().clear_log();
    const auto before = run.host().snapshot();
    EXPECT_EQ(run.session->execute(u"cmd_130"), DISP_E_OVERFLOW);
    EXPECT_EQ(course(run.log()).back(), R"(GetIntValue("p00"))");
    EXPECT_NO_LEAKS(run.host(), before);
}

}  // namespace
}  // namespace zeb::testing
