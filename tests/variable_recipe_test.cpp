// The variable recipe, on small definitions shaped like the device description's own
// examples: each group in the variable's order, each type kind, the copy of entry
// texts through Kernel, and the end of a build at the first failing operation.
#include <nlohmann/json.hpp>

#include "dd/variables/definitions.h"
#include "demo/dump.h"
#include "server/catalogue.h"
#include "standin/context.h"
#include "standin/items.h"
#include "standin/presentation.h"
#include "standin/variables.h"
#include "tests/support.h"
#include "tests/variable_calls.h"

namespace zeb::testing {
namespace {

using namespace zeb::dd;

// --- definitions for these tests only ---

// help, label, handling, class, type; every text copied from write_protect_code.
constexpr Variable write_protect{
    Help{u"Write protection"},
    Label{u"Write protect"},
    Handling{READ},
    Classes{CLASS_FLAG_8},
    CopiedEnumerated{1, u"write_protect_code", values<0, 1, 250, 251, 252, 253>},
};

// class, label, handling, type: READ then WRITE, and a float that keeps its defaults.
constexpr Variable p00{
    Classes{CLASS_FLAG_8},
    Label{u"P00"},
    Handling{READ, WRITE},
    Float{},
};

// A float with both formats of its own and a unit after the type.
constexpr Variable p03{
    Classes{CLASS_FLAG_8}, Label{u"P03"}, Handling{READ, WRITE}, Float{.display = u".3f", .edit = u".3f"},
    ConstantUnit{u"m"},
};

// help, label, class, type: no handling at all; a maximum as a 32-bit variant.
constexpr Variable final_assembly_number{
    Help{u"Final assembly number"},
    Label{u"Final asmbly num"},
    Classes{CLASS_FLAG_8},
    UnsignedInteger{.size = 3, .max = i4(16777215), .edit = u"8u"},
};

// class, handling, type, unit: no label, and the scaling factor put twice.
constexpr Variable UpdatePeriod_int_var0{
    Classes{CLASS_FLAG_8},
    Handling{READ},
    UnsignedInteger{.size = 4, .scaling = 3.125e-05},
    ConstantUnit{u"s"},
};

// help, label, class, type, handling: the handling after the type; both limits.
constexpr Variable response_preambles{
    Help{u"Response preambles"}, Label{u"Num resp preams"},
    Classes{CLASS_FLAG_7},       UnsignedInteger{.size = 1, .min = i2(5), .max = i2(20)},
    Handling{READ, WRITE},
};

constexpr Bit status_bits[] = {
    {0x01, u"Primary variable out of limits", output_class(DV, false, true)},
    {0x02, u"Non-primary variable out of limits", output_class(DV, false, true)},
    {0x04, u"Loop current saturated", output_class(AO, false, true)},
    {0x08, u"Loop current fixed", output_class(AO, true, false)},
    {0x10, u"More status available", status_classes(13)},
    {0x20, u"Cold start", status_classes(5)},
    {0x40, u"Configuration changed", status_classes(5, 15)},
    {0x80, u"Field device malfunction", status_classes(13)},
};
// label, help, handling, class, type: bits with output classes and status classes.
constexpr Variable device_status{
    Label{u"Device status"},
    Help{u"Field device status"},
    Handling{READ},
    Classes{CLASS_FLAG_7, DYNAMIC, DIAGNOSTIC},
    BitEnumerated{1, status_bits},
};

constexpr Bit flag_bits[] = {
    {1, u"", no_status_classes},
    {2, u"", no_status_classes},
    {4, u"", no_status_classes},
};
// Bits whose texts are copied and which get no status-class object.
constexpr Variable device_flags{
    Help{u"Device flags"},
    Label{u"Dev flags"},
    Handling{READ},
    Classes{CLASS_FLAG_7},
    BitEnumerated{1, flag_bits, u"flag_assignment"},
};

// help, label, class, type, edit actions: an index into an array, with one method.
constexpr Variable primary_variable_code{
    Help{u"Primary variable"},      Label{u"PV is"}, Classes{CLASS_FLAG_7}, Index{u"transmitter_variables"},
    EditAction{u"warning_message"},
};

constexpr Variable tag{Help{u"Tag"}, Label{u"Tag"}, Classes{CLASS_FLAG_8}, PackedAscii{8}};
constexpr Variable longTag{Label{u"Long tag"}, Help{u"Long tag"}, Classes{CLASS_FLAG_8}, Ascii{32}};
constexpr Variable date{Help{u"Date"}, Label{u"Date"}, Classes{CLASS_FLAG_8}, Date{3}};

// Lookups that find nothing.
constexpr Variable copies_a_missing_value{Classes{CLASS_FLAG_8}, CopiedEnumerated{1, u"write_protect_code", values<7>}};
constexpr Variable copies_from_no_table{Classes{CLASS_FLAG_8}, CopiedEnumerated{1, u"no_such_table", values<0>}};
constexpr Variable indexes_no_array{Classes{CLASS_FLAG_8}, Index{u"no_such_array"}};

// --- running them ---

using Builder = com_ptr<IVarAttrs> (*)(const Context&, IVarAttrs**);

// The recipe applied to one definition, as the dispatch applies it to a catalogue row.
template <const auto& Definition>
com_ptr<IVarAttrs> variable(const Context& context, IVarAttrs** Obj)
{
    // Expands the definition into its groups in the order they were declared and runs the recipe
    // over them. The recipe fills the object that `Obj` points at, and returns that same object as
    // a new reference.
    return build_variable(context, Obj, groups_of(Definition));
}

// Builds a definition into the variable registered under `name`, as its dispatch would.
HRESULT build(Session& session, Builder builder, const char16_t* name)
{
    // The recipe reaches the host only through these two interfaces, the session's kernel and its
    // component model, just as a dispatched build would.
    Context context{session.host.kernel().ref<IKernel>(), session.host.model().ref<IComponentModel>()};
    // Takes the object the host registered under `name`. Remembering its raw pointer lets the
    // check below prove that the recipe neither swapped the object in `*Obj` nor returned some
    // other one.
    auto obj = registered<IVarAttrs>(session, name);
    IVarAttrs* const passed = obj.get();
    // `guarded` gives back the HRESULT of whatever operation failed inside the lambda, or S_OK if
    // none did. This is how E_ACCESSDENIED or E_POINTER reach the tests below without the build
    // being stopped by an exception.
    return guarded([&] {
        auto result = builder(context, obj.address());
        EXPECT_EQ(result.get(), passed);
        EXPECT_EQ(obj.get(), passed);
    });
}

// The host's own object for `name`, so that tests can read the fields the build put on it rather
// than the calls it made.
standin::VarAttrs& variable_object(Session& session, const char16_t* name)
{
    return *dynamic_cast<standin::VarAttrs*>(session.find(name));
}

// The host's variable object after a successful build.
const standin::VarAttrs& built(Session& session, Builder builder, const char16_t* name)
{
    // Uses EXPECT rather than ASSERT, so the object is still returned after a failed build and the
    // caller's checks run and report the failure too.
    EXPECT_EQ(build(session, builder, name), S_OK);
    return variable_object(session, name);
}

// The array `transmitter_variables` as the host holds it, with elements of these
// indexes; the host does not build it again when a variable resolves it.
void give_elements(Session& session, const std::vector<SHORT>& indexes)
{
    // The host's array object for `transmitter_variables`, found by name like any registered item.
    auto* array = dynamic_cast<standin::ArrayAttrs*>(session.find(u"transmitter_variables"));
    array->built = true;
    for (SHORT index : indexes) {
        // Each element is made by the host and added in the order of `indexes`. That order is the
        // order of the allowed index values the index test expects.
        auto& element = session.host.make<standin::ArrayElement>();
        element.index = index;
        array->elements->entries.push_back(&element);
    }
}

// The table texts for the values 0, 1, 250, 251, 252 and 253, in that order. They are expected
// both in the logged calls of a copied entry and as the descriptions the host stores.
const std::string write_protect_texts[] = {
    "No|fr|Non|de|Nein|kt|.b.No.e.",
    "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
    "Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai",
    "None|fr|N?ant|de|Kein|kt|nasi",
    "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn",
    "Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru",
};

// The copied texts for the masks 1, 2 and 4, in that order.
const std::string flag_texts[] = {
    "Multisnsr dev|fr|App multicapteur|de|Mehrsensorenger?t|kt|marutisennsa- debaisu",
    "Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung ben?t.|kt|komanndo "
    "#39, .b.EEPROM .e.konntoro-ru, rikuesuto",
    "Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu",
};

Calls write_protect_calls()
{
    // Help and label come first because write_protect declares them first. Handling READ is
    // written as {1} and the class as {8}. The enumeration head takes the size 1 and 253, the
    // largest of the values.
    Calls calls = Calls{"IVarAttrs.put_Help(\"Write protection\")", "IVarAttrs.put_Label(\"Write protect\")"} +
                  handling_group({1}) + class_group({8}) + enumeration_head(1, 253);
    // The same values as the definition's `values<...>` list. Each one adds one copied entry,
    // looked up in write_protect_code.
    const long values[] = {0, 1, 250, 251, 252, 253};
    for (std::size_t i = 0; i < 6; ++i) {
        calls = calls + copied_entry("write_protect_code", values[i], write_protect_texts[i]);
    }
    return calls;
}

// One definition together with the exact, complete log that building it into its registered
// variable must produce.
struct Case {
    const char16_t* name;  // the registered variable built into
    Builder builder;
    Calls expected;
};

std::vector<Case> cases()
{
    // Label comes before help here because device_status declares them in that order. The classes
    // CLASS_FLAG_7, DYNAMIC and DIAGNOSTIC log as {7, 9, 10}, and the bit head ends at 128, the
    // top mask. The four DV and AO bits log output calls, and the rest log status calls.
    Calls device_status_calls =
        Calls{"IVarAttrs.put_Label(\"Device status\")", "IVarAttrs.put_Help(\"Field device status\")"} +
        handling_group({1}) + class_group({7, 9, 10}) + bit_head(1, 128) +
        bit_calls(1, own_text("Primary variable out of limits"), output_calls(0, "False", "True")) +
        bit_calls(2, own_text("Non-primary variable out of limits"), output_calls(0, "False", "True")) +
        bit_calls(4, own_text("Loop current saturated"), output_calls(2, "False", "True")) +
        bit_calls(8, own_text("Loop current fixed"), output_calls(2, "True", "False")) +
        bit_calls(16, own_text("More status available"), status_calls({13})) +
        bit_calls(32, own_text("Cold start"), status_calls({5})) +
        bit_calls(64, own_text("Configuration changed"), status_calls({5, 15})) +
        bit_calls(128, own_text("Field device malfunction"), status_calls({13}));
    // device_flags has no text of its own, so each bit first copies its text from flag_assignment
    // by mask and then puts that text. Each bit also gets an empty status-class reference.
    Calls device_flags_calls = Calls{"IVarAttrs.put_Help(\"Device flags\")", "IVarAttrs.put_Label(\"Dev flags\")"} +
                               handling_group({1}) + class_group({7}) + bit_head(1, 4);
    const long masks[] = {1, 2, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        device_flags_calls =
            device_flags_calls + bit_calls(masks[i], copy_text("flag_assignment", masks[i]) + own_text(flag_texts[i]),
                                           {"IBitEnumEntry.putref_StatusClasses(nothing)"});
    }
    // A float creates a new VarType and puts it on the variable before the kind 0 and the
    // arithmetic defaults. The float test checks that the host then holds a different type object.
    const Calls float_head = Calls{"CoCreateInstance(VarType, IVarType)", "IVarAttrs.putref_Type(VarType)"} +
                             on_type({"IVarType.put_Kind(0)"}) + arithmetic_defaults();
    // Each expected log follows its definition's declaration order, group by group. p00 puts its
    // class before its label, and response_preambles puts its handling last. final_assembly_number
    // has no handling calls at all, and UpdatePeriod_int_var0 has no label call. Numeric kinds add
    // the arithmetic defaults before their own values. The string and date kinds put only kind and
    // size.
    return {
        {u"write_protect", variable<write_protect>, write_protect_calls()},
        {u"p00", variable<p00>,
         class_group({8}) + Calls{"IVarAttrs.put_Label(\"P00\")"} + handling_group({1, 0}) + float_head},
        {u"p03", variable<p03>,
         class_group({8}) + Calls{"IVarAttrs.put_Label(\"P03\")"} + handling_group({1, 0}) + float_head +
             on_type({"IVarType.put_DisplayFormat(\".3f\")", "IVarType.put_EditFormat(\".3f\")"}) +
             Calls{"IVarAttrs.put_ConstantUnit(\"m\")"}},
        {u"final_assembly_number", variable<final_assembly_number>,
         Calls{"IVarAttrs.put_Help(\"Final assembly number\")", "IVarAttrs.put_Label(\"Final asmbly num\")"} +
             class_group({8}) + on_type({"IVarType.put_Kind(3)", "IVarType.put_Size(3)"}) + arithmetic_defaults() +
             on_type({"IVarType.put_MaxValue(0, I4:16777215)", "IVarType.put_EditFormat(\"8u\")"})},
        {u"UpdatePeriod_int_var0", variable<UpdatePeriod_int_var0>,
         class_group({8}) + handling_group({1}) + on_type({"IVarType.put_Kind(3)", "IVarType.put_Size(4)"}) +
             arithmetic_defaults() + on_type({"IVarType.put_ScalingFactor(R8:3.125e-05)"}) +
             Calls{"IVarAttrs.put_ConstantUnit(\"s\")"}},
        {u"response_preambles", variable<response_preambles>,
         Calls{"IVarAttrs.put_Help(\"Response preambles\")", "IVarAttrs.put_Label(\"Num resp preams\")"} +
             class_group({7}) + on_type({"IVarType.put_Kind(3)", "IVarType.put_Size(1)"}) + arithmetic_defaults() +
             on_type({"IVarType.put_MinValue(0, I2:5)", "IVarType.put_MaxValue(0, I2:20)"}) + handling_group({1, 0})},
        {u"device_status", variable<device_status>, device_status_calls},
        {u"device_flags", variable<device_flags>, device_flags_calls},
        {u"primary_variable_code", variable<primary_variable_code>,
         Calls{"IVarAttrs.put_Help(\"Primary variable\")", "IVarAttrs.put_Label(\"PV is\")"} + class_group({7}) +
             index_calls("transmitter_variables", {0}) + warning_message_action},
        {u"tag", variable<tag>,
         Calls{"IVarAttrs.put_Help(\"Tag\")", "IVarAttrs.put_Label(\"Tag\")"} + class_group({8}) +
             on_type({"IVarType.put_Kind(8)", "IVarType.put_Size(8)"})},
        {u"longTag", variable<longTag>,
         Calls{"IVarAttrs.put_Label(\"Long tag\")", "IVarAttrs.put_Help(\"Long tag\")"} + class_group({8}) +
             on_type({"IVarType.put_Kind(7)", "IVarType.put_Size(32)"})},
        {u"date", variable<date>,
         Calls{"IVarAttrs.put_Help(\"Date\")", "IVarAttrs.put_Label(\"Date\")"} + class_group({8}) +
             on_type({"IVarType.put_Kind(11)", "IVarType.put_Size(3)"})},
    };
}

// A session with every item registered and the array given one element, index 0.
std::unique_ptr<Session> prepared_session()
{
    // make_session registers every item. The one element with index 0 is what gives
    // primary_variable_code the index values {0} in its expected log.
    auto session = make_session();
    give_elements(*session, {0});
    return session;
}

// Each case gets a fresh session. The log is cleared after setup, so only the build's own calls
// are compared. The snapshot taken before the build lets the leak check see anything the build
// left behind.
TEST(VariableRecipe, EachGroupInTheVariablesOrderWithTheCallsOfItsKind)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(to_utf8(c.name));
        auto session = prepared_session();
        session->host.clear_log();
        const auto before = session->host.snapshot();
        EXPECT_EQ(build(*session, c.builder, c.name), S_OK);
        EXPECT_EQ(session->host.log_texts(), c.expected);
        EXPECT_NO_LEAKS(session->host, before);
    }
}

// The second build runs on an object that already holds every value. It must log the same full
// sequence of calls, so nothing is skipped just because it was already set.
TEST(VariableRecipe, ARebuildRepeatsEveryCall)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(to_utf8(c.name));
        auto session = prepared_session();
        EXPECT_EQ(build(*session, c.builder, c.name), S_OK);
        session->host.clear_log();
        EXPECT_EQ(build(*session, c.builder, c.name), S_OK);
        EXPECT_EQ(session->host.log_texts(), c.expected);
    }
}

// For each case, sweep_failures is given three steps: how to prepare a session, how to run the
// build, and how to renew the built variable between runs.
TEST(VariableRecipe, AFailureAtAnyOperationEndsTheBuildWithItsCode)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(to_utf8(c.name));
        sweep_failures({
            .prepare =
                [](Session& session) {
                    // The items are initialised and the array is given its element again for each
                    // run, as prepared_session does for the other tests.
                    EXPECT_EQ(session.init_all(), S_OK);
                    give_elements(session, {0});
                },
            .run = [&c](Session& session) { return build(session, c.builder, c.name); },
            .renew = [&c](Session& session) { renew_item(session, c.name, ItemKind::VARIABLE); },
        });
    }
}

// What the host holds after the builds.

TEST(VariableRecipe, CopiedTextsAreTheTablesWithAnEmptyHelp)
{
    auto session = prepared_session();
    // write_protect copies all six of its texts, so there must be one entry per listed value.
    const auto& entries = built(*session, variable<write_protect>, u"write_protect").type->entries;
    ASSERT_EQ(entries.size(), 6u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The stored description is the table text itself. The help is an empty string, not left
        // absent.
        EXPECT_EQ(to_utf8(*entries[i].second->description), write_protect_texts[i]);
        EXPECT_EQ(*entries[i].second->help, u"");
    }
}

TEST(VariableRecipe, AFloatGetsANewTypeWithItsDefaults)
{
    auto session = prepared_session();
    // The type the variable held before the build, compared below with the type it holds
    // afterwards.
    const standin::VarType* given = variable_object(*session, u"p00").type;
    const standin::VarAttrs& var = built(*session, variable<p00>, u"p00");
    ASSERT_NE(var.type, given);
    EXPECT_EQ(var.type->kind, 0);
    // A float's default scaling factor is kept as VT_I2. The dump test shows the value 1 for the
    // same default on an unsigned integer.
    EXPECT_EQ(var.type->scaling_factor->type(), VT_I2);
    EXPECT_EQ(var.type->display_format, u"%G");
    EXPECT_EQ(var.type->edit_format, u"%G");
    EXPECT_EQ(var.type->highest_range_index, 0);
    // p00 declares no size and no unit, so both stay unset. With no limits declared, both limit
    // lists stay empty.
    EXPECT_FALSE(var.type->size || var.constant_unit);
    EXPECT_TRUE(var.type->min_values.empty() && var.type->max_values.empty());
    // READ and WRITE set both handling flags.
    EXPECT_EQ(var.handling[0], true);
    EXPECT_EQ(var.handling[1], true);
}

TEST(VariableRecipe, StatusBitsHoldEitherStatusClassesOrOneOutputRecord)
{
    auto session = prepared_session();
    const auto& bits = built(*session, variable<device_status>, u"device_status").type->bits;
    // device_status declares eight bits, so all eight must be present.
    ASSERT_EQ(bits.size(), 8u);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const standin::BitEnumEntry& bit = *bits[i].second;
        // The masks double from bit to bit, so entry i has mask 1 << i, for example entry 3 has
        // 0x08.
        EXPECT_EQ(bit.mask, 1 << i);
        EXPECT_EQ(bit.help, u"");
        ASSERT_NE(bit.status_classes, nullptr);
        // Every bit holds a status-class object. Either its flags or its output classes are empty,
        // never both filled.
        EXPECT_TRUE(bit.status_classes->flags.empty() || bit.status_classes->output_classes->entries.empty());
    }
    // Entry 3 is "Loop current fixed", declared as output_class(AO, true, false). It holds one
    // record of kind 2 with the flags true and false. Entry 6 holds the status classes 5 and 15.
    const auto& fixed = bits[3].second->status_classes->output_classes->entries;
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0]->kind, 2);
    EXPECT_EQ(fixed[0]->flags[0], true);
    EXPECT_EQ(fixed[0]->flags[1], false);
    EXPECT_EQ(bits[6].second->status_classes->flags, (std::vector<LONG>{5, 15}));
}

TEST(VariableRecipe, AnIndexAllowsTheElementIndexesOfItsArray)
{
    // Runs once with one element, index 0, and once with none. An empty array must give an empty
    // list of allowed values, not a failure.
    for (const std::vector<SHORT>& expected : {std::vector<SHORT>{0}, std::vector<SHORT>{}}) {
        SCOPED_TRACE(expected.size());
        // make_session is used instead of prepared_session because each run gives the array its
        // own elements.
        auto session = make_session();
        give_elements(*session, expected);
        const standin::VarAttrs& var = built(*session, variable<primary_variable_code>, u"primary_variable_code");
        ASSERT_NE(var.type->index_array, nullptr);
        EXPECT_EQ(var.type->index_array->name(), u"transmitter_variables");
        std::vector<SHORT> allowed;
        for (const auto& value : var.type->index_values->values) {
            EXPECT_EQ(value.type(), VT_I2);
            allowed.push_back(value.get()->iVal);
        }
        EXPECT_EQ(allowed, expected);
        ASSERT_NE(var.edit_actions, nullptr);
        ASSERT_EQ(var.edit_actions->entries.size(), 1u);
        EXPECT_EQ(var.edit_actions->entries[0]->name, u"warning_message");
        // The edit action is the method warning_message, put with kind 4. The dump shows that kind
        // as METHOD.
        EXPECT_EQ(var.edit_actions->entries[0]->kind, 4);
    }
}

// The demo host's dump shows what the builds put.
TEST(VariableRecipe, TheDumpShowsWhatTheRecipePut)
{
    using demo::json;
    auto session = prepared_session();
    // Builds the named variable, then turns the host's object into JSON through the demo host's
    // dump.
    auto dump = [&](const char16_t* name, Builder builder) { return demo::to_json(built(*session, builder, name)); };
    const json status = dump(u"device_status", variable<device_status>);
    EXPECT_EQ(status["classFlags"], json::array({7, 9, 10}));
    // READ alone shows as read true and write false.
    EXPECT_EQ(status["handling"], json({{"write", false}, {"read", true}}));
    EXPECT_EQ(status["type"]["highestBitMask"], 128);
    EXPECT_EQ(status["type"]["kind"], "BIT_ENUMERATED");
    EXPECT_EQ(status["type"]["bits"][3]["statusClasses"]["outputClasses"],
              json::array({{{"kind", "AO"}, {"flags", {true, false}}}}));
    EXPECT_EQ(status["type"]["bits"][6]["statusClasses"]["flags"], json::array({5, 15}));
    // A bit with no action dumps as null.
    EXPECT_EQ(status["type"]["bits"][6]["action"], nullptr);

    const json index = dump(u"primary_variable_code", variable<primary_variable_code>);
    EXPECT_EQ(index["type"]["kind"], "INDEX");
    EXPECT_EQ(index["type"]["indexArray"], "transmitter_variables");
    EXPECT_EQ(index["type"]["indexValues"], json::array({{{"type", "I2"}, {"value", 0}}}));
    EXPECT_EQ(index["editActions"], json::array({{{"name", "warning_message"}, {"kind", "METHOD"}}}));

    const json number = dump(u"final_assembly_number", variable<final_assembly_number>);
    // The maximum is listed for range index 0 and keeps its 32-bit variant type I4.
    EXPECT_EQ(number["type"]["maxValue"],
              json::array({{{"rangeIndex", 0}, {"value", {{"type", "I4"}, {"value", 16777215}}}}}));
    // final_assembly_number declares no scaling, so the default I2 value 1 stays.
    EXPECT_EQ(number["type"]["scalingFactor"], json({{"type", "I2"}, {"value", 1}}));
    EXPECT_EQ(number["type"]["editFormat"], "8u");

    const json period = dump(u"UpdatePeriod_int_var0", variable<UpdatePeriod_int_var0>);
    // The declared factor 3.125e-05 is stored as a double, R8.
    EXPECT_EQ(period["type"]["scalingFactor"]["type"], "R8");
    EXPECT_EQ(period["constantUnit"], "s");
}

// A failure inside ClearClassFlags: the flags before the failing one are cleared, the
// ones after it keep their values, and nothing follows.
TEST(VariableRecipe, AFailureInsideClearClassFlagsLeavesTheLaterFlags)
{
    auto session = prepared_session();
    standin::VarAttrs& var = variable_object(*session, u"p00");
    // Setting all of p00's class flags makes visible which flags the interrupted clear reached.
    var.class_flags.flags.fill(true);
    session->host.clear_log();
    // The seventh put_Flag call, the one for flag 6, fails. Flags 0 to 5 have already been cleared
    // and flags 6 to 12 stay true. The log of 8 entries is the seven put_Flag calls plus one other
    // call, and it ends with the failing call.
    session->host.fail_call("IClassFlags.put_Flag", 7, E_ACCESSDENIED);
    const auto before = session->host.snapshot();
    EXPECT_EQ(build(*session, variable<p00>, u"p00"), E_ACCESSDENIED);
    EXPECT_EQ(session->host.log_texts().back(), "IClassFlags.put_Flag(6, False)");
    EXPECT_EQ(session->host.log_texts().size(), 8u);
    for (std::size_t index = 0; index < 13; ++index) {
        EXPECT_EQ(var.class_flags.flags[index], index > 5) << index;
    }
    // p00 puts its class before its label, so the label is never put.
    EXPECT_FALSE(var.label);
    EXPECT_NO_LEAKS(session->host, before);
}

// A lookup that gives no object ends the build with E_POINTER where the next step would
// call through it; what was put before stays.
TEST(VariableRecipe, ALookupThatFindsNothingEndsTheBuildWithEPointer)
{
    // Each lookup is built into p00. It must end with E_POINTER right after the call that returned
    // nothing, and that call is the last one logged.
    const struct {
        const char* label;
        Builder builder;
        std::string last_call;
    } lookups[] = {
        {"a value the table lacks", variable<copies_a_missing_value>, "IVarType.GetEnumEntry(7)"},
        {"a table that is no item", variable<copies_from_no_table>,
         "IKernel.GetVarAttrs(ItemRef(\"no_such_table\", 0))"},
        {"an array that is no item", variable<indexes_no_array>,
         "IKernel.GetArrayAttrs(ItemRef(\"no_such_array\", 8))"},
    };
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(lookup.label);
        auto session = prepared_session();
        session->host.clear_log();
        const auto before = session->host.snapshot();
        EXPECT_EQ(build(*session, lookup.builder, u"p00"), E_POINTER);
        EXPECT_EQ(session->host.log_texts().back(), lookup.last_call);
        // The class group, which runs before the failing type step, stays as it was put: only
        // class 8.
        EXPECT_EQ(demo::to_json(variable_object(*session, u"p00").class_flags), demo::json::array({8}));
        EXPECT_NO_LEAKS(session->host, before);
    }
}

}  // namespace
}  // namespace zeb::testing
