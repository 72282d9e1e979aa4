// The frame every method body runs in: the locals handed over before each prompt, the
// abort check and the run of the abort methods, and run-time errors of a body's own
// arithmetic. A failure at every host operation of every body's run is the device sweep's.
#include <cmath>
#include <limits>

#include "recipes/method.h"
#include "server/dispatch.h"
#include "standin/methods.h"
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

// Runs `statements` as the body of a method run of exit_method, as its dispatch would.
HRESULT run_statements(MethodRun& run, Statements statements, bool in_abort = false)
{
    // The script is loaded and the log cleared before the body starts, so the log the tests read
    // holds only this body's own calls.
    run.builtins().load(run.script);
    run.host().clear_log();
    Context context{run.host().kernel().ref<IKernel>(), run.host().model().ref<IComponentModel>()};
    // The body's Obj is exit_method's own registered model item, as its dispatch would hand it
    // over.
    auto obj = registered_object<standin::MethodAttrs>(*run.session, u"exit_method").model_item->ref<IModelItem>();
    bstr name(u"exit_method");
    // The abort flag goes to run_method by pointer as a VARIANT_BOOL; true makes this a run inside
    // abort handling.
    VARIANT_BOOL aborting = in_abort ? VARIANT_TRUE : VARIANT_FALSE;
    // The result is S_OK or the code of the error that ended the body, which is what the
    // arithmetic cases below compare against.
    return guarded(
        [&] { run_method(context, name.address(), obj.address(), &aborting, statements, DispatchMethodBody); });
}

TEST(MethodRuntime, EveryKindOfLocalIsHandedOverByReferenceInDeclarationOrder)
{
    // The script's one entry, 2.25, is what GetLocalVarValue writes into `value` through its
    // reference, so only the second hand-over shows it.
    MethodRun run({.entries = {2.25f}});
    // The snapshot lets EXPECT_NO_LEAKS check that every reference taken during the body was
    // released again.
    const auto before = run.host().snapshot();
    EXPECT_EQ(run_statements(run,
                             [](Method& m) {
                                 // The size 5 reappears as the single text size that
                                 // expected.start records below.
                                 auto& text = m.chars(u"text", 5);
                                 auto& count = m.long_int(u"count");
                                 auto& value = m.single(u"value");
                                 auto& flags = m.byte(u"flags");
                                 // A new id array holds zeros, so after ids[1] = 4 it shows as [0,
                                 // 4].
                                 auto& ids = m.id_array(u"ids", 2);
                                 count = 3;
                                 value = 1.5f;
                                 flags = 9;
                                 ids[1] = 4;
                                 m.put_value(text, u"abc");
                                 // The first prompt reads one text local, the 1 given to prompt
                                 // below, and the host answers by writing into `value`.
                                 m.get_local_var_value(text, ids, value);
                                 // The second prompt reads no text local, the 0 given to prompt
                                 // below.
                                 m.acknowledge(u"entered", zeb::no_ids);
                             }),
              S_OK);
    EXPECT_NO_LEAKS(run.host(), before);
    // Each hand-over creates a keyed collection and adds every local by reference, in declaration
    // order, with its variant type: text as DISPATCH, Long as I4, single as R4, byte as UI1, id
    // array as ARRAY|I4.
    const std::vector<std::string> hand_over = {
        "CoCreateInstance(Collection, IKeyedCollection)",
        R"(IKeyedCollection.Add(BYREF|DISPATCH, BSTR:"text", ERROR, ERROR))",
        R"(IKeyedCollection.Add(BYREF|I4, BSTR:"count", ERROR, ERROR))",
        R"(IKeyedCollection.Add(BYREF|R4, BSTR:"value", ERROR, ERROR))",
        R"(IKeyedCollection.Add(BYREF|UI1, BSTR:"flags", ERROR, ERROR))",
        R"(IKeyedCollection.Add(BYREF|ARRAY|I4, BSTR:"ids", ERROR, ERROR))",
    };
    const std::string first =
        R"([text:&DISPATCH="abc", count:&I4=3, value:&R4=1.5, flags:&UI1=9, ids:&ARRAY|I4=[0, 4]])";
    // Only `value` differs between the two hand-overs: 1.5 from the body's own store, then 2.25
    // written by the host.
    const std::string second =
        R"([text:&DISPATCH="abc", count:&I4=3, value:&R4=2.25, flags:&UI1=9, ids:&ARRAY|I4=[0, 4]])";
    auto full = run.host().log_texts();
    // For each prompt, the six log lines before its putref_Locals must be the collection's
    // creation and its five Adds, so every prompt gets a collection built anew.
    for (int n = 0; n < 2; ++n) {
        const auto at =
            std::find(full.begin(), full.end(), "IMethodBuiltins.putref_Locals(" + (n == 0 ? first : second) + ")");
        // ASSERT stops the test when a hand-over is missing, before `at` is used.
        ASSERT_NE(at, full.end());
        EXPECT_EQ(std::vector<std::string>(at - 6, at), hand_over);
    }
    Log expected;
    // The expected log in the method's words: the text size and builtins object, the put_Value,
    // then each prompt with its hand-over, text reads and abort check.
    expected.start({5}, "exit_method", "exit_method")
        .put_value(u"abc")
        .prompt(first, 1, R"(GetLocalVarValue("abc", &ARRAY|I4[0, 4], BYREF|R4))")
        .prompt(second, 0, R"(Acknowledge("entered", I2:0))");
    EXPECT_LOG(run.log(), expected.lines);
    // The host reads the locals it was given while it prompts.
    ASSERT_EQ(run.builtins().prompts.size(), 2u);
    EXPECT_EQ(run.builtins().prompts[1].locals, second);
}

// What a run shows of its course and of its abort methods.
std::vector<std::string> outline(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const auto& line : course(log)) {
        // course has already dropped the frame's calls; lines starting with Set go too, leaving
        // the builtins and the abort handling.
        if (!line.starts_with("Set")) {
            out.push_back(line);
        }
    }
    return out;
}

// The outer run's builtins object: its Obj and its name are both Self_Test_Method.
const std::string self_test = R"(GetBuiltins(ModelItem("Self_Test_Method", 4), "Self_Test_Method"))";
const std::string about = R"(Acknowledge("About to perform self test", I2:0))";
const std::string note = R"(Acknowledge("NOTE-Loop may be returned to automatic control", I2:0))";
const std::string press_ok = R"(Acknowledge("Press OK to exit method", I2:0))";

// An abort method's builtins object carries its own name but Self_Test_Method's item as Obj, since
// abort methods run with the aborted method's Obj.
std::string nested(const char* method)
{
    return "GetBuiltins(ModelItem(\"Self_Test_Method\", 4), \"" + std::string(method) + "\")";
}

TEST(MethodRuntime, AbortsAndTheirMethods)
{
    // Any failing code serves; the outer request must end with exactly this value.
    const auto code = static_cast<HRESULT>(0x80AB1234);
    struct Case {
        const char* label;
        Script script;
        bool in_abort;
        const char* failing;  // a builtin whose second call fails with `code`
        HRESULT result;
        std::vector<std::string> outline;
    };
    // Every case but the last aborts at the first Acknowledge, the `about` line; the last is run
    // as an abort method and is itself aborted, so it asks for no abort methods.
    const Case cases[] = {
        {"two abort methods run in list order with the aborted method's Obj",
         {.aborts = {{"Acknowledge", 1}}, .abort_methods = {u"return_to_normal", u"exit_method"}},
         false,
         nullptr,
         S_OK,
         {self_test, about, "get_AbortMethods()", nested("return_to_normal"), note, nested("exit_method"), press_ok,
          "get_AbortMethods()"}},
        {"an empty list is asked for twice and nothing runs",
         {.aborts = {{"Acknowledge", 1}}},
         false,
         nullptr,
         S_OK,
         {self_test, about, "get_AbortMethods()", "get_AbortMethods()"}},
        {"a name the item collection does not have ends the run",
         {.aborts = {{"Acknowledge", 1}}, .abort_methods = {u"return_to_normal", u"no_method", u"exit_method"}},
         false,
         nullptr,
         E_POINTER,
         {self_test, about, "get_AbortMethods()", nested("return_to_normal"), note}},
        {"a failure inside an abort method ends the outer request with its code",
         {.aborts = {{"Acknowledge", 1}}, .abort_methods = {u"return_to_normal", u"exit_method"}},
         false,
         "IMethodBuiltins.Acknowledge",
         code,
         {self_test, about, "get_AbortMethods()", nested("return_to_normal"), note}},
        {"run as an abort method, an aborted run goes on to its end",
         {.response_codes = {{41, {0}}}, .more_status = {0}, .aborted = true, .abort_methods = {u"exit_method"}},
         true,
         nullptr,
         S_OK,
         {self_test, about, "Send(41, LocalString[3])", R"(Delay(15, "Performing self test", I2:0))",
          "GetMoreStatus(LocalString[3], LocalString[25])", R"(Acknowledge("Self test passed", I2:0))"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run(c.script);
        if (c.failing != nullptr) {
            // The second call fails: in the fourth case the first Acknowledge is the aborted one,
            // so the failing call is the note inside return_to_normal, which the outline still
            // shows.
            run.host().fail_call(c.failing, 2, code);
        }
        // E_POINTER for the unknown name and the failure code for a failing builtin both end the
        // run before the list is asked for a second time.
        EXPECT_EQ(run.run(u"Self_Test_Method", c.in_abort), c.result);
        EXPECT_LOG(outline(run.log()), c.outline);
    }
}

TEST(MethodRuntime, TheAbortMethodRunAsTheHostSeesIt)
{
    MethodRun run({.aborts = {{"Acknowledge", 1}}, .abort_methods = {u"exit_method"}});
    EXPECT_EQ(run.run(u"Self_Test_Method"), S_OK);
    const auto log = run.host().log_texts();
    // The first get_AbortMethods starts the pass that runs the list.
    const auto first = std::find(log.begin(), log.end(), "IMethodBuiltins.get_AbortMethods()");
    ASSERT_NE(first, log.end());
    // The first local string created after it marks the start of exit_method's body, where the
    // first pass's lines end.
    const auto body = std::find(first, log.end(), "CoCreateInstance(LocalString, ILocalString)");
    // Searching from first + 1 finds the second time the list is asked for.
    const auto second = std::find(first + 1, log.end(), "IMethodBuiltins.get_AbortMethods()");
    ASSERT_NE(second, log.end());
    // In the first pass each name is resolved through the model's item collection to its model
    // item and method attributes, and get_Name is read before the body runs.
    const std::vector<std::string> first_pass = {
        "IMethodBuiltins.get_AbortMethods()",
        "IDispatch.Invoke(DISPID_NEWENUM, 3)",
        "QueryInterface(Enumerator, IEnumVARIANT)",
        "IEnumVARIANT.Next(1)",
        R"(QueryInterface(ItemRef("exit_method", 4), IItemRef))",
        "IComponentModel.get_Items()",
        "IItemCollection.Lookup()",
        R"(QueryInterface(ModelItem("exit_method", 4), IModelItem))",
        "IModelItem.get_MethodAttrs()",
        R"(QueryInterface(MethodAttrs("exit_method"), IMethodAttrs))",
        "IItemRef.get_Name()",
    };
    EXPECT_LOG(std::vector<std::string>(first, body), first_pass);
    EXPECT_EQ(*(second - 1), "IEnumVARIANT.Next(1)");  // the end of the first list
    // The second pass resolves the same reference through the kernel's GetMethodAttrs, runs
    // nothing, and ends with the Next that finds the list's end.
    const std::vector<std::string> second_pass = {
        "IMethodBuiltins.get_AbortMethods()",
        "IDispatch.Invoke(DISPID_NEWENUM, 3)",
        "QueryInterface(Enumerator, IEnumVARIANT)",
        "IEnumVARIANT.Next(1)",
        R"(QueryInterface(ItemRef("exit_method", 4), IItemRef))",
        R"(IKernel.GetMethodAttrs(ItemRef("exit_method", 4)))",
        R"(QueryInterface(MethodAttrs("exit_method"), IMethodAttrs))",
        "IEnumVARIANT.Next(1)",
    };
    // The compared range reaches the log's end, so nothing may follow the second pass.
    EXPECT_LOG(std::vector<std::string>(second, log.end()), second_pass);
}

TEST(MethodRuntime, ErrorsOfABodysOwnArithmeticAndIndexingEndTheBody)
{
    struct Case {
        const char* label;
        Statements statements;
        HRESULT code;
    };
    // Each body ends with a ProcessAbort or an AssignInt that must never be reached, which shows
    // the error ended the body at the failing statement.
    const Case cases[] = {
        {"a sum past the largest Long",
         [](Method& m) {
             auto& x = m.long_int(u"x");
             x = 2147483647;
             // 2147483647 + 1 = 2147483648, one past the largest Long.
             x = x + 1;
             m.process_abort();
         },
         DISP_E_OVERFLOW},
        {"a product past the smallest Long",
         [](Method& m) {
             auto& x = m.long_int(u"x");
             x = -65536;
             // -65536 * 65536 = -4294967296, far below the smallest Long, -2147483648.
             x = x * 65536;
             m.process_abort();
         },
         DISP_E_OVERFLOW},
        {"the smallest Long divided by -1",
         [](Method& m) {
             auto& x = m.long_int(u"x");
             // The smallest Long, -2147483648, is made by subtraction; divided by -1 it would be
             // 2147483648, one past the largest.
             x = Long(-2147483647) - 1;
             x = x / -1;
             m.process_abort();
         },
         DISP_E_OVERFLOW},
        {"a division by zero",
         [](Method& m) {
             auto& x = m.long_int(u"x");
             // A new Long local starts at 0, so this divides 0 by 0.
             x = x / x;
             m.process_abort();
         },
         DISP_E_DIVBYZERO},
        {"a remainder by zero",
         [](Method& m) {
             auto& x = m.long_int(u"x");
             // x is still 0 here, so this takes 5 modulo 0.
             x = Long(5) % x;
             m.process_abort();
         },
         DISP_E_DIVBYZERO},
        {"a Long too large for an Integer argument",
         [](Method& m) {
             auto& x = m.long_int(u"x");
             // 40000 fits a Long but is past 32767, the largest Integer, so to_integer fails
             // before AssignInt is called.
             x = 40000;
             m.assign_int(u"p00", to_integer(x));
         },
         DISP_E_OVERFLOW},
        {"an index past the id array",
         [](Method& m) {
             auto& ids = m.id_array(u"ids", 1);
             // An id array of size 1 has only index 0.
             ids[1] = m.var_id(u"loop_current_var0");
         },
         DISP_E_BADINDEX},
        {"a negative index",
         [](Method& m) {
             auto& ids = m.id_array(u"ids", 2);
             ids[-1] = 0;
             m.process_abort();
         },
         DISP_E_BADINDEX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run;
        const auto before = run.host().snapshot();
        EXPECT_EQ(run_statements(run, c.statements), c.code);
        const auto log = run.log();
        // Neither the ProcessAbort nor the AssignInt at the end of each body may appear in the
        // log.
        EXPECT_EQ(std::count(log.begin(), log.end(), "ProcessAbort()"), 0);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.starts_with("AssignInt"); }), 0);
        // A body ended by an error must still release every reference it took.
        EXPECT_NO_LEAKS(run.host(), before);
    }
}

TEST(MethodRuntime, LongArithmeticIsTheDdMethodsOwn)
{
    // -7 / 2 = -3.5 is truncated to -3, not floored to -4.
    EXPECT_EQ((Long(-7) / 2).value, -3);  // truncates toward zero
    // The remainder takes the dividend's sign: -7 % 2 is -1.
    EXPECT_EQ((Long(-7) % 2).value, -1);  // the sign of the dividend
    // The divisor's sign does not count: 7 % -2 is 1.
    EXPECT_EQ((Long(7) % -2).value, 1);
    // Unlike the division, the smallest Long modulo -1 gives 0 without overflow.
    EXPECT_EQ((Long(-2147483647) - 1) % -1, Long(0));
    // -32768, the smallest Integer, converts without error.
    EXPECT_EQ(to_integer(-32768), -32768);
}

// The code a conversion fails with, or S_OK.
HRESULT single_failure(DOUBLE value)
{
    // to_single reports a failed conversion by throwing hresult_error; its code is returned here
    // instead.
    try {
        to_single(value);
        return S_OK;
    } catch (const hresult_error& e) {
        return e.code();
    }
}

TEST(MethodRuntime, ADoubleStoredIntoAFloatLocalOverflowsOnlyBeyondTheFloatsRange)
{
    const DOUBLE largest = std::numeric_limits<FLOAT>::max();
    EXPECT_EQ(to_single(0.1), 0.1f);
    EXPECT_EQ(to_single(-largest), -std::numeric_limits<FLOAT>::max());
    // FLT_MAX is (2 - 2^-23) * 2^127, so the float step there is 2^104; adding 2^102, less than
    // half a step, rounds back to FLT_MAX.
    EXPECT_EQ(to_single(largest + std::ldexp(1.0, 102)), std::numeric_limits<FLOAT>::max());  // rounds down
    // Adding 2^103, exactly half a step, rounds to even; FLT_MAX's mantissa is odd, so it rounds
    // up to 2^128, which is past the range.
    EXPECT_EQ(single_failure(largest + std::ldexp(1.0, 103)), DISP_E_OVERFLOW);               // rounds up: too large
    // -1e39 is below -FLT_MAX, about -3.4e38.
    EXPECT_EQ(single_failure(-1e39), DISP_E_OVERFLOW);
    // Infinity and NaN pass through without an error; only finite values beyond the range
    // overflow.
    EXPECT_EQ(to_single(std::numeric_limits<DOUBLE>::infinity()), std::numeric_limits<FLOAT>::infinity());
    EXPECT_TRUE(std::isnan(to_single(std::numeric_limits<DOUBLE>::quiet_NaN())));
}

}  // namespace
}  // namespace zeb::testing
