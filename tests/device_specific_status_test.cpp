// The device-specific and transmitter-specific status bytes and the device status word:
// one order of groups each (the transmitter-specific bytes put the help before the label
// and the handling before the class), texts made by the status-byte rule, status class 5
// on every bit.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "standin/variables.h"
#include "tests/support.h"
#include "tests/variable_calls.h"

namespace zeb::testing {
namespace {

// --- the status-byte texts by the rule of the device description ---

std::string label_of(int byte)
{
    const std::string n = std::to_string(byte);
    return "Status group " + n + "|fr|Groupe ?tats " + n + "|de|Zustandsgruppe " + n + "|kt|sute-tasu guru-pu" + n;
}

std::string help_of(int byte)
{
    const std::string b = std::to_string(byte);
    return "Field Device Specific Status Byte " + b +
           "- Data that has Field Device status information relating to: failures / warnings / status of "
           "process's.|fr|Octet d'?tat d'instrument " +
           b +
           "- Octet contenant des informations d'?tat relatives ? des d?faillances / des avertissements / des "
           "proc?d?s.|de|Feldger?tspezifischer Zustand Byte " +
           b +
           "- Daten ?ber feldger?tespezifische Informationen wie: Ausfall / Warnungen / "
           "Proze?zustand.|kt|fwi-rudodebaisu "
           "supesifwiltuku sute-tasu baito " +
           b + " - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";
}

// Bit k is 1 for mask 1 up to 8 for mask 128.
std::string bit_text(int byte, int k)
{
    const std::string nk = std::to_string(byte) + "-" + std::to_string(k);
    return "Fld dev stat" + nk + "|fr|Etat instr " + nk + "|de|Feldg. Stat." + nk + "|kt|fwi-rudodebaisu sute-tasu" +
           nk;
}

Calls status_bit(long mask, const std::string& text) { return bit_calls(mask, own_text(text), status_calls({5})); }

Calls byte_bits(int byte)
{
    Calls calls = bit_head(1, 128);
    for (int k = 1; k <= 8; ++k) {
        calls = calls + status_bit(1L << (k - 1), bit_text(byte, k));
    }
    return calls;
}

Calls put_label(const std::string& text) { return {"IVarAttrs.put_Label(" + quoted(text) + ")"}; }
Calls put_help(const std::string& text) { return {"IVarAttrs.put_Help(" + quoted(text) + ")"}; }

// The class flags 8, 10 and 9, in that order, and READ alone.
const Calls classes = class_group({8, 10, 9});
const Calls handling = handling_group({1});

// Label, help, class, handling, type: label and bits of byte N, help of byte N + 1.
Calls device_specific(int byte)
{
    return put_label(label_of(byte)) + put_help(help_of(byte + 1)) + classes + handling + byte_bits(byte);
}

// Help, label, handling, class, type: all three of byte M.
Calls transmitter_specific(int byte)
{
    return put_help(help_of(byte)) + put_label(label_of(byte)) + handling + classes + byte_bits(byte);
}

Calls device_status_bits()
{
    // clang-format off
    const char* const texts[] = {
        "Calc. mode bit0", "Calc. mode bit1", "Calc. mode bit2", "Manual prog. ",
        "Remote prog.",    "In simulation mode", "PWD present ", "Relay status",
        "User locked",     "Factory locked ", "Display Present", "Reserved",
        "Reserved",        "Reserved",        "Measurement valid ", "Com mode 3",
    };
    // clang-format on
    Calls calls = put_label("Device status bits") + put_help(help_of(1)) + classes + handling + bit_head(2, 32768);
    for (int position = 0; position < 16; ++position) {
        calls = calls + status_bit(1L << position, texts[position]);
    }
    return calls;
}

struct Case {
    const char16_t* name;
    Calls expected;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {u"device_specific_status_0", device_specific(0)},    {u"device_specific_status_5", device_specific(5)},
        {u"device_specific_status_14", device_specific(14)},  // its bit 32 by the rule: "14-6"
        {u"device_specific_status_19", device_specific(19)},  {u"device_specific_status_24", device_specific(24)},
        {u"xmtr_specific_status_0", transmitter_specific(1)}, {u"xmtr_specific_status_2", transmitter_specific(3)},
        {u"xmtr_specific_status_5", transmitter_specific(6)}, {u"device_status_bits", device_status_bits()},
    };
    return all;
}

// Each variable makes the calls of its own order of groups with its texts, through
// ComputeVarAttrs and ComputeVarType alike, and ends with exactly class flags 8, 9 and
// 10 and READ, whatever the flags were before.
TEST(DeviceSpecificStatus, EachMakesTheCallsOfItsOrderOfGroupsAndItsTexts)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(to_utf8(c.name));
        for (auto op : {&IDDDataModel::ComputeVarAttrs, &IDDDataModel::ComputeVarType}) {
            auto session = make_session();
            auto& var = registered_object<standin::VarAttrs>(*session, c.name);
            var.class_flags.flags.fill(true);
            var.handling = {true, true};
            session->host.clear_log();
            const auto before = session->host.snapshot();
            EXPECT_EQ(compute_variable(*session, c.name, op), S_OK);
            EXPECT_EQ(session->host.log_texts(), c.expected);
            EXPECT_NO_LEAKS(session->host, before);
            EXPECT_EQ(demo::to_json(var.class_flags), demo::json::array({8, 9, 10}));
            EXPECT_EQ(var.handling[0], false);
            EXPECT_EQ(var.handling[1], true);
        }
    }
}

// Where the description quotes a text whole, the host holds exactly that text.
TEST(DeviceSpecificStatus, TheHostHoldsTheTextsTheDescriptionQuotes)
{
    constexpr long label = 0;
    constexpr long help = -1;
    const struct {
        const char16_t* variable;
        long where;  // label, help or a bit's mask
        std::string text;
    } quoted_texts[] = {
        // clang-format off
    {u"device_specific_status_0", label, "Status group 0|fr|Groupe ?tats 0|de|Zustandsgruppe 0|kt|sute-tasu guru-pu0"},
    {u"device_specific_status_0", help, "Field Device Specific Status Byte 1- Data that has Field Device status information relating to: " "failures / warnings / status of process's.|fr|Octet d'?tat d'instrument 1- Octet contenant des " "informations d'?tat relatives ? des d?faillances / des avertissements / des " "proc?d?s.|de|Feldger?tspezifischer Zustand Byte 1- Daten ?ber feldger?tespezifische " "Informationen wie: Ausfall / Warnungen / Proze?zustand.|kt|fwi-rudodebaisu supesifwiltuku " "sute-tasu baito 1 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu " "zyouhouno de-tadesu."},
    {u"device_specific_status_14", label, "Status group 14|fr|Groupe ?tats 14|de|Zustandsgruppe 14|kt|sute-tasu guru-pu14"},
    {u"device_specific_status_14", help, "Field Device Specific Status Byte 15- Data that has Field Device status information relating " "to: failures / warnings / status of process's.|fr|Octet d'?tat d'instrument 15- Octet contenant " "des informations d'?tat relatives ? des d?faillances / des avertissements / des " "proc?d?s.|de|Feldger?tspezifischer Zustand Byte 15- Daten ?ber feldger?tespezifische " "Informationen wie: Ausfall / Warnungen / Proze?zustand.|kt|fwi-rudodebaisu supesifwiltuku " "sute-tasu baito 15 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu " "zyouhouno de-tadesu."},
    {u"device_specific_status_19", label, "Status group 19|fr|Groupe ?tats 19|de|Zustandsgruppe 19|kt|sute-tasu guru-pu19"},
    {u"device_specific_status_0", 1, "Fld dev stat0-1|fr|Etat instr 0-1|de|Feldg. Stat.0-1|kt|fwi-rudodebaisu sute-tasu0-1"},
    {u"device_specific_status_5", 128, "Fld dev stat5-8|fr|Etat instr 5-8|de|Feldg. Stat.5-8|kt|fwi-rudodebaisu sute-tasu5-8"},
    {u"device_specific_status_14", 1, "Fld dev stat14-1|fr|Etat instr 14-1|de|Feldg. Stat.14-1|kt|fwi-rudodebaisu sute-tasu14-1"},
    {u"device_specific_status_15", 32, "Fld dev stat15-6|fr|Etat instr 15-6|de|Feldg. Stat.15-6|kt|fwi-rudodebaisu sute-tasu15-6"},
    {u"device_specific_status_19", 128, "Fld dev stat19-8|fr|Etat instr 19-8|de|Feldg. Stat.19-8|kt|fwi-rudodebaisu sute-tasu19-8"},
    {u"device_specific_status_22", label, "Status group 22|fr|Groupe ?tats 22|de|Zustandsgruppe 22|kt|sute-tasu guru-pu22"},
    {u"device_specific_status_24", 64, "Fld dev stat24-7|fr|Etat instr 24-7|de|Feldg. Stat.24-7|kt|fwi-rudodebaisu sute-tasu24-7"},
    {u"xmtr_specific_status_5", label, "Status group 6|fr|Groupe ?tats 6|de|Zustandsgruppe 6|kt|sute-tasu guru-pu6"},
    {u"xmtr_specific_status_0", label, "Status group 1|fr|Groupe ?tats 1|de|Zustandsgruppe 1|kt|sute-tasu guru-pu1"},
    {u"xmtr_specific_status_0", help, "Field Device Specific Status Byte 1- Data that has Field Device status information relating to: " "failures / warnings / status of process's.|fr|Octet d'?tat d'instrument 1- Octet contenant des " "informations d'?tat relatives ? des d?faillances / des avertissements / des " "proc?d?s.|de|Feldger?tspezifischer Zustand Byte 1- Daten ?ber feldger?tespezifische " "Informationen wie: Ausfall / Warnungen / Proze?zustand.|kt|fwi-rudodebaisu supesifwiltuku " "sute-tasu baito 1 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu " "zyouhouno de-tadesu."},
    {u"xmtr_specific_status_0", 1, "Fld dev stat1-1|fr|Etat instr 1-1|de|Feldg. Stat.1-1|kt|fwi-rudodebaisu sute-tasu1-1"},
    {u"xmtr_specific_status_0", 128, "Fld dev stat1-8|fr|Etat instr 1-8|de|Feldg. Stat.1-8|kt|fwi-rudodebaisu sute-tasu1-8"},
    {u"device_status_bits", help, "Field Device Specific Status Byte 1- Data that has Field Device status information relating to: " "failures / warnings / status of process's.|fr|Octet d'?tat d'instrument 1- Octet contenant des " "informations d'?tat relatives ? des d?faillances / des avertissements / des " "proc?d?s.|de|Feldger?tspezifischer Zustand Byte 1- Daten ?ber feldger?tespezifische " "Informationen wie: Ausfall / Warnungen / Proze?zustand.|kt|fwi-rudodebaisu supesifwiltuku " "sute-tasu baito 1 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu " "zyouhouno de-tadesu."},
        // clang-format on
    };
    auto session = make_session();
    for (const auto& q : quoted_texts) {
        SCOPED_TRACE(to_utf8(q.variable) + " " + std::to_string(q.where));
        ASSERT_EQ(compute_variable(*session, q.variable), S_OK);
        const auto& var = registered_object<standin::VarAttrs>(*session, q.variable);
        if (q.where == label || q.where == help) {
            const auto& text = q.where == label ? var.label : var.help;
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(to_utf8(*text), q.text);
            continue;
        }
        const auto& bits = var.type->bits;
        auto bit = std::find_if(bits.begin(), bits.end(), [&](const auto& b) { return b.first == q.where; });
        ASSERT_NE(bit, bits.end());
        EXPECT_EQ(to_utf8(*bit->second->description), q.text);
    }
}

// A failure at any host operation of a transmitter-specific byte ends its build with
// that code; what the calls before it put stays (the help before the label, the
// handling before the class), and the bit under construction is not added.
TEST(DeviceSpecificStatus, AFailureAtAnyOperationEndsTheBuild)
{
    EXPECT_GT(sweep_variable_failures(u"xmtr_specific_status_0"), 0);
}

}  // namespace
}  // namespace zeb::testing
