// The trims of the loop current's digital-to-analog converter: dac_trim and
// transmitter_dac_trim (the same dialogue with their own locals, set-up place and DD
// positions) and scaled_dac_trim (the meter read on the user's scale). Each fixes the
// output at 4 mA, then at 20 mA, with command 40, trims it with 45 and 46 until the user
// says Yes, and ends through its abort method.
#include <bit>
#include <cmath>
#include <limits>

#include "tests/method_support.h"

namespace zeb::testing {
namespace {

// Runs the three loop-current trims on a scripted host through MethodRun and compares the builtin
// calls each run logs with sequences built here. The texts at the top are what the methods
// localize and show; helpers such as ack, send, assign and shown turn them into expected log
// lines, and the Log builder chains those lines for the full main runs. main_path() scripts every
// answer of a complete dac_trim or transmitter_dac_trim run, and the case tables vary choices,
// meter entries, response codes or the builtin call that reports an abort. Most checks stop at the
// abort run "get_AbortMethods()" and then check which abort method, if any, that handling started.
constexpr std::u16string_view warning = loop_should_be_removed_warning;
// The acknowledgement after the warning. Each text holds its English part first and then "|code|"
// pairs; the expected lines use only english(text), so only that first part has to match what the
// method shows.
constexpr std::u16string_view connect =
    u"Connect reference meter|fr|Relier indicateur de r?f|de|Referenzanzeige anschl.|kt|kizyunnno sokuteikini "
    u"setuzokusimasu";
// Its acknowledgement opens every course that from_4ma cuts out, so a run that aborts before it
// yields an empty course.
constexpr std::u16string_view set_4ma =
    u"Setting fld dev output to 4mA|fr|R?glage de la sortie de l'instrument ? 4mA|de|Setzen Ausg.Feldger?t auf "
    u"4mA|kt|fwi-rudodebaisuno syuturyokuwo 4.b.mA.e.nisimasu";
// Shown before command 40 fixes the output at 20 mA; in the unscaled trims it comes after the
// first Yes.
constexpr std::u16string_view set_20ma =
    u"Setting fld dev output to 20mA|fr|R?glage de la sortie de l'instrument ? 20 mA|de|Setzen Ausg.Feldger?t auf "
    u"20mA|kt|fwi-rudodebaisuno syuturyokuwo 20.b.mA.e.nisimasu";
// The prompt text of both read_meter and read_scaled, so a single literal serves the unscaled and
// the scaled readings.
constexpr std::u16string_view enter_meter =
    u"Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige eing|kt|me-ta-no suutiwo "
    u"nyuuryokusitekudasai";
// %0 is filled from the id array passed with SelectFromList, which is why Trim::question differs
// between the two unscaled trims.
constexpr std::u16string_view equal_question =
    u"Fld dev output %0 mA equal to reference meter?|fr|%0 mA instrument ?gal ? r?f?rence ?|de|Ausg.Feldger?t %0 mA "
    u"gleich m. Ref. Anzeige?|kt|fwi-rudodebaisuno syuturyoku %0 .b.mA.e.to dennryuukeino hyouziha altuteimasuka?";
// Index 0 is Yes; the case tables show that any other index, 2 included, is taken as No and
// repeats the reading.
constexpr std::u16string_view yes_no = u"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";
// The text of the Delay notice that follows DisplayResponseStatus in every error exit.
constexpr std::u16string_view aborting =
    u"Aborting method due to last error|fr|Abandon d? ? la derni?re erreur|de|Abbruch Vorgang wg. letzt. "
    u"Fehler|kt|era-niyori tyuusisimasita";
// %{low} and %{high} name the scaled trim's locals low and high, which start at 4 and 20.
constexpr std::u16string_view scaled_from =
    u"Trim will be scaled from %{low} to %{high}|fr|Mise ? l'?chelle ajust de %{low} ? %{high}|de|Abgleich skaliert "
    u"von %{low} bis %{high}|kt|%{.b.low}.e.kara %{.b.high}.e.madeno suke-rude torimusimasu";
// Index 0 proceeds with the scale shown and index 1 asks for a new Lo and Hi value, as the
// zero-span test traces.
constexpr std::u16string_view proceed_change =
    u"Proceed;Change|fr|Ex?cuter;Modifier|de|Weiter;Aendern|kt|tudukeru;hennkou";
// Acknowledged when the entered high and low give no usable span; both values are then asked
// again, low first.
constexpr std::u16string_view zero_span =
    u"high - low = 0 is invalid|fr|Maxi - mini = 0 ; incorrect|de|Ob. - Unt.Wert = 0 ung?lt|kt|hai - ro- = 0ha "
    u"mukoudesu";
// Asked after each 4 mA reading of the scaled trim, in place of equal_question.
constexpr std::u16string_view scaled_low_question =
    u"Scaled output: %{low} equal readout device?|fr|Sortie mise ? l'?chelle : %{low} ?gal ? indicateur ?|de|"
    u"Skalierter Ausg: %{low} gleich Ableseger?t?|kt|suke-ru syuturyoku: %{.b.low}.e.ha debaisuno yomitorito "
    u"onazidesuka?";
// The 20 mA counterpart of scaled_low_question, asked after each reading on the high end.
constexpr std::u16string_view scaled_high_question =
    u"Scaled output: %{high} equal readout device?|fr|Sortie mise ? l'?chelle : %{high} ?gal ? indicateur ?|de|"
    u"Skalierter Ausg: %{high} gleich Ableseger?t?|kt|suke-ru syuturyoku: %{.b.high}.e.ha debaisuno yomitorito "
    u"onazidesuka?";

// The id the scripted host gives loop_current_var0; it shows up in the var_ids or var_id local
// once VarId has run, and 0 stands there before that.
constexpr SHORT loop_current_id = 7;
// Passed as Script::ids so that VarId("loop_current_var0") resolves to loop_current_id.
const std::map<std::u16string, SHORT> loop_current_ids = {{u"loop_current_var0", loop_current_id}};

// --- the course of a run, builtin by builtin ---

std::string ack(std::u16string_view text) { return "Acknowledge(" + q(english(text)) + ", I2:0)"; }
// Commands 40, 45 and 46 are all logged with the same second argument, so only the number tells
// them apart.
std::string send(int command) { return "Send(" + std::to_string(command) + ", LocalString[3])"; }
// The value is the text as logged, for example "4" or "12.5"; the scaled tests produce it with
// real() so that float digits match.
std::string assign(std::string value) { return R"(AssignFloat("loop_current_var0", )" + value + ")"; }
// The first line of every error exit; notice and process_abort follow it.
std::string shown(int command, int code)
{
    return "DisplayResponseStatus(" + std::to_string(command) + ", " + std::to_string(code) + ")";
}
// The unscaled trims read the meter straight into the device variable named in the call.
const std::string read_meter = R"(GetDevVarValue("Enter meter value", I2:0, "loop_current_var0"))";
// The scaled trim reads into a local float by reference and only afterwards assigns the converted
// milliamps to the loop current.
const std::string read_scaled = R"(GetLocalVarValue("Enter meter value", I2:0, BYREF|R4))";
// The swap made after command 40 at 4 mA succeeds. An abort before it runs return_to_normal, and
// any abort after it runs leave_fixed_current_mode, as the abort case tables show point by point.
const std::string to_leave[] = {R"(RemoveAbortMethod("return_to_normal"))",
                                R"(AddAbortMethod("leave_fixed_current_mode"))"};
// Logged only by the unscaled trims, right after the swap; scaled_dac_trim never calls VarId.
const std::string var_id = R"(VarId("loop_current_var0"))";
// The 2 and the aborting text are those of every error exit's pause before ProcessAbort.
const std::string notice = "Delay(2, " + q(english(aborting)) + ", I2:0)";
// Logged by every trim end and every error exit, including when the method runs as an abort method
// and the run goes on.
const std::string process_abort = "ProcessAbort()";
// The abort run that follows ProcessAbort in a normal run; from_4ma stops at it and the abort
// tests look at the line just before it.
const std::string abort_run = "get_AbortMethods()";

// The two trims without a scale, as far as they differ.
struct Trim {
    const char* name;
    std::string question;  // the question with the method's id array
};
// dac_trim passes a two-entry id array, the loop current's id and 0, matching its var_ids local;
// transmitter_dac_trim passes one entry, matching var_id.
const Trim dac_trim = {"dac_trim", "SelectFromList(" + q(english(equal_question)) + ", &ARRAY|I4[7, 0], \"Yes;No\")"};
const Trim transmitter_dac_trim = {"transmitter_dac_trim",
                                   "SelectFromList(" + q(english(equal_question)) + ", &ARRAY|I4[7], \"Yes;No\")"};

// The course from the 4 mA prompt up to the abort run (or the end of a run as an abort method).
std::vector<std::string> from_4ma(const std::vector<std::string>& seen)
{
    // When the 4 mA prompt never came, first is the end and the course is empty.
    const auto first = std::find(seen.begin(), seen.end(), ack(set_4ma));
    // The search starts at first, so an abort run logged before the 4 mA prompt cannot cut the
    // range short.
    const auto end = std::find(first, seen.end(), abort_run);
    // The abort run itself is excluded, and without one the range runs to the end of the log.
    return {first, end};
}

// The one abort method the run's abort handling ran, or "" when it ran none.
std::string abort_method_run(const std::vector<std::string>& log)
{
    // Collapsing the names to one string lets a case expecting a single name fail visibly on two,
    // with "more than one" as the value shown.
    const auto names = abort_methods_run(log);
    return names.empty() ? "" : names.size() == 1 ? names.front() : "more than one";
}

// The stand-in host's trim: every answer the main path needs, the abort method's command 40 included.
Script main_path(std::vector<LONG> choices = {0, 0})
{
    // Command 40 gets three zeros: the fix at 4 mA, the fix at 20 mA and the one
    // leave_fixed_current_mode sends once the trim ends through it. The default choices answer Yes
    // to both questions.
    return {.choices = std::move(choices),
            .entries = {4.0f, 20.0f, 4.0f, 20.0f, 4.0f, 20.0f},
            .response_codes = {{40, {0, 0, 0}}, {45, {0}}, {46, {0}}},
            .ids = loop_current_ids};
}

// --- dac_trim and transmitter_dac_trim ---

std::string dac_locals(LONG retry, std::u16string_view status, LONG id, std::u16string_view text1,
                       std::u16string_view text2)
{
    // The locals are compared as text, so their order must follow dac_trim's declarations: retry
    // first and var_ids with two entries, the second always 0; slen1 and slen2 stay 60.
    return locals({long_local("retry", retry), text_local("status", status), ids_local("var_ids", {id, 0}),
                   text_local("disp_string1", english(text1)), text_local("disp_string2", english(text2)),
                   long_local("slen1", 60), long_local("slen2", 60)});
}

// Same parameter order as dac_locals, so either can be passed as trim_without_scale's state,
// although the locals it lists come in a different order and var_id holds one entry.
std::string transmitter_locals(LONG retry, std::u16string_view status, LONG id, std::u16string_view text1,
                               std::u16string_view text2)
{
    return locals({text_local("status", status), text_local("disp_string1", english(text1)),
                   text_local("disp_string2", english(text2)), ids_local("var_id", {id}), long_local("retry", retry),
                   long_local("slen1", 60), long_local("slen2", 60)});
}

// dac_trim makes these four calls after the connect prompt and transmitter_dac_trim before the
// warning; scaled_dac_trim makes them in another order, so its test writes them out itself.
Log& set_up(Log& log)
{
    return log.call("SetDeviceStatusAction(255, 0)")
        .call("SetResponseCodesAction(0)")
        .call("SetXmtrDeviceStatusAction(255, 0)")
        .call("SetXmtrResponseCodesAction(0)");
}

// From the 4 mA prompt to the abort run of a trim answered 0 everywhere and Yes twice;
// `code_reads` is how often the trim command's 0 is read before the question.
Log& trim_without_scale(Log& log, const Trim& trim, decltype(&dac_locals) state, int code_reads)
{
    // The status text the locals hold once a command has answered 0; before command 40 at 4 mA the
    // status local is still empty and the id still 0.
    const std::u16string ok = status_after(0);
    // The 4 mA part: prompt, assignment of 4, command 40 and its code, the swap of abort methods
    // and the VarId lookup, after which the locals carry the loop current's id.
    log.localize(set_4ma)
        .prompt(state(0, u"", 0, set_4ma, u""), 1, ack(set_4ma))
        .call(assign("4"))
        .checked(send(40))
        .response_code()
        .call(to_leave[0])
        .call(to_leave[1])
        .checked(var_id);
    // One pass each for 4 mA and 20 mA, under a single Yes answered at each level.
    struct Level {
        std::u16string_view before;  // what disp_string2 holds at the reading
        int command;
        const char* milliamps;
    };
    // In the first pass disp_string2 is still empty; in the second it still holds yes_no from the
    // 4 mA question, which the reading prompt's locals have to show.
    for (const Level& level : {Level{u"", 45, "4"}, Level{yes_no, 46, "20"}}) {
        // Only the 20 mA pass fixes the output first; the 4 mA fix was logged before the loop.
        if (level.command == 46) {
            log.localize(set_20ma)
                .prompt(state(0, ok, loop_current_id, set_20ma, yes_no), 1, ack(set_20ma))
                .call(assign("20"))
                .checked(send(40))
                .response_code();
        }
        // In the unscaled trims the milliamps are assigned after the trim command, and the
        // command's code is read code_reads times before the question.
        log.localize(enter_meter)
            .prompt(state(0, ok, loop_current_id, enter_meter, level.before), 1, read_meter)
            .checked(send(level.command))
            .call(assign(level.milliamps))
            .response_code(code_reads)
            .localize(equal_question)
            .localize(yes_no)
            .prompt(state(0, ok, loop_current_id, equal_question, yes_no), 2, trim.question);
    }
    // After the second Yes the trim ends through ProcessAbort, so the expected log ends with the
    // abort run, ready for the abort method's start.
    return log.checked(process_abort).call(abort_run);
}

// dac_trim answered by main_path(), up to the start of the abort method it ends through.
Log dac_trim_main_run()
{
    // The expected dac_trim log from its start up to the first line of leave_fixed_current_mode;
    // the tests cut the real log to this length, so what the abort method does after its start is
    // not compared here.
    Log expected;
    expected.start({3, 60, 60}, "dac_trim", "dac_trim")
        .localize(warning)
        .prompt(dac_locals(0, u"", 0, warning, u""), 1, ack(warning))
        .call(R"(AddAbortMethod("return_to_normal"))")
        .localize(connect)
        .prompt(dac_locals(0, u"", 0, connect, u""), 1, ack(connect));
    // For dac_trim the set-up calls come after the connect prompt.
    set_up(expected);
    // dac_trim reads the trim command's code once; the final start line is the abort method taking
    // over.
    trim_without_scale(expected, dac_trim, dac_locals, 1).start({3, 60}, "dac_trim", "leave_fixed_current_mode");
    return expected;
}

TEST(DacTrim, AMainRunTrimsAt4And20MilliampsAndEndsThroughLeaveFixedCurrentMode)
{
    MethodRun run(main_path());
    EXPECT_EQ(run.run(u"dac_trim"), S_OK);
    const Log expected = dac_trim_main_run();
    auto log = run.log();
    // Cutting the log to the expected length leaves the abort method's own calls out of the
    // comparison.
    log.resize(std::min(log.size(), expected.lines.size()));
    EXPECT_LOG(log, expected.lines);
    // The whole run still ends with an abort run, the one of leave_fixed_current_mode itself.
    EXPECT_EQ(run.log().back(), abort_run);
    // Only the method added by the swap remains on the list, so return_to_normal is gone.
    EXPECT_EQ(run.builtins().abort_methods, std::vector<std::u16string>{u"leave_fixed_current_mode"});
    EXPECT_TRUE(run.diagnostics().empty());
}

// Differs from the dac_trim main run in where the set-up calls stand and in reading each trim code
// twice.
TEST(TransmitterDacTrim, AMainRunMakesTheSetUpCallsFirstAndReadsTheTrimCodeTwice)
{
    MethodRun run(main_path());
    EXPECT_EQ(run.run(u"transmitter_dac_trim"), S_OK);
    Log expected;
    expected.start({3, 60, 60}, "transmitter_dac_trim", "transmitter_dac_trim");
    // Here the set-up calls come before the warning.
    set_up(expected)
        .localize(warning)
        .prompt(transmitter_locals(0, u"", 0, warning, u""), 1, ack(warning))
        .call(R"(AddAbortMethod("return_to_normal"))")
        .localize(connect)
        .prompt(transmitter_locals(0, u"", 0, connect, u""), 1, ack(connect));
    // The 2 is how often transmitter_dac_trim reads the trim command's code before each question.
    trim_without_scale(expected, transmitter_dac_trim, transmitter_locals, 2)
        .start({3, 60}, "transmitter_dac_trim", "leave_fixed_current_mode");
    auto log = run.log();
    log.resize(std::min(log.size(), expected.lines.size()));
    EXPECT_LOG(log, expected.lines);
    EXPECT_EQ(run.log().back(), abort_run);
    EXPECT_TRUE(run.diagnostics().empty());
}

// Every branch of the trim, for both unscaled trims, compared from the 4 mA prompt up to the abort
// run, together with the abort method that handling starts.
TEST(DacTrim, EachAnswerOfTheDeviceAndTheUser)
{
    struct Case {
        const char* label;
        std::vector<LONG> choices;
        std::vector<BYTE> codes40, codes45, codes46;  // the trim's own; the abort method's 0 is added
        std::vector<std::string> course;              // from the 4 mA prompt up to the abort run
        const char* abort_method;
    };
    // Each fragment lists builtin calls only, in the form course() compares.
    const auto up_to_4ma_reading =
        std::vector<std::string>{ack(set_4ma), assign("4"), send(40), to_leave[0], to_leave[1], var_id};
    const auto reading_4ma = std::vector<std::string>{read_meter, send(45), assign("4")};
    const auto reading_20ma = std::vector<std::string>{read_meter, send(46), assign("20")};
    const auto fixing_20ma = std::vector<std::string>{ack(set_20ma), assign("20"), send(40)};
    // Every case runs for both trims; only the question line differs between them.
    for (const Trim* trim : {&dac_trim, &transmitter_dac_trim}) {
        const std::string& ask = trim->question;
        // The first two cases fail command 40 before the swap, so return_to_normal runs and code 3
        // is not retried there. Codes 3 and 4 on command 45, and 3 on 46, repeat the reading,
        // while 5, 128 and 9 end the trim. A No or index 2 repeats the reading, and 3 on the 20 mA
        // command 40 takes the error exit.
        const Case cases[] = {
            {"command 40 at 4 mA refused",
             {},
             {7},
             {},
             {},
             {ack(set_4ma), assign("4"), send(40), shown(40, 7), notice, process_abort},
             "return_to_normal"},
            {"command 40 at 4 mA answers 3: no retry there",
             {},
             {3},
             {},
             {},
             {ack(set_4ma), assign("4"), send(40), shown(40, 3), notice, process_abort},
             "return_to_normal"},
            {"command 45 too high, then accepted",
             {0, 0},
             {0, 0},
             {3, 0},
             {0},
             joined({up_to_4ma_reading,
                     reading_4ma,
                     {shown(45, 3)},
                     reading_4ma,
                     {ask},
                     fixing_20ma,
                     reading_20ma,
                     {ask, process_abort}}),
             "leave_fixed_current_mode"},
            {"command 45 too low, then accepted",
             {0, 0},
             {0, 0},
             {4, 0},
             {0},
             joined({up_to_4ma_reading,
                     reading_4ma,
                     {shown(45, 4)},
                     reading_4ma,
                     {ask},
                     fixing_20ma,
                     reading_20ma,
                     {ask, process_abort}}),
             "leave_fixed_current_mode"},
            {"command 45 refused with 5",
             {},
             {0},
             {5},
             {},
             joined({up_to_4ma_reading, reading_4ma, {shown(45, 5), notice, process_abort}}),
             "leave_fixed_current_mode"},
            {"command 45 refused with 128",
             {},
             {0},
             {128},
             {},
             joined({up_to_4ma_reading, reading_4ma, {shown(45, 128), notice, process_abort}}),
             "leave_fixed_current_mode"},
            {"No at 4 mA asks for the reading again",
             {1, 0, 0},
             {0, 0},
             {0, 0},
             {0},
             joined({up_to_4ma_reading,
                     reading_4ma,
                     {ask},
                     reading_4ma,
                     {ask},
                     fixing_20ma,
                     reading_20ma,
                     {ask, process_abort}}),
             "leave_fixed_current_mode"},
            {"an index of 2 counts as No",
             {2, 0, 0},
             {0, 0},
             {0, 0},
             {0},
             joined({up_to_4ma_reading,
                     reading_4ma,
                     {ask},
                     reading_4ma,
                     {ask},
                     fixing_20ma,
                     reading_20ma,
                     {ask, process_abort}}),
             "leave_fixed_current_mode"},
            {"command 40 at 20 mA answers 3: the error exit",
             {0},
             {0, 3},
             {0},
             {},
             joined({up_to_4ma_reading, reading_4ma, {ask}, fixing_20ma, {shown(40, 3), notice, process_abort}}),
             "leave_fixed_current_mode"},
            {"command 46 too high, then No, then Yes",
             {0, 1, 0},
             {0, 0},
             {0},
             {3, 0, 0},
             joined({up_to_4ma_reading,
                     reading_4ma,
                     {ask},
                     fixing_20ma,
                     reading_20ma,
                     {shown(46, 3)},
                     reading_20ma,
                     {ask},
                     reading_20ma,
                     {ask, process_abort}}),
             "leave_fixed_current_mode"},
            {"command 46 refused with 9",
             {0},
             {0, 0},
             {0},
             {9},
             joined({up_to_4ma_reading,
                     reading_4ma,
                     {ask},
                     fixing_20ma,
                     reading_20ma,
                     {shown(46, 9), notice, process_abort}}),
             "leave_fixed_current_mode"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(trim->name) + ": " + c.label);
            // The course lines never contain the entered values, since assign logs the level's
            // milliamps; so every case can share one entry list.
            Script script{
                .choices = c.choices, .entries = {4.1f, 3.9f, 4.0f, 20.0f, 20.1f, 20.0f}, .ids = loop_current_ids};
            script.response_codes = {{40, c.codes40}, {45, c.codes45}, {46, c.codes46}};
            // leave_fixed_current_mode sends command 40 too and needs one more 0 after the trim's
            // own codes.
            if (std::string(c.abort_method) == "leave_fixed_current_mode") {
                script.response_codes[40].push_back(0);
            }
            MethodRun run(script);
            // The run reports S_OK even when the trim ends through an error exit.
            EXPECT_EQ(run.run(to_utf16(trim->name)), S_OK);
            const auto seen = course(run.log());
            EXPECT_LOG(from_4ma(seen), c.course);
            EXPECT_EQ(abort_method_run(seen), c.abort_method);
        }
    }
}

// An abort reported at a prompt or a command ends the run there: the abort method on the
// list at that point runs, and nothing of the trim follows.
TEST(DacTrim, AnAbortAtEachPromptAndCommandRunsTheAbortMethodOfThatPoint)
{
    struct Case {
        struct {
            const char* builtin;
            int nth;
        } abort;                   // plain texts: GCC 12 misreads a table of strings at -O3
        const char* abort_method;  // "" for none of the trim's own
    };
    // Acknowledge 1 is the warning, before return_to_normal is added, so no method of the trim
    // runs. Acknowledge 2 and 3 and Send 1, command 40 at 4 mA, come before the swap. From VarId
    // on, leave_fixed_current_mode runs; Acknowledge 4 is the 20 mA prompt and Sends 2 to 4 are
    // commands 45, 40 and 46.
    static const Case cases[] = {
        {{"Acknowledge", 1}, ""},
        {{"Acknowledge", 2}, "return_to_normal"},
        {{"Acknowledge", 3}, "return_to_normal"},
        {{"Send", 1}, "return_to_normal"},
        {{"VarId", 1}, "leave_fixed_current_mode"},
        {{"GetDevVarValue", 1}, "leave_fixed_current_mode"},
        {{"Send", 2}, "leave_fixed_current_mode"},
        {{"SelectFromList", 1}, "leave_fixed_current_mode"},
        {{"Acknowledge", 4}, "leave_fixed_current_mode"},
        {{"Send", 3}, "leave_fixed_current_mode"},
        {{"GetDevVarValue", 2}, "leave_fixed_current_mode"},
        {{"Send", 4}, "leave_fixed_current_mode"},
        {{"SelectFromList", 2}, "leave_fixed_current_mode"},
    };
    for (const Trim* trim : {&dac_trim, &transmitter_dac_trim}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(trim->name) + ": abort at " + c.abort.builtin + " " + std::to_string(c.abort.nth));
            Script script = main_path();
            script.aborts = {{c.abort.builtin, c.abort.nth}};
            MethodRun run(script);
            EXPECT_EQ(run.run(to_utf16(trim->name)), S_OK);
            const auto seen = course(run.log());
            const auto handling = std::find(seen.begin(), seen.end(), abort_run);
            ASSERT_NE(handling, seen.end());
            // The line before the abort run is the aborted builtin, so the trim stopped right
            // there.
            EXPECT_TRUE((handling - 1)->starts_with(c.abort.builtin)) << *(handling - 1);
            EXPECT_EQ(abort_method_run(seen), c.abort_method);
            // Aborted at the warning, no command is sent at all, not even by an abort method.
            if (c.abort.nth == 1 && std::string_view(c.abort.builtin) == "Acknowledge") {
                EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const auto& l) { return l.starts_with("Send"); }),
                          0);
            }
        }
    }
}

// The DisplayResponseStatus and Delay of an error exit check for an abort themselves, and which
// method runs depends on whether the swap had happened.
TEST(DacTrim, TheErrorExitsAtDisplayAndDelayAreAbortPointsToo)
{
    struct Case {
        const char* label;
        struct {
            const char* builtin;
            int nth;
        } abort;  // plain texts: GCC 12 misreads a table of strings at -O3
        std::vector<BYTE> codes40, codes45;
        const char* abort_method;
    };
    // In the third case code 3 on command 45 would repeat the reading, but the abort at its
    // display ends the run first; the second 0 for command 40 serves leave_fixed_current_mode.
    static const Case cases[] = {
        {"the code of a refused command 40", {"DisplayResponseStatus", 1}, {7}, {}, "return_to_normal"},
        {"the abort notice after command 40", {"Delay", 1}, {7}, {}, "return_to_normal"},
        {"the code 3 of command 45", {"DisplayResponseStatus", 1}, {0, 0}, {3}, "leave_fixed_current_mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // One meter entry is enough, since every case ends before a second reading.
        MethodRun run({.entries = {4.0f},
                       .response_codes = {{40, c.codes40}, {45, c.codes45}},
                       .aborts = {{c.abort.builtin, c.abort.nth}},
                       .ids = loop_current_ids});
        EXPECT_EQ(run.run(u"dac_trim"), S_OK);
        const auto seen = course(run.log());
        const auto handling = std::find(seen.begin(), seen.end(), abort_run);
        ASSERT_NE(handling, seen.end());
        EXPECT_TRUE((handling - 1)->starts_with(c.abort.builtin));
        EXPECT_EQ(abort_method_run(seen), c.abort_method);
    }
}

// Run as an abort method, with aborted set and run's second argument true, an error exit still
// shows the code, waits and calls ProcessAbort, but the method goes on after it.
TEST(DacTrim, RunAsAnAbortMethodTheErrorExitsGoOn)
{
    struct Case {
        const char* label;
        std::vector<LONG> choices;
        std::vector<BYTE> codes40, codes45, codes46;
        std::vector<std::string> course;  // from the 4 mA prompt to the end
    };
    const auto error_exit = [](int command, int code) {
        return std::vector<std::string>{shown(command, code), notice, process_abort};
    };
    const auto reading_4ma = std::vector<std::string>{read_meter, send(45), assign("4")};
    const auto reading_20ma = std::vector<std::string>{read_meter, send(46), assign("20")};
    const auto fixing_20ma = std::vector<std::string>{ack(set_20ma), assign("20"), send(40)};
    const std::string& ask = dac_trim.question;
    // In the cases a refused 40 at 4 mA still swaps, a refused 45 in the first pass leaves the 4
    // mA loop without a question, and a refused 45 after a No reads again. A refused 40 at 20 mA
    // goes on to the 20 mA reading, and a refused 46 in its first pass ends the run.
    const Case cases[] = {
        {"a refused command 40 at 4 mA swaps the abort methods all the same",
         {0, 0},
         {7, 0},
         {0},
         {0},
         joined({{ack(set_4ma), assign("4"), send(40)},
                 error_exit(40, 7),
                 {to_leave[0], to_leave[1], var_id},
                 reading_4ma,
                 {ask},
                 fixing_20ma,
                 reading_20ma,
                 {ask, process_abort}})},
        {"a refused command 45 in the first pass ends the 4 mA loop",
         {0},
         {0, 0},
         {5},
         {0},
         joined({{ack(set_4ma), assign("4"), send(40), to_leave[0], to_leave[1], var_id},
                 reading_4ma,
                 error_exit(45, 5),
                 fixing_20ma,
                 reading_20ma,
                 {ask, process_abort}})},
        {"a refused command 45 after a No asks for the reading again",
         {1, 0, 0},
         {0, 0},
         {0, 5, 0},
         {0},
         joined({{ack(set_4ma), assign("4"), send(40), to_leave[0], to_leave[1], var_id},
                 reading_4ma,
                 {ask},
                 reading_4ma,
                 error_exit(45, 5),
                 reading_4ma,
                 {ask},
                 fixing_20ma,
                 reading_20ma,
                 {ask, process_abort}})},
        {"a refused command 40 at 20 mA begins the 20 mA loop",
         {0, 0},
         {0, 16},
         {0},
         {0},
         joined({{ack(set_4ma), assign("4"), send(40), to_leave[0], to_leave[1], var_id},
                 reading_4ma,
                 {ask},
                 fixing_20ma,
                 error_exit(40, 16),
                 reading_20ma,
                 {ask, process_abort}})},
        {"a refused command 46 in the first pass ends the run",
         {0},
         {0, 0},
         {0},
         {6},
         joined({{ack(set_4ma), assign("4"), send(40), to_leave[0], to_leave[1], var_id},
                 reading_4ma,
                 {ask},
                 fixing_20ma,
                 reading_20ma,
                 error_exit(46, 6),
                 {process_abort}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.choices = c.choices,
                       .entries = {4.0f, 4.0f, 4.0f, 20.0f, 20.0f},
                       .response_codes = {{40, c.codes40}, {45, c.codes45}, {46, c.codes46}},
                       .aborted = true,
                       .ids = loop_current_ids});
        EXPECT_EQ(run.run(u"dac_trim", true), S_OK);
        const auto seen = course(run.log());
        EXPECT_LOG(from_4ma(seen), c.course);
        // No abort run appears, because the method itself is the abort method being run.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), abort_run), 0);
    }
}

// When element 0 of dynamic_variables is a variable rather than a collection, each use of the loop
// current posts its own diagnostic at its own position and names "!Nothing!". The last position is
// the same for both methods; transmitter_dac_trim's others come through common_diagnostic.
TEST(DacTrim, EveryUseResolvesTheLoopCurrentAnewAtItsOwnPosition)
{
    const char* collections = "reference must evaluate to collections";
    struct Case {
        const char* method;
        std::vector<std::string> diagnostics;  // the element is a variable, not a collection
    };
    const Case cases[] = {
        {"dac_trim",
         {diagnostic(163, 63, collections), diagnostic(176, 69, collections), diagnostic(180, 95, collections),
          diagnostic(182, 71, collections), diagnostic(202, 63, collections), diagnostic(214, 95, collections),
          diagnostic(216, 71, collections), diagnostic(446, 63, collections)}},
        {"transmitter_dac_trim",
         {common_diagnostic(3468, 39, collections), common_diagnostic(3482, 44, collections),
          common_diagnostic(3487, 67, collections), common_diagnostic(3491, 43, collections),
          common_diagnostic(3516, 39, collections), common_diagnostic(3531, 67, collections),
          common_diagnostic(3535, 43, collections), diagnostic(446, 63, collections)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        MethodRun run(main_path(), false);
        // Element 0 is registered as a plain variable, which yields the collections diagnostic.
        registered_object<standin::ArrayAttrs>(*run.session, u"dynamic_variables")
            .hold_empty()
            .hold_element(0, u"loop_current_var0", ItemKind::VARIABLE);
        EXPECT_EQ(run.run(to_utf16(c.method)), S_OK);
        EXPECT_EQ(run.diagnostics(), c.diagnostics);
        const auto log = run.log();
        // VarId is logged once, the meter is read twice and 4 is assigned twice, after command 40
        // at 4 mA and after command 45, all naming "!Nothing!".
        EXPECT_EQ(std::count(log.begin(), log.end(), R"(VarId("!Nothing!"))"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), R"(GetDevVarValue("Enter meter value", I2:0, "!Nothing!"))"), 2);
        EXPECT_EQ(std::count(log.begin(), log.end(), R"(AssignFloat("!Nothing!", 4))"), 2);
    }
}

// Element 0 of dynamic_variables reads as a collection, but its record hands out no
// collection object: the loop current it stands for, with a reference of kind COLLECTION.
void hold_element_without_collection_object(Session& s)
{
    registered_object<standin::ArrayAttrs>(s, u"dynamic_variables")
        .hold_empty()
        .hold_element(0, u"loop_current_var0", ItemKind::VARIABLE);
    // The reference reports kind COLLECTION while the element is held as a variable, and the
    // variable record points at it.
    auto& ref = s.host.make<standin::ItemRef>();
    ref.name = u"loop_current_var0";
    ref.kind = static_cast<LONG>(ItemKind::COLLECTION);
    registered_object<standin::VarAttrs>(s, u"loop_current_var0").item_ref = &ref;
}

// Such an element is no diagnostic: every use names "!Nothing!", the collection object is
// neither queried nor asked for the member, and the run goes on to its end.
TEST(DacTrim, AnElementWithoutCollectionObjectNamesNothingAndTheRunGoesOn)
{
    Script script = main_path();
    // The "!Nothing!" name maps to the usual id, so VarId fills var_ids as in the main run and the
    // expected locals can be reused.
    script.ids = {{u"!Nothing!", loop_current_id}};  // so that the locals read as in the main run
    MethodRun run(script, false);
    hold_element_without_collection_object(*run.session);
    EXPECT_EQ(run.run(u"dac_trim"), S_OK);
    std::vector<std::string> expected = dac_trim_main_run().lines;
    // Every quoted loop_current_var0 in the expected lines becomes "!Nothing!". The search resumes
    // at the replaced spot, which holds no match any more, so the loop ends.
    for (std::string& line : expected) {
        for (auto at = line.find("\"loop_current_var0\""); at != std::string::npos;
             at = line.find("\"loop_current_var0\"", at)) {
            line.replace(at, std::string_view("\"loop_current_var0\"").size(), "\"!Nothing!\"");
        }
    }
    auto log = run.log();
    // The single assignment of 0 comes from leave_fixed_current_mode, which runs after the
    // compared part.
    EXPECT_EQ(std::count(log.begin(), log.end(), R"(AssignFloat("!Nothing!", 0))"), 1);  // leave_fixed_current_mode
    log.resize(std::min(log.size(), expected.size()));
    EXPECT_LOG(log, expected);
    EXPECT_EQ(run.log().back(), abort_run);
    EXPECT_TRUE(run.diagnostics().empty());
    const auto calls = run.host().log_texts();
    // The host calls of the first resolution, from the Init of the array reference up to the first
    // assignment.
    const auto first = std::find(calls.begin(), calls.end(), R"(IItemRef.Init("dynamic_variables", 8))");
    ASSERT_NE(first, calls.end());
    // The element is fetched, its reference's kind is read and its collection attributes are asked
    // for, and no member lookup follows before the assignment.
    EXPECT_EQ(std::vector<std::string>(first, std::min(first + 10, calls.end())),
              (std::vector<std::string>{
                  R"(IItemRef.Init("dynamic_variables", 8))",
                  R"(IKernel.GetArrayAttrs(ItemRef("dynamic_variables", 8)))",
                  R"(QueryInterface(ArrayAttrs("dynamic_variables"), IArrayAttrs))",
                  R"(IKernel.GetArrayElement(ArrayAttrs("dynamic_variables"), I2:0))",
                  R"(QueryInterface(ModelItem("loop_current_var0", 0), IModelItem))",
                  "IModelItem.get_ItemRef()",
                  R"(QueryInterface(ItemRef("loop_current_var0", 9), IItemRef))",
                  "IItemRef.get_Kind()",
                  "IModelItem.get_CollectionAttrs()",
                  R"(IMethodBuiltins.AssignFloat("!Nothing!", 4))",
              }));
    auto calls_of = [&](std::string_view op) {
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(op); });
    };
    // Each element fetch goes with one collection query, and no member is ever requested.
    EXPECT_EQ(calls_of("IModelItem.get_CollectionAttrs("), calls_of("IKernel.GetArrayElement("));
    EXPECT_EQ(calls_of("IKernel.GetCollectionMember("), 0);
}

// On that host every host operation of the run in turn: its code comes back unchanged,
// nothing follows it, nothing leaks.
TEST(DacTrim, AnElementWithoutCollectionObjectAtEveryHostOperation)
{
    Script script = main_path();
    // Empty ids leave every VarId unresolved by the script.
    script.ids = {};
    sweep_failures({
        .prepare =
            [](Session& s) {
                EXPECT_EQ(s.init_all(), S_OK);
                hold_element_without_collection_object(s);
            },
        .run = [](Session& s) { return s.execute(u"dac_trim"); },
        .renew = [&](Session& s) { s.host.builtins().load(script); },
    });
}

// Each diagnostic's column lies six past the matching one of the collection test, at the member's
// column, because here the collection resolves and its member does not.
TEST(DacTrim, AMissingOrWrongMemberIsReportedAtTheMembersColumn)
{
    {
        SCOPED_TRACE("no member ANALOG_VALUE");
        MethodRun run(main_path(), false);
        hold_device_variable_0(*run.session).hold_empty();
        EXPECT_EQ(run.run(u"transmitter_dac_trim"), S_OK);
        const char* nothing = "reference evaluates to Nothing";
        EXPECT_EQ(run.diagnostics(),
                  (std::vector<std::string>{common_diagnostic(3468, 45, nothing), common_diagnostic(3482, 50, nothing),
                                            common_diagnostic(3487, 73, nothing), common_diagnostic(3491, 49, nothing),
                                            common_diagnostic(3516, 45, nothing), common_diagnostic(3531, 73, nothing),
                                            common_diagnostic(3535, 49, nothing), diagnostic(446, 69, nothing)}));
    }
    {
        SCOPED_TRACE("ANALOG_VALUE is a method");
        MethodRun run(main_path(), false);
        // A member of kind METHOD gives "must evaluate to Variable" at the same eight uses.
        hold_device_variable_0(*run.session).hold_empty().hold_member(u"ANALOG_VALUE", u"loop_test", ItemKind::METHOD);
        EXPECT_EQ(run.run(u"dac_trim"), S_OK);
        const char* variable = "reference must evaluate to Variable";
        EXPECT_EQ(run.diagnostics(),
                  (std::vector<std::string>{diagnostic(163, 69, variable), diagnostic(176, 75, variable),
                                            diagnostic(180, 101, variable), diagnostic(182, 77, variable),
                                            diagnostic(202, 69, variable), diagnostic(214, 101, variable),
                                            diagnostic(216, 77, variable), diagnostic(446, 69, variable)}));
    }
    {
        SCOPED_TRACE("the arrays and the collection as the plug-in builds them: every member resolves");
        MethodRun run(main_path(), false);
        EXPECT_EQ(run.run(u"dac_trim"), S_OK);
        EXPECT_TRUE(run.diagnostics().empty());
        const auto log = run.log();
        // With the set-up the plug-in builds, 20 is assigned twice: at the 20 mA fix and after
        // command 46.
        EXPECT_EQ(std::count(log.begin(), log.end(), R"(AssignFloat("loop_current_var0", 20))"), 2);
    }
}

// --- scaled_dac_trim ---

struct ScaledState {
    LONG retry = 0;
    std::u16string status = {};
    FLOAT low = 4, high = 20, tmp_av = 0;
    std::u16string_view text1 = {};
    std::u16string_view text2 = {};
};

// Nine significant digits are enough to write any float back exactly, while %g still keeps 4 as
// "4" and 12.5 as "12.5".
std::string real(FLOAT value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// low, high and tmp_av are logged as by-reference R4 locals between status and the display
// strings.
std::string scaled_locals(const ScaledState& s)
{
    return locals({long_local("retry", s.retry), text_local("status", s.status), "low:&R4=" + real(s.low),
                   "high:&R4=" + real(s.high), "tmp_av:&R4=" + real(s.tmp_av),
                   text_local("disp_string1", english(s.text1)), text_local("disp_string2", english(s.text2)),
                   long_local("slen1", 60), long_local("slen2", 60)});
}

// On the first scale, 4 to 20, a reading of 12.5 is assigned unchanged. The choices are Proceed,
// Yes and Yes.
TEST(ScaledDacTrim, ProceedingAtOnceTrimsOnTheMilliampereScale)
{
    MethodRun run({.choices = {0, 0, 0},
                   .entries = {12.5f, 20.0f},
                   .response_codes = {{40, {0, 0, 0}}, {45, {0}}, {46, {0}}},
                   .ids = loop_current_ids});
    EXPECT_EQ(run.run(u"scaled_dac_trim"), S_OK);
    ScaledState s;
    Log expected;
    // scaled_dac_trim makes the set-up calls first, and in this order.
    expected.start({3, 60, 60}, "scaled_dac_trim", "scaled_dac_trim")
        .call("SetDeviceStatusAction(255, 0)")
        .call("SetXmtrDeviceStatusAction(255, 0)")
        .call("SetResponseCodesAction(0)")
        .call("SetXmtrResponseCodesAction(0)")
        .localize(warning);
    s.text1 = warning;
    expected.prompt(scaled_locals(s), 1, ack(warning)).call(R"(AddAbortMethod("return_to_normal"))");
    s.text1 = scaled_from;
    s.text2 = proceed_change;
    // The scale choice comes between the warning and the connect prompt, with low and high still 4
    // and 20.
    expected.localize(scaled_from)
        .localize(proceed_change)
        .prompt(scaled_locals(s), 2,
                R"(SelectFromList("Trim will be scaled from %{low} to %{high}", I2:0, "Proceed;Change"))");
    s.text1 = connect;
    expected.localize(connect).prompt(scaled_locals(s), 1, ack(connect));
    s.text1 = set_4ma;
    expected.localize(set_4ma)
        .prompt(scaled_locals(s), 1, ack(set_4ma))
        .call(assign("4"))
        .checked(send(40))
        .response_code()
        .call(to_leave[0])
        .call(to_leave[1]);
    // tmp_av is set to the scale's low end, 4, before the 4 mA reading prompt.
    s.status = status_after(0);
    s.tmp_av = 4;
    s.text1 = enter_meter;
    // Here the assignment comes before the trim command, and the command's code is read twice.
    expected.localize(enter_meter)
        .prompt(scaled_locals(s), 1, read_scaled)
        .call(assign("12.5"))
        .checked(send(45))
        .response_code(2);
    // At the question tmp_av holds the entered reading.
    s.tmp_av = 12.5f;
    s.text1 = scaled_low_question;
    s.text2 = yes_no;
    expected.localize(scaled_low_question)
        .localize(yes_no)
        .prompt(scaled_locals(s), 2,
                R"(SelectFromList("Scaled output: %{low} equal readout device?", I2:0, "Yes;No"))");
    s.text1 = set_20ma;
    expected.localize(set_20ma)
        .prompt(scaled_locals(s), 1, ack(set_20ma))
        .call(assign("20"))
        .checked(send(40))
        .response_code();
    // The 20 mA reading prompt offers the high end, 20.
    s.tmp_av = 20;
    s.text1 = enter_meter;
    expected.localize(enter_meter)
        .prompt(scaled_locals(s), 1, read_scaled)
        .call(assign("20"))
        .checked(send(46))
        .response_code(2);
    s.text1 = scaled_high_question;
    expected.localize(scaled_high_question)
        .localize(yes_no)
        .prompt(scaled_locals(s), 2,
                R"(SelectFromList("Scaled output: %{high} equal readout device?", I2:0, "Yes;No"))")
        .checked(process_abort)
        .call(abort_run)
        .start({3, 60}, "scaled_dac_trim", "leave_fixed_current_mode");
    auto log = run.log();
    log.resize(std::min(log.size(), expected.lines.size()));
    EXPECT_LOG(log, expected.lines);
    EXPECT_EQ(run.log().back(), abort_run);
}

// The value the loop current receives for the first reading on a scale, or the failure.
struct Conversion {
    const char* label;
    FLOAT low, high, reading;
    FLOAT milliamps;  // when the run goes on
    HRESULT code = S_OK;
};

// The cases fit milliamps = 4 + 16 * (reading - low) / (high - low): for 0 to 100 a reading of 25
// gives 4 + 16 * 0.25 = 8, and for 20 to 4 a reading of 12 gives 4 + 16 * (-8) / (-16) = 12. A
// result beyond float range, such as 16 * 3e38, or a reading that is infinite or NaN, fails with
// DISP_E_OVERFLOW.
TEST(ScaledDacTrim, TheReadingIsConvertedToMilliamperes)
{
    const FLOAT inf = std::numeric_limits<FLOAT>::infinity();
    const FLOAT nan = std::numeric_limits<FLOAT>::quiet_NaN();
    const Conversion cases[] = {
        {"the first scale, 4", 4, 20, 4, 4},
        {"the first scale, 12.5", 4, 20, 12.5f, 12.5f},
        {"the first scale, 20", 4, 20, 20, 20},
        {"0 to 100, 0", 0, 100, 0, 4},
        {"0 to 100, 25", 0, 100, 25, 8},
        {"0 to 100, 50", 0, 100, 50, 12},
        {"0 to 100, 100", 0, 100, 100, 20},
        {"falling 20 to 4, 20", 20, 4, 20, 4},
        {"falling 20 to 4, 12", 20, 4, 12, 12},
        {"falling 20 to 4, 4", 20, 4, 4, 20},
        {"outside the scale: no clamping", 0, 100, 200, 36},
        // single-precision intermediates would give 0x41155556 and 4.0
        {"0 to 3, 1: double intermediates", 0, 3, 1, std::bit_cast<FLOAT>(0x41155555u)},
        {"-3e38 to 3e38, 0: double intermediates", -3e38f, 3e38f, 0, 12},
        {"too large for a float", 0, 1, 3e38f, 0, DISP_E_OVERFLOW},
        {"too large below zero", 0, 1, -3e38f, 0, DISP_E_OVERFLOW},
        {"an infinite reading", 0, 100, inf, 0, DISP_E_OVERFLOW},
        {"a reading that is not a number", 0, 100, nan, 0, DISP_E_OVERFLOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Away from the first scale the script answers Change, then Proceed after the new low and
        // high; the 16 on command 45 ends the trim through leave_fixed_current_mode right after
        // the first trim command.
        Script script{.choices = {1, 0, 0},
                      .entries = {c.low, c.high, c.reading},
                      .response_codes = {{40, {0, 0}}, {45, {16}}},
                      .ids = loop_current_ids};
        // The first scale is kept with Proceed, so the script answers only Proceed and Yes and
        // enters only the reading.
        const bool first_scale = c.low == 4 && c.high == 20;
        if (first_scale) {
            script.choices = {0, 0};
            script.entries = {c.reading};
        }
        MethodRun run(script);
        EXPECT_EQ(run.run(u"scaled_dac_trim"), c.code);
        const auto seen = course(run.log());
        const auto reading = std::find(seen.begin(), seen.end(), read_scaled);
        ASSERT_NE(reading, seen.end());
        if (c.code == S_OK) {
            // The two lines after the reading are the assignment of the converted value and
            // command 45.
            ASSERT_LT(reading + 2, seen.end());
            EXPECT_EQ(*(reading + 1), assign(real(c.milliamps)));
            EXPECT_EQ(*(reading + 2), send(45));
            EXPECT_EQ(abort_method_run(seen), "leave_fixed_current_mode");
        } else {
            // nothing assigned, no command sent, no abort method run
            EXPECT_EQ(reading + 1, seen.end());
        }
    }
}

// Choices Change, Change, Proceed. The pairs (5, 5), (0, -0) and (NaN, 3) are each refused with
// the notice; (0, 100) reaches the choice, Change leads to (10, 20), and Proceed keeps it. The
// reading 15 then gives 4 + 16 * (15 - 10) / 10 = 12.
TEST(ScaledDacTrim, AZeroSpanIsAskedAgainLowFirstAndTheChoiceShowsTheNewScale)
{
    const FLOAT nan = std::numeric_limits<FLOAT>::quiet_NaN();
    MethodRun run({.choices = {1, 1, 0},
                   .entries = {5, 5, 0.0f, -0.0f, nan, 3, 0, 100, 10, 20, 15},
                   .response_codes = {{40, {0, 0}}, {45, {16}}},
                   .ids = loop_current_ids});
    EXPECT_EQ(run.run(u"scaled_dac_trim"), S_OK);
    const std::string choice =
        R"(SelectFromList("Trim will be scaled from %{low} to %{high}", I2:0, "Proceed;Change"))";
    const std::string lo = R"(GetLocalVarValue("Set scale- Lo output value", I2:0, BYREF|R4))";
    const std::string hi = R"(GetLocalVarValue("Set scale- Hi output value", I2:0, BYREF|R4))";
    const std::string invalid = ack(zero_span);
    const auto seen = course(run.log());
    const auto first = std::find(seen.begin(), seen.end(), choice);
    const auto connected = std::find(seen.begin(), seen.end(), ack(connect));
    EXPECT_LOG(std::vector<std::string>(first, connected),
               (std::vector<std::string>{choice, lo, hi, invalid, lo, hi, invalid, lo, hi, invalid, lo, hi, choice, lo,
                                         hi, choice}));
    // The choice shows the scale of the moment; the reading prompt offers the scale's low end.
    std::vector<std::string> scales;
    // Gathers the scale from the choice prompts and the reading prompt, cut from "low:" up to the
    // display strings.
    for (const auto& p : run.builtins().prompts) {
        if (p.text == u"Trim will be scaled from %{low} to %{high}" || p.text == u"Enter meter value") {
            const auto from = p.locals.find("low:");
            scales.push_back(p.locals.substr(from, p.locals.find(", disp_string1") - from));
        }
    }
    EXPECT_EQ(scales, (std::vector<std::string>{
                          "low:&R4=4, high:&R4=20, tmp_av:&R4=0", "low:&R4=0, high:&R4=100, tmp_av:&R4=0",
                          "low:&R4=10, high:&R4=20, tmp_av:&R4=0", "low:&R4=10, high:&R4=20, tmp_av:&R4=10"}));
    // The 12 traced above for the reading 15 on the scale 10 to 20.
    EXPECT_NE(std::find(seen.begin(), seen.end(), assign("12")), seen.end());
}

TEST(ScaledDacTrim, TwoInfinitiesOfOneSignAreAnInvalidSpan)
{
    const FLOAT inf = std::numeric_limits<FLOAT>::infinity();
    // Change, then positive infinity for both low and high.
    MethodRun run({.choices = {1}, .entries = {inf, inf}, .ids = loop_current_ids});
    // The run fails with DISP_E_OVERFLOW right after the Hi prompt, with no zero-span notice and
    // no new question.
    EXPECT_EQ(run.run(u"scaled_dac_trim"), DISP_E_OVERFLOW);
    const auto seen = course(run.log());
    EXPECT_EQ(seen.back(), R"(GetLocalVarValue("Set scale- Hi output value", I2:0, BYREF|R4))");
}

// Choices Proceed, No, Yes, Yes. Code 3 on command 45 and code 4 on 46 each repeat the reading
// once, and the No repeats the 4 mA reading, yet every reading prompt offers the scale's end
// again, 4 or 20, rather than the last reading.
TEST(ScaledDacTrim, EveryReadingPassStartsAtTheScaleEndAndNothingIsAssignedAfterTheTrimCommand)
{
    MethodRun run({.choices = {0, 1, 0, 0},
                   .entries = {4.5f, 4.25f, 4.0f, 19.0f, 20.0f},
                   .response_codes = {{40, {0, 0, 0}}, {45, {3, 0, 0}}, {46, {4, 0}}},
                   .ids = loop_current_ids});
    EXPECT_EQ(run.run(u"scaled_dac_trim"), S_OK);
    std::vector<std::string> offered;
    for (const auto& p : run.builtins().prompts) {
        if (p.text == u"Enter meter value") {
            const auto from = p.locals.find("tmp_av:");
            // Cuts tmp_av's text up to the next comma of the locals.
            offered.push_back(p.locals.substr(from, p.locals.find(',', from) - from));
        }
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"tmp_av:&R4=4", "tmp_av:&R4=4", "tmp_av:&R4=4", "tmp_av:&R4=20",
                                                 "tmp_av:&R4=20"}));
    const std::string ask_low = R"(SelectFromList("Scaled output: %{low} equal readout device?", I2:0, "Yes;No"))";
    const std::string ask_high = R"(SelectFromList("Scaled output: %{high} equal readout device?", I2:0, "Yes;No"))";
    // Each reading is assigned before its trim command and nothing is assigned after it.
    EXPECT_LOG(from_4ma(course(run.log())),
               (std::vector<std::string>{ack(set_4ma),   assign("4"),   send(40),      to_leave[0],  to_leave[1],
                                         read_scaled,    assign("4.5"), send(45),      shown(45, 3), read_scaled,
                                         assign("4.25"), send(45),      ask_low,       read_scaled,  assign("4"),
                                         send(45),       ask_low,       ack(set_20ma), assign("20"), send(40),
                                         read_scaled,    assign("19"),  send(46),      shown(46, 4), read_scaled,
                                         assign("20"),   send(46),      ask_high,      process_abort}));
}

// Failed commands end the run through ProcessAbort, and aborts reported at each prompt and command
// are checked the same way: last is the line just before the abort run, and abort_method names
// what ran.
TEST(ScaledDacTrim, CommandErrorsAndAborts)
{
    struct Case {
        const char* label;
        std::vector<BYTE> codes40, codes45, codes46;
        std::vector<Abort> aborts;
        std::string last;  // the builtin whose abort check ran the abort methods
        const char* abort_method;
    };
    // Sends count 40, 45, 40 and 46 in that order, so an abort at command 46 is Send 4; the aborts
    // before command 40 at 4 mA succeeds leave return_to_normal to run, except at the warning,
    // where none is on the list yet.
    const Case cases[] = {
        {"command 40 at 4 mA answers 4", {4}, {}, {}, {}, process_abort, "return_to_normal"},
        {"command 45 refused with 9", {0, 0}, {9}, {}, {}, process_abort, "leave_fixed_current_mode"},
        {"command 40 at 20 mA answers 3", {0, 3, 0}, {0}, {}, {}, process_abort, "leave_fixed_current_mode"},
        {"command 46 refused with 6", {0, 0, 0}, {0}, {6}, {}, process_abort, "leave_fixed_current_mode"},
        {"abort at the warning", {}, {}, {}, {{"Acknowledge", 1}}, ack(warning), ""},
        {"abort at the scale choice", {}, {}, {}, {{"SelectFromList", 1}}, "SelectFromList", "return_to_normal"},
        {"abort at the connect prompt", {}, {}, {}, {{"Acknowledge", 2}}, ack(connect), "return_to_normal"},
        {"abort at the 4 mA prompt", {}, {}, {}, {{"Acknowledge", 3}}, ack(set_4ma), "return_to_normal"},
        {"abort at command 40", {0}, {}, {}, {{"Send", 1}}, send(40), "return_to_normal"},
        {"abort at the 4 mA reading",
         {0, 0},
         {},
         {},
         {{"GetLocalVarValue", 1}},
         read_scaled,
         "leave_fixed_current_mode"},
        {"abort at command 45", {0, 0}, {0}, {}, {{"Send", 2}}, send(45), "leave_fixed_current_mode"},
        {"abort at the 4 mA question",
         {0, 0},
         {0},
         {},
         {{"SelectFromList", 2}},
         "SelectFromList",
         "leave_fixed_current_mode"},
        {"abort at the 20 mA prompt", {0, 0}, {0}, {}, {{"Acknowledge", 4}}, ack(set_20ma), "leave_fixed_current_mode"},
        {"abort at the 20 mA reading",
         {0, 0, 0},
         {0},
         {},
         {{"GetLocalVarValue", 2}},
         read_scaled,
         "leave_fixed_current_mode"},
        {"abort at command 46", {0, 0, 0}, {0}, {0}, {{"Send", 4}}, send(46), "leave_fixed_current_mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.choices = {0, 0, 0},
                       .entries = {4.0f, 20.0f},
                       .response_codes = {{40, c.codes40}, {45, c.codes45}, {46, c.codes46}},
                       .aborts = c.aborts,
                       .ids = loop_current_ids});
        EXPECT_EQ(run.run(u"scaled_dac_trim"), S_OK);
        const auto seen = course(run.log());
        const auto handling = std::find(seen.begin(), seen.end(), abort_run);
        ASSERT_NE(handling, seen.end());
        EXPECT_TRUE((handling - 1)->starts_with(c.last)) << *(handling - 1);
        EXPECT_EQ(abort_method_run(seen), c.abort_method);
    }
}

TEST(ScaledDacTrim, ScaleChoiceAbortsAtTheZeroSpanNotice)
{
    // Change with low and high both 7 leads to the zero-span notice, the second Acknowledge after
    // the warning.
    MethodRun run({.choices = {1}, .entries = {7, 7}, .aborts = {{"Acknowledge", 2}}});
    EXPECT_EQ(run.run(u"scaled_dac_trim"), S_OK);
    const auto seen = course(run.log());
    const auto handling = std::find(seen.begin(), seen.end(), abort_run);
    ASSERT_NE(handling, seen.end());
    // The abort at the notice ends the run before the connect prompt, and return_to_normal,
    // already added after the warning, is the method run.
    EXPECT_EQ(*(handling - 1), ack(zero_span));
    EXPECT_EQ(abort_method_run(seen), "return_to_normal");
}

TEST(ScaledDacTrim, RunAsAnAbortMethodTheErrorExitsGoOn)
{
    // The entries 4, 4 and 20 serve the 4 mA reading, the 20 mA reading and an entry that is never
    // read.
    MethodRun run({.choices = {0, 0},
                   .entries = {4.0f, 4.0f, 20.0f},
                   .response_codes = {{40, {7, 3}}, {45, {5, 0}}, {46, {0}}},
                   .aborted = true,
                   .ids = loop_current_ids});
    // the 4 mA loop: a refused 45 in the first pass ends it with retry 0
    EXPECT_EQ(run.run(u"scaled_dac_trim", true), S_OK);
    // After the refused 40 at 20 mA the run still reads, sends 46 and asks the high question, and
    // it ends with ProcessAbort but no abort run.
    const std::string ask_high = R"(SelectFromList("Scaled output: %{high} equal readout device?", I2:0, "Yes;No"))";
    EXPECT_LOG(from_4ma(course(run.log())),
               (std::vector<std::string>{ack(set_4ma),  assign("4"),  send(40),     shown(40, 7),  notice,
                                         process_abort, to_leave[0],  to_leave[1],  read_scaled,   assign("4"),
                                         send(45),      shown(45, 5), notice,       process_abort, ack(set_20ma),
                                         assign("20"),  send(40),     shown(40, 3), notice,        process_abort,
                                         read_scaled,   assign("4"),  send(46),     ask_high,      process_abort}));
}

// With ANALOG_VALUE held as a method, each of the scaled trim's four resolutions posts its own
// position, and the shared one follows; without VarId no ids are scripted.
TEST(ScaledDacTrim, EachResolutionPostsItsOwnPosition)
{
    MethodRun run(
        {.choices = {0, 0, 0}, .entries = {4.0f, 20.0f}, .response_codes = {{40, {0, 0, 0}}, {45, {0}}, {46, {0}}}},
        false);
    hold_device_variable_0(*run.session).hold_empty().hold_member(u"ANALOG_VALUE", u"loop_test", ItemKind::METHOD);
    EXPECT_EQ(run.run(u"scaled_dac_trim"), S_OK);
    const char* variable = "reference must evaluate to Variable";
    EXPECT_EQ(run.diagnostics(), (std::vector<std::string>{diagnostic(298, 69, variable), diagnostic(314, 77, variable),
                                                           diagnostic(335, 69, variable), diagnostic(348, 77, variable),
                                                           diagnostic(446, 69, variable)}));
}

}  // namespace
}  // namespace zeb::testing
