// The device parameters, the views of p00, the analog output, the dynamic values and the
// members of device variable 0: each shape of variable built through ComputeVarAttrs with
// the calls its description gives, the `_var0` twins against their twins, and every one
// of the 89 built with nothing left behind.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "server/catalogue.h"
#include "standin/variables.h"
#include "tests/support.h"
#include "tests/variable_calls.h"

namespace zeb::testing {
namespace {

// --- the groups, as the description words them ---

Calls label(const std::string& text) { return {"IVarAttrs.put_Label(" + quoted(text) + ")"}; }
Calls help(const std::string& text) { return {"IVarAttrs.put_Help(" + quoted(text) + ")"}; }
Calls unit(const std::string& text) { return {"IVarAttrs.put_ConstantUnit(" + quoted(text) + ")"}; }

// A new type of kind FLOAT with the defaults, then the variable's own formats.
Calls float_type(const std::string& display = "", const std::string& edit = "")
{
    Calls calls = Calls{"CoCreateInstance(VarType, IVarType)", "IVarAttrs.putref_Type(VarType)"} +
                  on_type({"IVarType.put_Kind(0)"}) + arithmetic_defaults();
    if (!display.empty()) {
        calls = calls + on_type({"IVarType.put_DisplayFormat(" + quoted(display) + ")"});
    }
    if (!edit.empty()) {
        calls = calls + on_type({"IVarType.put_EditFormat(" + quoted(edit) + ")"});
    }
    return calls;
}

// An UNSIGNED_INTEGER on the type the variable holds: kind, size, the defaults, then
// its own attribute.
Calls unsigned_type(int size, const std::string& own)
{
    return on_type({"IVarType.put_Kind(3)", "IVarType.put_Size(" + std::to_string(size) + ")"}) +
           arithmetic_defaults() + on_type({own});
}

// A bit whose text is copied from the entry of a code table whose value is the mask.
Calls copied_bit(const std::string& table, long mask, const std::string& text, const Calls& status_classes)
{
    const std::string m = std::to_string(mask);
    return on_type({"IVarType.put_Kind(5)", "IVarType.put_Size(1)", "IVarType.put_HighestBitMask(" + m + ")"}) +
           Calls{"CoCreateInstance(BitEnumEntry, IBitEnumEntry)", "IBitEnumEntry.put_Mask(" + m + ")"} +
           copy_text(table, mask) +
           Calls{"IBitEnumEntry.put_Description(" + quoted(text) + ")", "IBitEnumEntry.put_Help(\"\")",
                 "IBitEnumEntry.putref_Action(nothing)", "IBitEnumEntry.putref_ClassFlags(nothing)"} +
           status_classes + on_type({"IVarType.AddBitEnumEntry(" + m + ", BitEnumEntry)"});
}

const std::string transfer_function_help =
    "Transfer Function- Defines the transformation function that will be applied from the Field Device Variable to "
    "the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value "
    "representation.|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le "
    "pourcentage de l'?chelle. La fonction de transfert est sans effet sur la repr?sentation num?rique.|de|"
    "Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldger?t zum analogen Ausgang und Prozentwert der "
    "Me?spanne. Die Uebertragungsfunktion beeinflu?t den digitalen Wert nicht.|kt|dennsou taipu - fwi-rudodebaisuno "
    "anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. koreha dezitaruti hyouziniha "
    "eikyousimasenn.";

const std::string alarm_type_help =
    "Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects that the "
    "Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital Value representation "
    "may not be determinate.|fr|Type d'alarme de sortie analogique- D?finit la fa?on dont se comporte la sortie "
    "analogique quand l'instrument d?tecte qu'il n'est pas certain que la sortie analogique suive la variable "
    "d'instrument correspondante. NOTA- La repr?sentation num?rique peut ?tre ind?termin?e.|de|Analogausgang "
    "Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldger?t feststellt, da? der Analogausgang "
    "m?glicherweise nicht mehr in Uebereinstimmung mit der Variablen des Feldger?ts ist. ANMERKUNG- Der digitale "
    "Wert kann unbestimmt sein.|kt|.b.AO .e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga "
    "fwi-rudodebaisu bariaburuni tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - "
    ".e.dezitaruti hyouziniha eikyousimasenn.";

struct Case {
    const char* name;
    Calls expected;
};

// One variable of each shape and of each order of its groups.
std::vector<Case> cases()
{
    const std::string linear = "Linear|fr|Lin?aire|de|Linear|kt|rinia";
    const std::string square_root = "Sq root|fr|Racine carr?e|de|Radiziert|kt|sukuwhea ru-to";
    return {
        // FLOAT keeping the default formats, without a unit.
        {"p00", class_group({8}) + label("P00") + handling_group({1, 0}) + float_type()},
        // FLOAT with both formats of its own and a unit.
        {"p03",
         class_group({8}) + label("P03-Probe length") + handling_group({1, 0}) + float_type(".3f", ".3f") + unit("m")},
        // FLOAT read alone, a display format only, a unit.
        {"p64", class_group({8}) + label("P64-Actual instrument temperature") + handling_group({1}) +
                    float_type(".3f") + unit("degC")},
        // FLOAT of two classes with a help, no handling, a unit in two languages.
        {"loop_current",
         class_group({4, 9}) + label("PV Loop current") +
             help("Analog Output Value- Value that tracks the Digital Value representation, under normal operating "
                  "modes.|fr|Valeur de sortie analogique- Valeur qui suit la repr?sentation num?rique dans les modes "
                  "de fonctionnement normaux.|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, "
                  "unter normalen Betriebsbedingungen.|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru "
                  "opere-thinngu mo-dodeno dezitarutide hyouzisimasu.") +
             float_type("5.2f") + unit("mA|kt|.b.mA.e.")},
        // FLOAT labelled first, without handling or unit.
        {"upperRange_value",
         label("PV URV|fr|VHE VP|de|PV Me?ende|kt|.b.PV URL.e.") +
             help("Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% "
                  "point of the Percent Range are derived. In addition, the Upper Range Value defines an operational "
                  "endpoint which the alarms associated with the Analog Value, and the alarms associated with the "
                  "Digital Value representation are derived.|fr|Valeur haute ?chelle- Valeur extr?me par rapport ? "
                  "laquelle la valeur analogique, le point 100% de l'?chelle et les alarmes correspondantes sont "
                  "d?finis.|de|Me?ende- bestimmt den Endpunkt f?r das analoge Ausgangssignal und den 100% Punkt des "
                  "entsprechenden Prozentbereiches. Zus?tzlich bestimmt das Me?ende einen Arbeits-Endpunkt von dem "
                  "die Alarme f?r den Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt "
                  "werden.|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno "
                  "enndopoinntonokotode pa-sennto rennzino 100%ni soutousimasu.") +
             class_group({2}) + float_type(".3f", "8.3f")},
        // The dynamic value: label before the class flags.
        {"PV_Value", label("PV") + class_group({9}) + handling_group({1}) + float_type(".3f")},
        // UNSIGNED_INTEGER without a label, its scaling factor put a second time.
        {"UpdatePeriod_int_var0", class_group({8}) + handling_group({1}) +
                                      unsigned_type(4, "IVarType.put_ScalingFactor(R8:3.125e-05)") + unit("s")},
        // UNSIGNED_INTEGER with a display format of its own.
        {"SerialNumber_var0", class_group({8}) + label("Level Sensor s/n") + handling_group({1}) +
                                  unsigned_type(3, "IVarType.put_DisplayFormat(\"7d\")")},
        // ENUMERATED with inline entries and empty helps.
        {"temp_dimension", class_group({8}) + label("Temperature dimension") + handling_group({1, 0}) +
                               enumeration_head(1, 1) + own_entry(0, "degC", "") + own_entry(1, "degF", "")},
        // Inline entries each with a help, the highest value far above the rest.
        {"loop_alarm_code",
         label("PV Alarm type") + help(alarm_type_help) + class_group({4}) + handling_group({1, 0}) +
             enumeration_head(1, 239) + own_entry(0, "Hi (0)", "High|fr|Haut|de|Hoch|kt|hai") +
             own_entry(1, "Lo (1)", "Low|fr|Bas|de|Tief|kt|ro-") +
             own_entry(239, "Hold (239)",
                       "Hold Last Output Value|fr|Conserver la derni?re valeur de sortie|de|Letzt.Wert "
                       "Ausg.gehalt|kt|saigono syuturyokutiwo ho-rudo")},
        // The help between the class flags and the handling.
        {"alarm_select_code", label("PV Alarm type") + class_group({4}) + help(alarm_type_help) +
                                  handling_group({1, 0}) + enumeration_head(1, 1) +
                                  own_entry(0, "Hi|fr|Haut|de|Hoch", "") + own_entry(1, "Lo|fr|Bas|de|Tief", "")},
        // Only the entry 57 has a help.
        {"Units_var0", class_group({8}) + label("PV Unit") + handling_group({1, 0}) + enumeration_head(1, 57) +
                           own_entry(45, "m", "") + own_entry(48, "cm", "") + own_entry(49, "mm", "") +
                           own_entry(57, "%", "Percent")},
        // ENUMERATED copying its entries' texts from a code table.
        {"transfer_function", label("PV Transfer function") + help(transfer_function_help) + class_group({2}) +
                                  handling_group({1}) + enumeration_head(1, 1) +
                                  copied_entry("transfer_function_code", 0, linear) +
                                  copied_entry("transfer_function_code", 1, square_root)},
        // Copied entries from 1 on: the table's entry 0 is left out.
        {"TrimSupport_var0", class_group({8}) + label("Level Trim support") + handling_group({1}) +
                                 enumeration_head(1, 3) +
                                 copied_entry("trim_point_codes", 1, "Lower trim point supported") +
                                 copied_entry("trim_point_codes", 2, "Upper trim point supported") +
                                 copied_entry("trim_point_codes", 3, "Lower and Upper trim point supported")},
        // WRITE alone, and the one empty help put.
        {"Simulated_var0", class_group({8}) + label("Simulate") + help("") + handling_group({0}) +
                               enumeration_head(1, 1) + copied_entry("write_device_variable_codes", 0, "Normal") +
                               copied_entry("write_device_variable_codes", 1, "Fixed value")},
        // A bit copied from an enumeration, with no status classes.
        {"loop_flags", label("Channel flags") +
                           help("Analog Channel Flags- Defines the characteristics of the Analog Channel.") +
                           class_group({4}) + handling_group({1}) +
                           copied_bit("analog_channel_flags", 1, "Analog Output Channel",
                                      {"IBitEnumEntry.putref_StatusClasses(nothing)"})},
        // A copied bit with status classes of its own: flag 13 and no output class.
        {"Status_var0",
         label("Level Fmly stat") +
             help("Device Family Status- Indicates additional status information on a device variable for a specific "
                  "device family.") +
             class_group({9}) + handling_group({1}) +
             copied_bit("device_family_status", 8, "More device family status available",
                        {"CoCreateInstance(StatusClasses, IStatusClasses)",
                         "IBitEnumEntry.putref_StatusClasses(StatusClasses)", "IBitEnumEntry.get_StatusClasses()",
                         "CoCreateInstance(OutputClassList, IOutputClassList)",
                         "IStatusClasses.putref_OutputClasses(OutputClassList)", "IBitEnumEntry.get_StatusClasses()",
                         "IStatusClasses.put_Flag(13, True)"})},
    };
}

using Op = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, IVarAttrs**, IVarAttrs**);

// Asks for the variable's attributes as the host does, on its own variable object.
HRESULT compute(Session& session, const std::string& name, Op op = &IDDDataModel::ComputeVarAttrs)
{
    auto obj = registered<IVarAttrs>(session, to_utf16(name));
    IVarAttrs* const passed = obj.get();
    auto reply = request(session, op, bstr(to_utf16(name)).get(), obj);
    EXPECT_EQ(obj.get(), passed);
    EXPECT_EQ(reply.result.get(), SUCCEEDED(reply.hr) ? passed : nullptr);
    return reply.hr;
}

// The calls of one build in a new session.
Calls calls_of(const std::string& name)
{
    auto session = make_session();
    session->host.clear_log();
    EXPECT_EQ(compute(*session, name), S_OK) << name;
    return session->host.log_texts();
}

TEST(ProcessVariables, EachShapeMakesTheCallsOfItsDescription)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        auto session = make_session();
        session->host.clear_log();
        const auto before = session->host.snapshot();
        EXPECT_EQ(compute(*session, c.name), S_OK);
        EXPECT_EQ(session->host.log_texts(), c.expected);
        EXPECT_NO_LEAKS(session->host, before);
    }
}

// A `_var0` twin makes its twin's calls, but for the label where the two differ.
TEST(ProcessVariables, TwinsMakeTheSameCallsButForTheirLabels)
{
    const struct {
        const char* twin;
        const char* other;
        std::string twin_label;
        std::string other_label;
    } pairs[] = {
        {"loop_current", "loop_current_var0", "PV Loop current", "Loop current"},
        {"transfer_function", "transfer_function_var0", "PV Transfer function",
         "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
        {"percentRange", "percentRange_var0", "", ""},
        {"upperRange_value", "upperRange_value_var0", "", ""},
        {"lowerRange_value", "lowerRange_value_var0", "", ""},
        {"alarm_select_code", "alarm_select_code_var0", "", ""},
        {"PV_Value", "Value_var0", "", ""},
        {"USL_var0", "LSL_var0", "Level Upper Sensor Limit", "Level Lower Sensor Limit"},
        {"USL_var0", "MinimumSpan_var0", "Level Upper Sensor Limit", "Level Minimum Span"},
        {"LowerTrimPoint_var0", "MinimumTrimDiff_var0", "Level Lower trim", "Level Min trim diff"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.twin) + " and " + pair.other);
        Calls expected = calls_of(pair.twin);
        if (!pair.twin_label.empty()) {
            auto put = std::find(expected.begin(), expected.end(), label(pair.twin_label)[0]);
            ASSERT_NE(put, expected.end());
            *put = label(pair.other_label)[0];
        }
        EXPECT_EQ(calls_of(pair.other), expected);
    }
}

// The device parameters follow their numbers: below 60 read and written with ".3f" for
// both formats (p00 keeping the defaults), from 60 on read alone with ".3f" for display.
TEST(ProcessVariables, TheParametersFollowTheirNumbers)
{
    const int writable[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 22, 26, 27, 29, 32, 33, 34, 41, 42, 43, 44, 45, 47};
    std::vector<int> numbers(std::begin(writable), std::end(writable));
    for (int n = 60; n <= 79; ++n) {
        numbers.push_back(n);
    }
    auto session = make_session();
    for (int n : numbers) {
        const std::string name = (n < 10 ? "p0" : "p") + std::to_string(n);
        SCOPED_TRACE(name);
        ASSERT_EQ(compute(*session, name), S_OK);
        const auto& var = registered_object<standin::VarAttrs>(*session, to_utf16(name));
        const std::string prefix = (n < 10 ? "P0" : "P") + std::to_string(n);
        ASSERT_TRUE(var.label);
        EXPECT_EQ(to_utf8(*var.label).substr(0, prefix.size() + 1), n == 0 ? "P00" : prefix + "-");
        EXPECT_FALSE(var.help);
        EXPECT_EQ(demo::to_json(var.class_flags), demo::json::array({8}));
        EXPECT_EQ(var.handling[0], n < 60);
        EXPECT_EQ(var.handling[1], true);
        EXPECT_EQ(var.type->kind, 0);
        EXPECT_EQ(var.type->display_format, n == 0 ? u"%G" : u".3f");
        EXPECT_EQ(var.type->edit_format, n == 0 || n >= 60 ? u"%G" : u".3f");
    }
}

// All 89 build through both requests alike, post nothing and hold no reference after.
// (One session at a time: the host classes are registered for the latest host.)
TEST(ProcessVariables, EveryOneBuildsThroughBothRequestsAlike)
{
    std::vector<std::string> names;
    bool inside = false;
    for (const auto& row : catalogue::variables()) {
        inside = inside || to_utf8(row.name) == "p00";
        if (inside) {
            names.push_back(to_utf8(row.name));
        }
    }
    ASSERT_EQ(names.size(), 89u);
    EXPECT_EQ(names.back(), "alarm_select_code");
    std::vector<Calls> by_attrs;
    std::vector<demo::json> built;
    {
        auto session = make_session();
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            session->host.clear_log();
            const auto before = session->host.snapshot();
            EXPECT_EQ(compute(*session, name), S_OK);
            by_attrs.push_back(session->host.log_texts());
            built.push_back(demo::to_json(registered_object<standin::VarAttrs>(*session, to_utf16(name))));
            EXPECT_NO_LEAKS(session->host, before);
        }
        EXPECT_TRUE(session->host.diagnostics().empty());
    }
    auto session = make_session();
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        session->host.clear_log();
        EXPECT_EQ(compute(*session, names[i], &IDDDataModel::ComputeVarType), S_OK);
        EXPECT_EQ(session->host.log_texts(), by_attrs[i]);
        EXPECT_EQ(demo::to_json(registered_object<standin::VarAttrs>(*session, to_utf16(names[i]))), built[i]);
    }
}

// A failure at any operation of a copying build ends it with that code; the entries
// added before stay, an entry whose lookup failed is not added.
TEST(ProcessVariables, AFailureAtAnyOperationOfACopyingBuildEndsIt)
{
    Calls clean;
    Sweep sweep;
    sweep.prepare = [](Session& s) { ASSERT_EQ(s.init_all(), S_OK); };
    sweep.renew = [](Session& s) { renew_item(s, u"transfer_function", ItemKind::VARIABLE); };
    sweep.run = [&](Session& s) {
        const HRESULT hr = compute(s, "transfer_function");
        if (clean.empty()) {
            clean = s.host.log_texts();
        }
        return hr;
    };
    sweep.after = [&](Session& s, int n) {
        const Calls done(clean.begin(), clean.begin() + (n - 1));
        auto made = [&](const std::string& call) {
            return static_cast<std::size_t>(
                std::count_if(done.begin(), done.end(), [&](const std::string& c) { return c.starts_with(call); }));
        };
        const auto& var = registered_object<standin::VarAttrs>(s, u"transfer_function");
        EXPECT_EQ(var.label.has_value(), made("IVarAttrs.put_Label(") == 1);
        EXPECT_EQ(var.help.has_value(), made("IVarAttrs.put_Help(") == 1);
        EXPECT_EQ(var.type->entries.size(), made("IVarType.AddEnumEntry("));
    };
    EXPECT_GT(sweep_failures(sweep), 50);
}

}  // namespace
}  // namespace zeb::testing
