// The trims of a device variable: device_variable_trim (commands 81, 80 and 82, at one
// or both trim points, with trim_warning on the abort list between the two),
// device_variable_trim_reset (commands 80 and 83) and zero_trim (command 43).
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

// Acknowledged first by each of the three methods. Only after it does return_to_normal go onto the
// abort list, so an abort at this first Acknowledge runs no abort method.
constexpr std::u16string_view warning = loop_should_be_removed_warning;
// Second prompt of every method here. Like most texts below, it holds language sections split by
// "|fr|", "|de|" and "|kt|". The log lines compare only english() of it, while localize() is given
// the whole text.
constexpr std::u16string_view sensor_warning =
    u"WARN-This will affect sensor calibration|fr|ATTENTION- Cela va affecter l'?talonnage du capteur|de|WARNUNG- "
    u"dies beeinflu?t Sensoreinstellg|kt|.b.WARN- .e.koreha sennsa-kyaribure-syonnni eikyousimasu";
// Third prompt, seen only in device_variable_trim. It has no language sections, so english() of it
// is the text itself.
constexpr std::u16string_view connect_to_trim = u"Connect reference meter to trim device variable";
// Prompt of the variable choice. The choose line below quotes its English part literally rather
// than through english().
constexpr std::u16string_view select_variable =
    u"Select fld dev var sensor to trim|fr|S?lectionner capt var instr ? ajuster|de|Sensor Feldger. z. Abgleich "
    u"w?hl.|kt|torimuno fwi-rudodebaisu bariaburu sennsa-wo senntaku";
// Shown by the two-second Delay that follows each refused command, just before ProcessAbort.
constexpr std::u16string_view aborting =
    u"Aborting method due to last error|fr|Abandon d? ? la derni?re erreur|de|Abbruch Vorgang wg. letzt. "
    u"Fehler|kt|era-niyori tyuusisimasita";
// Its %{...} placeholders name the trim_min, trim_max and trim_point locals that dvt_locals lists.
// %0 and %1 go with the two ids passed along in the Acknowledge line (the_ids).
constexpr std::u16string_view lower_input =
    u"Apply input between %{trim_min} and %{trim_max}, previous trim = %{trim_point}.\r\n\r\nProcess value is %0 "
    u"%1. Press OK when stable.";
// Differs from lower_input only by the word "upper". It is shown with the upper point's point,
// minimum and maximum locals.
constexpr std::u16string_view upper_input =
    u"Apply upper input between %{trim_min} and %{trim_max}, previous trim = %{trim_point}.\r\n\r\nProcess value is "
    u"%0 %1. Press OK when stable.";
// Prompt of the meter reading that GetDevVarValue stores into Value_var0.
constexpr std::u16string_view enter_meter =
    u"Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige eing|kt|me-ta-no suutiwo "
    u"nyuuryokusitekudasai";
// Asked after command 82 with the_ids. The next question is asked with I2:0, so it carries no ids.
constexpr std::u16string_view applied_question = u"Applied process %0 %1 equal to reference meter?";
constexpr std::u16string_view another_question = u"Do you want to trim another device variable?";
// The choice list of every yes/no question. A choice of 0 is Yes and 1 is No, as the choices
// vectors of the runs use them.
constexpr std::u16string_view yes_no = u"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";
// Shown with the ids {12, 0}: Units_var0 and an empty second slot. Its placeholders name the
// lower_trim_point and upper_trim_point locals of reset_locals.
constexpr std::u16string_view reset_question =
    u"Current trimpoints: %{lower_trim_point} and %{upper_trim_point} %{0}.\r\n\r\nDo you want to reset them?";
// zero_trim's prompt at the start of each attempt. course_from starts the zero_trim courses at its
// Acknowledge, so sensor_warning stays outside them.
constexpr std::u16string_view apply_zero =
    u"Apply 0 input to sensor|fr|Appliquer un signal nul au capteur|de|Eing. 0 an Sensor anleg|kt|sennsa-ni 0wo "
    u"nyuuryokusitekudasai";
// Shown by the three-second Delay before each command 43.
constexpr std::u16string_view stabilizing =
    u"Sensor input stabilizing|fr|Stabilisation entr?e capteur|de|Stabilisg. Sensoreingang|kt|sennsa- nyuuryoku "
    u"annteityuu";
// Shown by a three-second Delay after command 43 answers 0, just before ProcessAbort.
constexpr std::u16string_view zero_succeeded =
    u"Sensor zero succeeded|fr|Mise ? z?ro r?ussie|de|Nullg Sensor gelungen|kt|sennsa- zeroha seikousimasita";
// Asked after command 43 answers 9 or 10. Choice 0 starts another attempt; the tests show 1 and 2
// both leaving through ProcessAbort.
constexpr std::u16string_view zero_again =
    u"Do you wish to zero the input and try again ?|fr|Voulez-vous mettre l'entr?e ? z?ro et recommencer ?|de|Soll "
    u"Null angelegt und neu versucht werden ?|kt|mouitido zerono nyuuryokuwo simasuka?";

// --- the host: MethodRun's arrays, where transmitter_variables[0] is device_variable_0 with its trim
// members, and these ids and values ---

const std::map<std::u16string, SHORT> variable_ids = {{u"Value_var0", 11}, {u"Units_var0", 12}};

// The device variable's values in the host: its trim support, trim points and limits.
std::map<std::u16string, DOUBLE> device_values(SHORT trim_support)
{
    // Lower point 0.5 lies in 0..1 and upper point 9.5 in 9..10. They reach the locals as the
    // texts "0.5", "0", "1" and "9.5", "9", "10". trim_support picks the course: with 1 or 2 only
    // the lower point is trimmed, and with 3 both points are.
    return {{u"TrimSupport_var0", trim_support},
            {u"LowerTrimPoint_var0", 0.5},
            {u"MinimumLTP_var0", 0},
            {u"MaximumLTP_var0", 1},
            {u"UpperTrimPoint_var0", 9.5},
            {u"MinimumUTP_var0", 9},
            {u"MaximumUTP_var0", 10}};
}

// --- the course of a run ---

std::string ack(std::u16string_view text, std::string ids = no_ids)
{
    // The default leaves ids at no_ids. Prompts with values pass the_ids.
    return "Acknowledge(" + q(english(text)) + ", " + ids + ")";
}
// Every command goes out with the same second argument, so the command number alone tells the
// sends apart.
std::string send(int command) { return "Send(" + std::to_string(command) + ", LocalString[3])"; }
// Logged for each non-zero response code the method reports. Retrying codes and ending codes both
// produce it before their own course goes on.
std::string shown(int command, int code)
{
    return "DisplayResponseStatus(" + std::to_string(command) + ", " + std::to_string(code) + ")";
}
// Read before each member of the chosen device variable is referenced. So every member access
// shows as an index read followed by its own call.
const std::string index_read = R"(GetIntVarValue("device_variable_trim_code"))";
// The user's index into transmitter_variables, stored in device_variable_trim_code. Its value
// comes from the run's entries, and each run here enters 0.
const std::string choose = R"(GetDevVarValue("Select fld dev var sensor to trim", I2:0, "device_variable_trim_code"))";
// Same form as wait(2, aborting) further down. In the courses it always follows a
// DisplayResponseStatus and comes before process_abort.
const std::string notice = "Delay(2, " + q(english(aborting)) + ", I2:0)";
const std::string process_abort = "ProcessAbort()";
// Marks where the host starts running the abort list. course_from cuts the courses there, and the
// abort tests look at the line just before it.
const std::string abort_run = "get_AbortMethods()";
// The ids of Value_var0 and Units_var0 from variable_ids, in that order.
const std::string the_ids = ids({11, 12});
const std::string applied_ask = "SelectFromList(" + q(applied_question) + ", " + the_ids + R"(, "Yes;No"))";
const std::string another_ask = "SelectFromList(" + q(another_question) + R"(, I2:0, "Yes;No"))";
// The meter value entered here becomes Value_var0. The first test checks that it ends as 9.75.
const std::string read_applied = R"(GetDevVarValue("Enter meter value", I2:0, "Value_var0"))";

// Builds the same quoted form that index_read and choose use.
std::string float_read(const char* variable) { return std::string("GetFloatValue(\"") + variable + "\")"; }

// The course from the first `from` on up to the abort run (or the end).
std::vector<std::string> course_from(const std::vector<std::string>& seen, const std::string& from)
{
    // If `from` never occurs, first is the end and the course is empty. If no abort run follows,
    // the course runs to the end of the log.
    const auto first = std::find(seen.begin(), seen.end(), from);
    return {first, std::find(first, seen.end(), abort_run)};
}

// --- device_variable_trim ---

struct DvtState {
    // Mirrors the locals of device_variable_trim as its prompts log them. Each field defaults to
    // the value the method starts with.
    std::u16string status = {};
    // Written as disp_string1 through english(). text2 is used only by the two-line questions.
    std::u16string_view text1 = {};
    std::u16string_view text2 = {};
    // The var_id local: stays 0 until the two VarId calls fill 11 and 12.
    LONG value_id = 0, units_id = 0;
    // Written as trim_code, doneLowTrim and retry. trim_code takes the TrimSupport value read from
    // the device.
    LONG trim_code = 0, done_low = 0, retry = 0;
    // Printed forms of the R4 locals, compared as text. "0.5" must match how the host prints the
    // float.
    const char* point = "0";
    const char* min = "0";
    const char* max = "0";
};

// The order of the list is the order the prompt logs its locals in. slen1 135 and slen2 60 match
// the start line of the method.
std::string dvt_locals(const DvtState& s)
{
    return locals({text_local("status", s.status), text_local("disp_string1", english(s.text1)),
                   text_local("disp_string2", english(s.text2)), ids_local("var_id", {s.value_id, s.units_id}),
                   long_local("trim_code", s.trim_code), long_local("doneLowTrim", s.done_low),
                   long_local("retry", s.retry), long_local("slen1", 135), long_local("slen2", 60),
                   std::string("trim_point:&R4=") + s.point, std::string("trim_min:&R4=") + s.min,
                   std::string("trim_max:&R4=") + s.max});
}

// The reads of one trim point, each member resolved anew through the index variable.
Log& point_reads(Log& log, const char* present, const char* minimum, const char* maximum)
{
    // Three index reads, one before each float read: the point, its minimum and its maximum, in
    // that order.
    return log.call(index_read)
        .call(float_read(present))
        .call(index_read)
        .call(float_read(minimum))
        .call(index_read)
        .call(float_read(maximum));
}

TEST(DeviceVariableTrim, BothTrimPointsWithTrimWarningBetweenThem)
{
    // Choices: Yes at the lower point, Yes at the upper point, No to another variable. Entries:
    // index 0, then meter 0.25 at the lower point and 9.75 at the upper. Command 80 answers three
    // times: before each point and at the end.
    MethodRun run({.choices = {0, 0, 1},
                   .entries = {0, 0.25f, 9.75f},
                   .response_codes = {{81, {0}}, {80, {0, 0, 0}}, {82, {0, 0}}},
                   .values = device_values(3),
                   .ids = variable_ids});
    // S_OK even though the run ends through ProcessAbort and its abort list.
    EXPECT_EQ(run.run(u"device_variable_trim"), S_OK);
    DvtState s;
    Log expected;
    expected.start({3, 135, 60}, "device_variable_trim", "device_variable_trim")
        .call("SetDeviceStatusAction(255, 0)")
        .call("SetResponseCodesAction(0)")
        .call("SetXmtrDeviceStatusAction(255, 0)")
        .call("SetXmtrResponseCodesAction(0)");
    // Only the first of the three prompts adds return_to_normal. The other two leave the abort
    // list as it is.
    for (std::u16string_view text : {warning, sensor_warning, connect_to_trim}) {
        s.text1 = text;
        expected.localize(text).prompt(dvt_locals(s), 1, ack(text));
        if (text == warning) {
            expected.call(R"(AddAbortMethod("return_to_normal"))");
        }
    }
    s.text1 = select_variable;
    // retry is 1 while the variable is chosen. That lets an answer of command 81 lead back to the
    // choice.
    s.retry = 1;
    // After command 81, the two ids and TrimSupport are fetched, each through a fresh index read.
    expected.localize(select_variable)
        .prompt(dvt_locals(s), 1, choose)
        .checked(send(81))
        .response_code()
        .call(index_read)
        .checked(R"(VarId("Value_var0"))")
        .call(index_read)
        .checked(R"(VarId("Units_var0"))")
        .call(index_read)
        .call(R"(GetIntVarValue("TrimSupport_var0"))");
    // Reassigning s puts retry, done_low and text2 back to 0 or empty. min stays "0", which
    // matches MinimumLTP_var0; status_after(0) is the status text after a response code of 0.
    s = {.status = status_after(0),
         .text1 = lower_input,
         .value_id = 11,
         .units_id = 12,
         .trim_code = 3,
         .point = "0.5",
         .max = "1"};
    expected.checked(send(80)).response_code();
    point_reads(expected, "LowerTrimPoint_var0", "MinimumLTP_var0", "MaximumLTP_var0")
        .localize(lower_input)
        .prompt(dvt_locals(s), 1, ack(lower_input, the_ids));
    // The meter entry reads Value_var0. Then TrimSupport is set to 1 for the lower point before
    // command 82.
    s.text1 = enter_meter;
    expected.localize(enter_meter)
        .call(index_read)
        .prompt(dvt_locals(s), 1, read_applied)
        .call(index_read)
        .call(R"(AssignInt("TrimSupport_var0", 1))")
        .checked(send(82))
        .response_code(2)
        .call(R"(RemoveAbortMethod("return_to_normal"))")
        .call(R"(AddAbortMethod("trim_warning"))")
        .call(R"(AddAbortMethod("return_to_normal"))");
    // doneLowTrim turns 1 only after the abort list is rearranged. The question shows two texts,
    // hence the 2.
    s.done_low = 1;
    s.text1 = applied_question;
    s.text2 = yes_no;
    expected.localize(applied_question).localize(yes_no).prompt(dvt_locals(s), 2, applied_ask);
    // The upper point's member values, printed as the host prints them.
    s.point = "9.5";
    s.min = "9";
    s.max = "10";
    s.text1 = upper_input;
    expected.checked(send(80)).response_code();
    point_reads(expected, "UpperTrimPoint_var0", "MinimumUTP_var0", "MaximumUTP_var0")
        .localize(upper_input)
        .prompt(dvt_locals(s), 1, ack(upper_input, the_ids));
    // TrimSupport is set to 2 at the upper point. After that command 82 succeeds, trim_warning
    // leaves the list again.
    s.text1 = enter_meter;
    expected.localize(enter_meter)
        .call(index_read)
        .prompt(dvt_locals(s), 1, read_applied)
        .call(index_read)
        .call(R"(AssignInt("TrimSupport_var0", 2))")
        .checked(send(82))
        .response_code(2)
        .call(R"(RemoveAbortMethod("trim_warning"))");
    s.text1 = applied_question;
    // Yes is followed by the closing command 80, whose answer the method does not examine.
    expected.localize(applied_question).localize(yes_no).prompt(dvt_locals(s), 2, applied_ask).checked(send(80));
    s.text1 = another_question;
    // No to another variable ends the body with ProcessAbort. return_to_normal then starts with
    // its own single slen local of 60.
    expected.localize(another_question)
        .localize(yes_no)
        .prompt(dvt_locals(s), 2, another_ask)
        .checked(process_abort)
        .call(abort_run)
        .start({60}, "device_variable_trim", "return_to_normal");
    // The log is cut to the expected length, because return_to_normal's body goes on after its
    // start and is not checked here.
    auto log = run.log();
    log.resize(std::min(log.size(), expected.lines.size()));
    EXPECT_LOG(log, expected.lines);
    // return_to_normal is the only abort method run. It is still the only one on the list, and no
    // diagnostic was posted.
    EXPECT_EQ(abort_methods_run(run.log()), std::vector<std::string>{"return_to_normal"});
    EXPECT_EQ(run.builtins().abort_methods, std::vector<std::u16string>{u"return_to_normal"});
    EXPECT_EQ(run.builtins().values.at(u"Value_var0"), 9.75f);
    EXPECT_TRUE(run.diagnostics().empty());
}

TEST(DeviceVariableTrim, EachAnswerOfTheDeviceAndTheUser)
{
    // One pass over the lower point up to the meter entry. A repeated point repeats this whole
    // block, command 80 included.
    const auto lower_reads = std::vector<std::string>{send(80),
                                                      index_read,
                                                      float_read("LowerTrimPoint_var0"),
                                                      index_read,
                                                      float_read("MinimumLTP_var0"),
                                                      index_read,
                                                      float_read("MaximumLTP_var0"),
                                                      ack(lower_input, the_ids),
                                                      index_read,
                                                      read_applied};
    const auto upper_reads = std::vector<std::string>{send(80),
                                                      index_read,
                                                      float_read("UpperTrimPoint_var0"),
                                                      index_read,
                                                      float_read("MinimumUTP_var0"),
                                                      index_read,
                                                      float_read("MaximumUTP_var0"),
                                                      ack(upper_input, the_ids),
                                                      index_read,
                                                      read_applied};
    // Seen only with support 3. With support 1 or 2 the course goes straight from the meter entry
    // to command 82.
    const auto lower_point = std::vector<std::string>{index_read, R"(AssignInt("TrimSupport_var0", 1))"};
    const auto upper_point = std::vector<std::string>{index_read, R"(AssignInt("TrimSupport_var0", 2))"};
    // The abort-list switch after the first successful command 82 at the lower point, made only
    // when both points are trimmed.
    const auto to_warning =
        std::vector<std::string>{R"(RemoveAbortMethod("return_to_normal"))", R"(AddAbortMethod("trim_warning"))",
                                 R"(AddAbortMethod("return_to_normal"))"};
    const std::string off_warning = R"(RemoveAbortMethod("trim_warning"))";
    const auto chosen = std::vector<std::string>{choose, send(81)};
    const auto ids_and_support = std::vector<std::string>{index_read, R"(VarId("Value_var0"))",
                                                          index_read, R"(VarId("Units_var0"))",
                                                          index_read, R"(GetIntVarValue("TrimSupport_var0"))"};
    // The closing command 80, the question about another variable, and the ProcessAbort that No
    // leads to.
    const auto end = std::vector<std::string>{send(80), another_ask, process_abort};
    // choices feed the SelectFromList questions in order. Each codes vector holds one command's
    // answers in the order it is sent.
    struct Case {
        const char* label;
        SHORT support;
        std::vector<LONG> choices;
        std::vector<BYTE> codes81, codes80, codes82;
        std::vector<std::string> course;  // from the choice of the variable up to the abort run
        std::vector<std::string> abort_methods;
    };
    // In these cases, 17 and 19 from command 81 send the run back to the choice and 5 ends it. 32
    // from command 80 ends it. 3, 4, 9 and 10 from command 82 repeat the point, and 6 or 7 end it.
    const Case cases[] = {
        {"lower point only (support 1)",
         1,
         {0, 1},
         {0},
         {0, 0},
         {0},
         joined({chosen, ids_and_support, lower_reads, {send(82), applied_ask}, end}),
         {"return_to_normal"}},
        {"upper support 2 still trims at the lower point",
         2,
         {0, 1},
         {0},
         {0, 0},
         {0},
         joined({chosen, ids_and_support, lower_reads, {send(82), applied_ask}, end}),
         {"return_to_normal"}},
        {"command 81 answers 17, then 19, then 0",
         1,
         {0, 1},
         {17, 19, 0},
         {0, 0},
         {0},
         joined({chosen,
                 {shown(81, 17)},
                 chosen,
                 {shown(81, 19)},
                 chosen,
                 ids_and_support,
                 lower_reads,
                 {send(82), applied_ask},
                 end}),
         {"return_to_normal"}},
        {"command 81 refused with 5",
         1,
         {},
         {5},
         {},
         {},
         joined({chosen, {shown(81, 5), notice, process_abort}}),
         {"return_to_normal"}},
        {"command 80 refused at the lower point",
         3,
         {},
         {0},
         {32},
         {},
         joined({chosen, ids_and_support, {send(80), shown(80, 32), notice, process_abort}}),
         {"return_to_normal"}},
        {"command 82 too high, too low, process too high and too low repeat the point",
         1,
         {0, 1},
         {0},
         {0, 0, 0, 0, 0, 0},
         {3, 4, 9, 10, 0},
         joined({chosen,
                 ids_and_support,
                 lower_reads,
                 {send(82), shown(82, 3)},
                 lower_reads,
                 {send(82), shown(82, 4)},
                 lower_reads,
                 {send(82), shown(82, 9)},
                 lower_reads,
                 {send(82), shown(82, 10)},
                 lower_reads,
                 {send(82), applied_ask},
                 end}),
         {"return_to_normal"}},
        {"command 82 refused at the lower point: only return_to_normal",
         3,
         {},
         {0},
         {0},
         {7},
         joined({chosen, ids_and_support, lower_reads, lower_point, {send(82), shown(82, 7), notice, process_abort}}),
         {"return_to_normal"}},
        {"No at the lower point repeats it without touching the list again",
         3,
         {1, 0, 0, 1},
         {0},
         {0, 0, 0, 0},
         {0, 0, 0},
         joined({chosen,
                 ids_and_support,
                 lower_reads,
                 lower_point,
                 {send(82)},
                 to_warning,
                 {applied_ask},
                 lower_reads,
                 lower_point,
                 {send(82), applied_ask},
                 upper_reads,
                 upper_point,
                 {send(82), off_warning, applied_ask},
                 end}),
         {"return_to_normal"}},
        {"command 82 refused at the upper point before a success: trim_warning runs first",
         3,
         {0},
         {0},
         {0, 0},
         {0, 6},
         joined({chosen,
                 ids_and_support,
                 lower_reads,
                 lower_point,
                 {send(82)},
                 to_warning,
                 {applied_ask},
                 upper_reads,
                 upper_point,
                 {send(82), shown(82, 6), notice, process_abort}}),
         {"trim_warning", "return_to_normal"}},
        {"a retried upper point sets the support again; No there removes trim_warning again",
         3,
         {0, 1, 0, 1},
         {0},
         {0, 0, 0, 0, 0},
         {0, 3, 0, 0},
         joined({chosen,
                 ids_and_support,
                 lower_reads,
                 lower_point,
                 {send(82)},
                 to_warning,
                 {applied_ask},
                 upper_reads,
                 upper_point,
                 {send(82), shown(82, 3)},
                 upper_reads,
                 upper_point,
                 {send(82), off_warning, applied_ask},
                 upper_reads,
                 upper_point,
                 {send(82), off_warning, applied_ask},
                 end}),
         {"return_to_normal"}},
        {"the last command 80 is not examined",
         1,
         {0, 1},
         {0},
         {0, 16},
         {0},
         joined({chosen, ids_and_support, lower_reads, {send(82), applied_ask}, end}),
         {"return_to_normal"}},
        {"Yes to another variable starts again at the choice",
         1,
         {0, 0, 0, 1},
         {0, 0},
         {0, 0, 0, 0},
         {0, 0},
         joined({chosen,
                 ids_and_support,
                 lower_reads,
                 {send(82), applied_ask, send(80), another_ask},
                 chosen,
                 ids_and_support,
                 lower_reads,
                 {send(82), applied_ask},
                 end}),
         {"return_to_normal"}},
    };
    // Each case runs on a fresh MethodRun. Only the part from the first choice up to the abort run
    // is compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.choices = c.choices,
                       .entries = std::vector<FLOAT>(9, 0.0f),  // the index variable chosen is 0 each time
                       .response_codes = {{81, c.codes81}, {80, c.codes80}, {82, c.codes82}},
                       .values = device_values(c.support),
                       .ids = variable_ids});
        EXPECT_EQ(run.run(u"device_variable_trim"), S_OK);
        const auto seen = course(run.log());
        EXPECT_LOG(course_from(seen, choose), c.course);
        EXPECT_EQ(abort_methods_run(seen), c.abort_methods);
        // Even the case that starts over at the choice shows the first warning only once.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), ack(warning)), 1);
    }
}

TEST(DeviceVariableTrim, AnAbortAtEachPromptAndCommandRunsTheListOfThatPoint)
{
    struct Case {
        struct {
            const char* builtin;
            int nth;
        } abort;  // plain texts: GCC 12 misreads a table of strings at -O3
        std::vector<std::string> abort_methods;
    };
    const std::vector<std::string> normal = {"return_to_normal"};
    const std::vector<std::string> between = {"trim_warning", "return_to_normal"};
    // nth counts one builtin's occurrences in run order. For example, Send 3 is command 82 at the
    // lower point: the abort comes before the list switches, so only return_to_normal runs. From
    // SelectFromList 1 up to Send 5, trim_warning runs first.
    static const Case cases[] = {
        {{"Acknowledge", 1}, {}},        {{"Acknowledge", 2}, normal},    {{"Acknowledge", 3}, normal},
        {{"GetDevVarValue", 1}, normal}, {{"Send", 1}, normal},           {{"VarId", 1}, normal},
        {{"VarId", 2}, normal},          {{"Send", 2}, normal},           {{"Acknowledge", 4}, normal},
        {{"GetDevVarValue", 2}, normal}, {{"Send", 3}, normal},           {{"SelectFromList", 1}, between},
        {{"Send", 4}, between},          {{"Acknowledge", 5}, between},   {{"GetDevVarValue", 3}, between},
        {{"Send", 5}, between},          {{"SelectFromList", 2}, normal}, {{"Send", 6}, normal},
        {{"SelectFromList", 3}, normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("abort at ") + c.abort.builtin + " " + std::to_string(c.abort.nth));
        MethodRun run({.choices = {0, 0, 1},
                       .entries = {0, 0.25f, 9.75f},
                       .response_codes = {{81, {0}}, {80, {0, 0, 0}}, {82, {0, 0}}},
                       .aborts = {{c.abort.builtin, c.abort.nth}},
                       .values = device_values(3),
                       .ids = variable_ids});
        // The run order matches the first test, and the abort is set at one builtin occurrence.
        EXPECT_EQ(run.run(u"device_variable_trim"), S_OK);
        const auto seen = course(run.log());
        const auto handling = std::find(seen.begin(), seen.end(), abort_run);
        ASSERT_NE(handling, seen.end());
        // The line just before the abort run starts with the aborted builtin's name. Nothing else
        // of the body runs after the abort.
        EXPECT_TRUE((handling - 1)->starts_with(c.abort.builtin)) << *(handling - 1);
        EXPECT_EQ(abort_methods_run(seen), c.abort_methods);
    }
}

TEST(DeviceVariableTrim, RunAsAnAbortMethodTheFailuresGoOn)
{
    // As an abort method the body goes on past ProcessAbort. Codes 5, 32 and 7 each post their
    // notice and keep running, and choice 1 answers No to another variable.
    MethodRun run({.choices = {1},
                   .entries = {0, 0, 1},
                   .response_codes = {{81, {5, 0}}, {80, {32, 0, 0}}, {82, {7, 0}}},
                   .aborted = true,
                   .values = device_values(1),
                   .ids = variable_ids});
    EXPECT_EQ(run.run(u"device_variable_trim", true), S_OK);
    const auto seen = course(run.log());
    const auto lower_reads = std::vector<std::string>{index_read,
                                                      float_read("LowerTrimPoint_var0"),
                                                      index_read,
                                                      float_read("MinimumLTP_var0"),
                                                      index_read,
                                                      float_read("MaximumLTP_var0"),
                                                      ack(lower_input, ids({11, 12})),
                                                      index_read,
                                                      read_applied};
    // The whole course in order, from the first choice through the closing No.
    EXPECT_LOG(course_from(seen, choose),
               joined({{choose, send(81), shown(81, 5), notice, process_abort},  // retry stays 1: choose again
                       {choose, send(81)},
                       {index_read, R"(VarId("Value_var0"))", index_read, R"(VarId("Units_var0"))", index_read,
                        R"(GetIntVarValue("TrimSupport_var0"))"},
                       {send(80), shown(80, 32), notice, process_abort},  // the reads follow
                       lower_reads,
                       {send(82), shown(82, 7), notice, process_abort},  // retry 0: the loop ends
                       {send(80), another_ask, process_abort}}));
    // Run as an abort method, the body never starts an abort list of its own.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), abort_run), 0);
}

TEST(DeviceVariableTrim, EachReferencePostsItsOwnPosition)
{
    // Element 0 is a variable instead of a collection. Every member reference then posts this
    // diagnostic at its own position. TrimSupport is read as !Nothing!, whose value 3 trims both
    // points.
    const char* collections = "reference must evaluate to collections";
    {
        SCOPED_TRACE("element 0 is a variable");
        MethodRun run({.choices = {0, 0, 1},
                       .entries = {0, 3, 3},
                       .response_codes = {{81, {0}}, {80, {0, 0, 0}}, {82, {0, 0}}},
                       .values = {{u"!Nothing!", 3}}});
        registered_object<standin::ArrayAttrs>(*run.session, u"transmitter_variables")
            .hold_empty()
            .hold_element(0, u"Value_var0", ItemKind::VARIABLE);
        EXPECT_EQ(run.run(u"device_variable_trim"), S_OK);
        EXPECT_EQ(run.diagnostics(),
                  (std::vector<std::string>{
                      common_diagnostic(3635, 52, collections), common_diagnostic(3636, 52, collections),
                      common_diagnostic(3641, 57, collections), common_diagnostic(3668, 62, collections),
                      common_diagnostic(3669, 60, collections), common_diagnostic(3670, 60, collections),
                      common_diagnostic(3680, 75, collections), common_diagnostic(3688, 50, collections),
                      common_diagnostic(3762, 66, collections), common_diagnostic(3763, 64, collections),
                      common_diagnostic(3764, 64, collections), common_diagnostic(3774, 79, collections),
                      common_diagnostic(3780, 50, collections)}));
        const auto log = run.log();
        // The upper point's support assignment lands on !Nothing! exactly once.
        EXPECT_EQ(std::count(log.begin(), log.end(), R"(AssignInt("!Nothing!", 2))"), 1);
    }
    {
        SCOPED_TRACE("the collection has none of the members");
        // With support 1 only the lower point runs. So only the references up to it post
        // "evaluates to Nothing" diagnostics.
        MethodRun run({.choices = {0, 1},
                       .entries = {0, 1},
                       .response_codes = {{81, {0}}, {80, {0, 0}}, {82, {0}}},
                       .values = {{u"!Nothing!", 1}}});
        registered_object<standin::ArrayAttrs>(*run.session, u"transmitter_variables")
            .hold_empty()
            .hold_element(0, u"device_variable_0", ItemKind::COLLECTION);
        registered_object<standin::CollectionAttrs>(*run.session, u"device_variable_0").hold_empty();
        EXPECT_EQ(run.run(u"device_variable_trim"), S_OK);
        const char* nothing = "reference evaluates to Nothing";
        EXPECT_EQ(run.diagnostics(), (std::vector<std::string>{
                                         common_diagnostic(3635, 92, nothing), common_diagnostic(3636, 92, nothing),
                                         common_diagnostic(3641, 97, nothing), common_diagnostic(3668, 102, nothing),
                                         common_diagnostic(3669, 100, nothing), common_diagnostic(3670, 100, nothing),
                                         common_diagnostic(3680, 115, nothing)}));
    }
}

// --- device_variable_trim_reset ---

struct ResetState {
    // Mirrors device_variable_trim_reset's locals. ack is its UI1 answer, and units_id its single
    // var_id slot.
    std::u16string status = {};
    std::u16string_view text1 = {};
    std::u16string_view text2 = {};
    LONG ack = 0;
    LONG units_id = 0;
    const char* lower = "0";
    const char* upper = "0";
};

// slen1 100 and slen2 60 match the method's start line. The order is the logged order.
std::string reset_locals(const ResetState& s)
{
    return locals({text_local("status", s.status), text_local("disp_string1", english(s.text1)),
                   text_local("disp_string2", english(s.text2)), "ack:&UI1=" + std::to_string(s.ack),
                   ids_local("var_id", {s.units_id, 0}), long_local("slen1", 100), long_local("slen2", 60),
                   std::string("lower_trim_point:&R4=") + s.lower, std::string("upper_trim_point:&R4=") + s.upper});
}

const std::string reset_ask = "SelectFromList(" + q(reset_question) + ", " + ids({12, 0}) + R"(, "Yes;No"))";

// The whole log is compared, not cut: after Yes the method sends 83 and 80 and ends without
// ProcessAbort or an abort run.
TEST(DeviceVariableTrimReset, YesResetsTheTrimAndReadsThePointsAgainWithoutAnAbortMethod)
{
    MethodRun run({.choices = {0},
                   .entries = {0},
                   .response_codes = {{80, {0, 0}}, {83, {0}}},
                   .values = device_values(3),
                   .ids = variable_ids});
    EXPECT_EQ(run.run(u"device_variable_trim_reset"), S_OK);
    ResetState s;
    Log expected;
    expected.start({3, 100, 60}, "device_variable_trim_reset", "device_variable_trim_reset")
        .call("SetDeviceStatusAction(255, 0)")
        .call("SetResponseCodesAction(0)")
        .call("SetXmtrDeviceStatusAction(255, 0)")
        .call("SetXmtrResponseCodesAction(0)");
    s.text1 = warning;
    // As in device_variable_trim, return_to_normal goes on the list right after the first warning.
    expected.localize(warning).prompt(reset_locals(s), 1, ack(warning)).call(R"(AddAbortMethod("return_to_normal"))");
    s.text1 = sensor_warning;
    expected.localize(sensor_warning).prompt(reset_locals(s), 1, ack(sensor_warning));
    s.text1 = select_variable;
    // Unlike the trim, command 80 follows the choice directly. Only the two points and the units
    // id are read, and command 81 is not sent.
    expected.localize(select_variable)
        .prompt(reset_locals(s), 1, choose)
        .checked(send(80))
        .response_code()
        .call(index_read)
        .call(float_read("LowerTrimPoint_var0"))
        .call(index_read)
        .call(float_read("UpperTrimPoint_var0"))
        .call(index_read)
        .checked(R"(VarId("Units_var0"))");
    // The question shows the points read just before it, printed as "0.5" and "9.5". The ids are
    // 12 and 0.
    s = {.status = status_after(0),
         .text1 = reset_question,
         .text2 = yes_no,
         .units_id = 12,
         .lower = "0.5",
         .upper = "9.5"};
    expected.localize(reset_question)
        .localize(yes_no)
        .prompt(reset_locals(s), 2, reset_ask)
        .checked(send(83))
        .response_code()
        .checked(send(80));
    EXPECT_LOG(run.log(), expected.lines);
}

TEST(DeviceVariableTrimReset, EachAnswerOfTheDeviceAndTheUser)
{
    const auto up_to_the_question = std::vector<std::string>{choose,     send(80),
                                                             index_read, float_read("LowerTrimPoint_var0"),
                                                             index_read, float_read("UpperTrimPoint_var0"),
                                                             index_read, R"(VarId("Units_var0"))",
                                                             reset_ask};
    struct Case {
        const char* label;
        LONG choice;
        std::vector<BYTE> codes80, codes83;
        std::vector<std::string> course;
        std::vector<std::string> abort_methods;
    };
    // The answer is taken as an 8-bit ack. 257 keeps 1 and counts as No, and 256 keeps 0 and
    // counts as Yes. Command 80 refused with 17 ends the run before anything is read.
    const Case cases[] = {
        {"No sends nothing", 1, {0}, {}, up_to_the_question, {}},
        {"257 counts as No", 257, {0}, {}, up_to_the_question, {}},
        {"256 has its low 8 bits 0: Yes", 256, {0, 0}, {0}, joined({up_to_the_question, {send(83), send(80)}}), {}},
        {"the first command 80 refused with 17",
         0,
         {17},
         {},
         {choose, send(80), shown(80, 17), notice, process_abort},
         {"return_to_normal"}},
        {"command 83 refused with 7",
         0,
         {0},
         {7},
         joined({up_to_the_question, {send(83), shown(83, 7), notice, process_abort}}),
         {"return_to_normal"}},
        {"the last command 80 is not examined", 0, {0, 5}, {0}, joined({up_to_the_question, {send(83), send(80)}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.choices = {c.choice},
                       .entries = {0},
                       .response_codes = {{80, c.codes80}, {83, c.codes83}},
                       .values = device_values(3),
                       .ids = variable_ids});
        EXPECT_EQ(run.run(u"device_variable_trim_reset"), S_OK);
        const auto seen = course(run.log());
        EXPECT_LOG(course_from(seen, choose), c.course);
        EXPECT_EQ(abort_methods_run(seen), c.abort_methods);
    }
}

TEST(DeviceVariableTrimReset, AnAbortAtEachPromptAndCommandRunsReturnToNormalAfterTheFirstWarning)
{
    // Send 1 is the first command 80, Send 2 is command 83, and Send 3 is the closing command 80.
    // Only an abort at the first Acknowledge runs no abort method.
    const Abort aborts[] = {{"Acknowledge", 1}, {"Acknowledge", 2},    {"GetDevVarValue", 1}, {"Send", 1},
                            {"VarId", 1},       {"SelectFromList", 1}, {"Send", 2},           {"Send", 3}};
    for (const auto& abort : aborts) {
        SCOPED_TRACE("abort at " + abort.builtin + " " + std::to_string(abort.nth));
        MethodRun run({.choices = {0},
                       .entries = {0},
                       .response_codes = {{80, {0, 0}}, {83, {0}}},
                       .aborts = {abort},
                       .values = device_values(3),
                       .ids = variable_ids});
        EXPECT_EQ(run.run(u"device_variable_trim_reset"), S_OK);
        const auto seen = course(run.log());
        const auto handling = std::find(seen.begin(), seen.end(), abort_run);
        ASSERT_NE(handling, seen.end());
        EXPECT_TRUE((handling - 1)->starts_with(abort.builtin)) << *(handling - 1);
        EXPECT_EQ(abort_methods_run(seen), abort.nth == 1 && abort.builtin == "Acknowledge"
                                               ? std::vector<std::string>{}
                                               : std::vector<std::string>{"return_to_normal"});
    }
}

// Command 80's 17 and command 83's 7 post their notices and ProcessAbort, and the reads and the
// closing send follow anyway.
TEST(DeviceVariableTrimReset, RunAsAnAbortMethodTheFailedCommandsGoOn)
{
    MethodRun run({.choices = {0},
                   .entries = {0},
                   .response_codes = {{80, {17, 0}}, {83, {7}}},
                   .aborted = true,
                   .values = device_values(3),
                   .ids = variable_ids});
    EXPECT_EQ(run.run(u"device_variable_trim_reset", true), S_OK);
    EXPECT_LOG(course_from(course(run.log()), choose),
               (std::vector<std::string>{choose, send(80), shown(80, 17), notice, process_abort, index_read,
                                         float_read("LowerTrimPoint_var0"), index_read,
                                         float_read("UpperTrimPoint_var0"), index_read, R"(VarId("Units_var0"))",
                                         reset_ask, send(83), shown(83, 7), notice, process_abort, send(80)}));
}

// With a variable at element 0, three references post diagnostics. With an empty array none are
// posted, and the reads fall to !Nothing!: two point reads and one VarId.
TEST(DeviceVariableTrimReset, EachReferencePostsItsOwnPositionAndAMissingElementNone)
{
    {
        MethodRun run({.choices = {1}, .entries = {0}, .response_codes = {{80, {0}}}, .values = {{u"!Nothing!", 0}}});
        registered_object<standin::ArrayAttrs>(*run.session, u"transmitter_variables")
            .hold_empty()
            .hold_element(0, u"Value_var0", ItemKind::VARIABLE);
        EXPECT_EQ(run.run(u"device_variable_trim_reset"), S_OK);
        const char* collections = "reference must evaluate to collections";
        EXPECT_EQ(run.diagnostics(), (std::vector<std::string>{common_diagnostic(3903, 60, collections),
                                                               common_diagnostic(3904, 60, collections),
                                                               common_diagnostic(3909, 48, collections)}));
    }
    {
        MethodRun run({.choices = {1}, .entries = {0}, .response_codes = {{80, {0}}}, .values = {{u"!Nothing!", 0}}});
        registered_object<standin::ArrayAttrs>(*run.session, u"transmitter_variables").hold_empty();
        EXPECT_EQ(run.run(u"device_variable_trim_reset"), S_OK);
        EXPECT_TRUE(run.diagnostics().empty());
        const auto log = run.log();
        EXPECT_EQ(std::count(log.begin(), log.end(), R"(GetFloatValue("!Nothing!"))"), 2);
        EXPECT_EQ(std::count(log.begin(), log.end(), R"(VarId("!Nothing!"))"), 1);
    }
}

// --- zero_trim ---

struct ZeroState {
    // zero_trim logs retry right after status, ahead of the display texts. zero_locals keeps that
    // order.
    std::u16string status = {};
    LONG retry = 0;
    std::u16string_view text1 = {};
    std::u16string_view text2 = {};
};

std::string zero_locals(const ZeroState& s)
{
    return locals({text_local("status", s.status), long_local("retry", s.retry),
                   text_local("disp_string1", english(s.text1)), text_local("disp_string2", english(s.text2)),
                   long_local("slen1", 60), long_local("slen2", 60)});
}

// The logged Delay line. notice is this form with two seconds and the aborting text.
std::string wait(int seconds, std::u16string_view text)
{
    return "Delay(" + std::to_string(seconds) + ", " + q(english(text)) + ", I2:0)";
}
// Asked with no ids. Its choice list is always Yes;No.
const std::string retry_ask = "SelectFromList(" + q(english(zero_again)) + R"(, I2:0, "Yes;No"))";

TEST(ZeroTrim, SuccessAtTheFirstAttemptEndsThroughReturnToNormal)
{
    // Command 43 answers 0 at the first attempt. The choices list is empty because no question is
    // asked.
    MethodRun run({.response_codes = {{43, {0}}}});
    EXPECT_EQ(run.run(u"zero_trim"), S_OK);
    ZeroState s;
    Log expected;
    // zero_trim sets its response-code actions before its status actions, the reverse of the two
    // other methods.
    expected.start({3, 60, 60}, "zero_trim", "zero_trim")
        .call("SetResponseCodesAction(0)")
        .call("SetXmtrResponseCodesAction(0)")
        .call("SetDeviceStatusAction(255, 0)")
        .call("SetXmtrDeviceStatusAction(255, 0)");
    s.text1 = warning;
    expected.localize(warning).prompt(zero_locals(s), 1, ack(warning)).call(R"(AddAbortMethod("return_to_normal"))");
    s.text1 = sensor_warning;
    expected.localize(sensor_warning).prompt(zero_locals(s), 1, ack(sensor_warning));
    s.text1 = apply_zero;
    expected.localize(apply_zero).prompt(zero_locals(s), 1, ack(apply_zero));
    s.text1 = stabilizing;
    expected.localize(stabilizing).prompt(zero_locals(s), 1, wait(3, stabilizing)).checked(send(43)).response_code();
    s.text1 = zero_succeeded;
    s.status = status_after(0);
    expected.localize(zero_succeeded)
        .prompt(zero_locals(s), 1, wait(3, zero_succeeded))
        .checked(process_abort)
        .call(abort_run)
        .start({60}, "zero_trim", "return_to_normal");
    // After cutting, the size check still fails if the run logged fewer lines than expected.
    auto log = run.log();
    log.resize(std::min(log.size(), expected.lines.size()));
    EXPECT_LOG(log, expected.lines);
    EXPECT_EQ(log.size(), expected.lines.size());
}

TEST(ZeroTrim, EachAnswerOfTheDeviceAndTheUser)
{
    const auto attempt = std::vector<std::string>{ack(apply_zero), wait(3, stabilizing), send(43)};
    const auto success = std::vector<std::string>{wait(3, zero_succeeded), process_abort};
    struct Case {
        const char* label;
        std::vector<LONG> choices;
        std::vector<BYTE> codes;
        std::vector<std::string> course;
    };
    // Codes 9 and 10 ask the retry question, where 0 retries and 1 or 2 leave. Codes 7, 16 and 6
    // end with the notice.
    const Case cases[] = {
        {"9, Yes, then 0", {0}, {9, 0}, joined({attempt, {shown(43, 9), retry_ask}, attempt, success})},
        {"10, No", {1}, {10}, joined({attempt, {shown(43, 10), retry_ask, process_abort}})},
        {"10, an index of 2 leaves as No does",
         {2},
         {10},
         joined({attempt, {shown(43, 10), retry_ask, process_abort}})},
        {"7 ends with the notice", {}, {7}, joined({attempt, {shown(43, 7), notice, process_abort}})},
        {"16 ends with the notice", {}, {16}, joined({attempt, {shown(43, 16), notice, process_abort}})},
        {"9, Yes, 10, Yes, 6",
         {0, 0},
         {9, 10, 6},
         joined({attempt,
                 {shown(43, 9), retry_ask},
                 attempt,
                 {shown(43, 10), retry_ask},
                 attempt,
                 {shown(43, 6), notice, process_abort}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MethodRun run({.choices = c.choices, .response_codes = {{43, c.codes}}});
        EXPECT_EQ(run.run(u"zero_trim"), S_OK);
        const auto seen = course(run.log());
        EXPECT_LOG(course_from(seen, ack(apply_zero)), c.course);
        // In every case return_to_normal runs once, and the sensor warning, outside the retried
        // attempt, shows once.
        EXPECT_EQ(abort_methods_run(seen), std::vector<std::string>{"return_to_normal"});
        EXPECT_EQ(std::count(seen.begin(), seen.end(), ack(sensor_warning)), 1);
    }
}

TEST(ZeroTrim, AnAbortAtEachPromptAndCommandRunsReturnToNormalAfterTheFirstWarning)
{
    // DisplayResponseStatus 1 reports the first answer, 9. Delay 2 is the stabilizing wait of the
    // second attempt, which Yes (choice 0) starts.
    const Abort aborts[] = {{"Acknowledge", 1}, {"Acknowledge", 2},           {"Acknowledge", 3},    {"Delay", 1},
                            {"Send", 1},        {"DisplayResponseStatus", 1}, {"SelectFromList", 1}, {"Delay", 2}};
    for (const auto& abort : aborts) {
        SCOPED_TRACE("abort at " + abort.builtin + " " + std::to_string(abort.nth));
        MethodRun run({.choices = {0}, .response_codes = {{43, {9, 0}}}, .aborts = {abort}});
        EXPECT_EQ(run.run(u"zero_trim"), S_OK);
        // The raw log is used here rather than course(), so the get_Aborted() check between the
        // builtin and the abort run is visible.
        const auto log = run.log();
        const auto handling = std::find(log.begin(), log.end(), abort_run);
        ASSERT_NE(handling, log.end());
        // the abort check right after the builtin: nothing of the body in between
        EXPECT_EQ(*(handling - 1), "get_Aborted()");
        EXPECT_TRUE((handling - 2)->starts_with(abort.builtin)) << *(handling - 2);
        EXPECT_EQ(abort_methods_run(log), abort.nth == 1 && abort.builtin == "Acknowledge"
                                              ? std::vector<std::string>{}
                                              : std::vector<std::string>{"return_to_normal"});
    }
}

TEST(ZeroTrim, RunAsAnAbortMethodEachOfItsAbortsEndsIt)
{
    struct Case {
        const char* label;
        std::vector<LONG> choices;
        std::vector<BYTE> codes;
        std::vector<std::string> course;
    };
    const auto attempt = std::vector<std::string>{ack(apply_zero), wait(3, stabilizing), send(43)};
    const Case cases[] = {
        {"success: command 43 is not sent again", {}, {0}, joined({attempt, {wait(3, zero_succeeded), process_abort}})},
        {"an error: no retry question", {}, {7}, joined({attempt, {shown(43, 7), notice, process_abort}})},
        {"9 still asks; No ends at the last abort",
         {1},
         {9},
         joined({attempt, {shown(43, 9), retry_ask, process_abort}})},
        {"10 still asks; Yes tries again",
         {0},
         {10, 0},
         joined({attempt, {shown(43, 10), retry_ask}, attempt, {wait(3, zero_succeeded), process_abort}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Run as an abort method, no case starts an abort list, whichever way it ends.
        MethodRun run({.choices = c.choices, .response_codes = {{43, c.codes}}, .aborted = true});
        EXPECT_EQ(run.run(u"zero_trim", true), S_OK);
        const auto seen = course(run.log());
        EXPECT_LOG(course_from(seen, ack(apply_zero)), c.course);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), abort_run), 0);
    }
}

}  // namespace
}  // namespace zeb::testing
