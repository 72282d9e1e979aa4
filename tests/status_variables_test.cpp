// The status variables: the reply status bytes with their status classes and
// output-class records, and the extended, standardized and analog-channel status bytes,
// whose bit texts are copied from their code tables at every build.
#include "standin/variables.h"
#include "tests/support.h"
#include "tests/variable_calls.h"

namespace zeb::testing {
namespace {

// --- texts as the device description gives them ---

// clang-format off
const std::string response_code_help =
    "Command Specific Response Code- Data that is returned in the Field Device response, that indicates "
    "the relative success of the Command sent in the Host request. This information may relate to the "
    "Data of the Host request or to the command itself.|fr|Code de r?ponse propre ? la commande- "
    "Information contenue dans la r?ponse de l'instrument indiquant le succ?s relatif de la commande "
    "contenue dans la requ?te de l'h?te. Cette information peut se rapporter aux donn?es de la requ?te "
    "de l'h?te ou ? la commande elle-m?me.|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort "
    "des Feldger?tes enthalten sind. Dies zeigt den Erfolg der vom Abfragemedium gestellten Anforderung. "
    "Die Daten k?nnen sich auf die Anforderung beziehen, oder auf den Befehl selbst.";

// Help and label texts hold language sections marked "|fr|", "|de|" and "|kt|". The expected calls
// quote each text whole, so a single changed character in the device description fails the test.
const std::string comm_status_help =
    "Communications Error Summary- The Field Device has detected the following error condition while "
    "attempting to receive the Host request. Therefore the Command was not accepted, and the Host "
    "request caused no change to occur in the Field Device.|fr|Compte rendu d'erreur de communication- "
    "L'instrument a d?tect? l'erreur suivante en tentant de recevoir la requ?te de l'h?te. La commande "
    "n'a donc pas ?t? prise en compte et la requ?te de l'h?te n'a eu aucun effet sur "
    "l'instrument.|de|Summe Kommunikationsfehler- Das Feldger?t hat die folgenden Fehlerzust?nde "
    "festgestellt w?hrend des Versuchs die Anforderungen vom Abfragemedium zu empfangen. Deshalb wurden "
    "die Befehle nicht durchgef?hrt und die Daten im Feldger?t blieben unver?ndert.|kt|tuusinn era- "
    "naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna zyoutainotoki era-ninarimasu. "
    "komanndowo uketorenaitoki, hosutono youkyuunitasi fwi-rudodebaisuga hennkoudekinairibaaai.";

// This is the help for device_status. Only that variable's expected calls use it.
const std::string device_status_help =
    "Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field "
    "Device relating to: its hardware / the validity of a variable / its operating status / an internal "
    "process.|fr|Etat d'instrument- Donn?es indiquant que l'instrument a d?tect?, ? son niveau, une ou "
    "plusieurs conditions relatives ? son module ?lectronique / ? la validit? d'une variable / ? son "
    "?tat de fonctionnement / ? un processus interne.|de|Status Feldger?t- Daten die anzeigen, da? das "
    "Feldger?t Zustandsver?nderungen festgestellt hat in Verbindung mit: seinen Bauteilen /die "
    "Zul?ssigkeit von Variablen /seiner Arbeitsweise /ein interner Proze?.|kt|fwi-rudodebaisu sute-tasu "
    "- fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / opere-thinngu sute-tasu / naibusyorinitaisite "
    "kennsyutusareta konndhisyonnwo hyouzisimasu.";

// This label and the help below are passed to analog_channel_calls for analog_channel_saturated1.
// The fixed pair further down serves analog_channel_fixed1.
const std::string saturated_label =
    "AO saturated|fr|Sortie ana satur?e|de|Analogausg.ges?tt|kt|.b.AO.e.ha hurikireteimasu";

const std::string saturated_help =
    "Field Device Specific Dynamic Variable Analog Output Saturated- Data that indicates which of the "
    "Analog Outputs are, or are not, saturated. The analog and digital Analog Outputs for the Dynamic "
    "Variable are beyond their limits and no longer represent the true applied process.|fr|Sortie "
    "analogique de variable dynamique d'instrument satur?e- Information indiquant les sorties "
    "analogiques qui sont satur?es ou non. Les sorties analogiques correspondant ? la variable dynamique "
    "sont hors limites et ne correspondent plus ? la r?alit? du proc?d?.|de|Feldger?tespezifische "
    "dynamische Variable Analogausgang ges?ttigt- Daten, die anzeigen welcher analoge Ausgange "
    "ges?ttigt, oder nicht ges?ttigt ist. Die analogen und digitalen Analogausg?nge liegen au?erhalb der "
    "Grenzen und zeigen nicht den wahren Proze?zustand an.";

// This is the label for analog_channel_fixed1. It follows the same section layout as the saturated
// label.
const std::string fixed_label =
    "AO fixed|fr|Sortie ana const|de|An.ausg.Festwert|kt|.b.AO.e.ha koteisareteimasu";

const std::string fixed_help =
    "Field Device Specific Dynamic Variable Analog Output Fixed- Data that indicates which of the Analog "
    "Outputs are, or are not, Fixed. The analog and digital Analog Outputs for the Dynamic Variable are "
    "held at a constant value (depending on the Mode of the Field Device). They will not respond to the "
    "applied process.|fr|Sortie analogique de variable dynamique d'instrument constante- Information "
    "indiquant les sorties analogiques qui sont constantes ou non. Les sorties analogiques correspondant "
    "? la variable dynamique sont maintenues ? une valeur constante (selon le mode de fonctionnement de "
    "l'instrument). Elles ne r?agiront pas ? l'?volution du proc?d?.|de|Feldger?tespezifische dynamische "
    "Variable auf Festwert- Daten, d. anzeigen welche an. Ausg?nge a. Festwert, bzw. nicht a. Festwert "
    "eingest. sind. Die an. und dig. an. Ausg?nge f. die dyn. Variablen werden auf festem Wert gehalten "
    "(nach Betriebsart des Feldg.). Es erfolgt keine Signal?nderg bei einer Proze??nderg.";

// These texts pair by index with comm_masks in cases(), so entry 0 belongs to mask 0x02 and entry
// 4 to mask 0x40. Reordering either array gives the wrong text to a bit.
const std::string comm_status_texts[] = {
    "Buffer overflow|fr|D?bordement tampon|de|Puffer?berlauf|kt|baltufwa- o-ba-huro-",
    "Longitudinal parity error|fr|Erreur parit? longitudinale|de|L?ngsparit?tsfehler",
    "Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-",
    "Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-",
    "Vertical parity error|fr|Erreur parit? verticale|de|Vertikalparit?tsfehl",
};

// Entry i is the own text of bit 1 << i of device_status, from 0x01 through 0x80. The order must
// follow the bits.
const std::string device_status_texts[] = {
    "Process applied to the primary variable is outside the operating limits of the field device|fr|Variable primaire hors limites|de|Proze? der Hauptvariablen ist au?erhalb des Arbeitsbereiches des Feldger?ts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
    "Process applied to the non-primary variable is outside the operating limits of the field device|fr|Variable non primaire hors lim.|de|Proze? der Nebenvariablen ist au?erhalb des Arbeitsbereiches des Feldger?ts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
    "Analog output 1 and its digital representation are outside the operating range limits, and not responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert sind au?erhalb Me?bereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn",
    "Analog output 1 and its digital representation are in fixed mode, and not responsive to input changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
    "Field device has more status available|fr|Il y a d'autres infos d'?tat|de|Feldger?t hat mehr Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
    "A reset or self test of the field device has occurred, or power has been removed and reapplied|fr|D?marrage initial|de|Feldger?t Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai",
    "A modification has been made to the configuration of the field device|fr|La configuration a chang?|de|Feldger?t Konfiguration wurde ver?ndert",
    "Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement instr.|de|Fehlfunktion Feldger?t: Ger?tefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn",
};

// clang-format on

Calls label_and_help(const std::string& label, const std::string& help)
{
    // The label is always put before the help. A variable whose expected calls start with put_Help
    // alone, such as comm_status, is built without this helper.
    return {"IVarAttrs.put_Label(" + quoted(label) + ")", "IVarAttrs.put_Help(" + quoted(help) + ")"};
}

// The extended status, in both of its items: label, help, class, handling, three bits.
Calls extended_status_calls()
{
    // This is the code table that each bit's text is copied from. copied_text pairs the table with
    // the mask of the entry that supplies the text.
    const std::string table = "extended_device_status_codes";
    // Both extended status items expect exactly these calls. Only masks 1, 2 and 4 become bits. In
    // every case of this file, the second argument of bit_head equals the largest mask listed
    // after it, here 4.
    return label_and_help("Ext dev status",
                          "Extended Field Device Status- This provides additional Device Status information") +
           class_group({7, 9, 10}) + handling_group({1}) + bit_head(1, 4) +
           bit_calls(1, copied_text(table, 1, "Maintenance required"), status_calls({0})) +
           bit_calls(2, copied_text(table, 2, "Device variable alert"), status_calls({1})) +
           bit_calls(4, copied_text(table, 4, "Critical Power Failure"), status_calls({0}));
}

// An analog-channel byte: four bits, each with one analog-output record of the given flags.
Calls analog_channel_calls(const std::string& label, const std::string& help, const std::string& table,
                           const std::string& state, const char* flag0, const char* flag1)
{
    // The class group {8, 9, 10} here differs from the {7, 9, 10} of the other status bytes.
    Calls calls = label_and_help(label, help) + class_group({8, 9, 10}) + handling_group({1}) + bit_head(1, 8);
    const char* const channels[] = {"Secondary", "Tertiary", "Quaternary", "Quinary"};
    // The mask doubles from 1 to 8 while i counts from 0 to 3 and picks the channel name. For
    // example, with mask 4 and i = 2 the text is "Quaternary Analog Channel Saturated", copied
    // from the table entry for 4. Each bit carries one output record with the flags in the order
    // given.
    for (long mask = 1, i = 0; mask <= 8; mask *= 2, ++i) {
        const std::string text = std::string(channels[i]) + " Analog Channel " + state;
        calls = calls + bit_calls(mask, copied_text(table, mask, text), output_calls(2, flag0, flag1));
    }
    return calls;
}

// A variable's name and the full list of host calls its build must log, in order.
struct Case {
    const char16_t* name;
    Calls expected;
};

// The cases differ in their order of groups. response_code and comm_status put help without a
// label. device_status puts handling before class, while the standardized and extended bytes put
// class before handling.
std::vector<Case> cases()
{
    // comm_status has no label call. Its log starts with put_Help, then the class group {7, 9,
    // 10}, then the bit head.
    Calls comm_status =
        Calls{"IVarAttrs.put_Help(" + quoted(comm_status_help) + ")"} + class_group({7, 9, 10}) + bit_head(1, 64);
    // Only these five masks become bits. Masks 0x01 and 0x04 get no entry, so comm_status_texts[i]
    // belongs to comm_masks[i].
    const long comm_masks[] = {0x02, 0x08, 0x10, 0x20, 0x40};
    // Each comm bit carries its own text rather than one copied from a table, and the same status
    // classes {0, 9}.
    for (std::size_t i = 0; i < 5; ++i) {
        comm_status = comm_status + bit_calls(comm_masks[i], own_text(comm_status_texts[i]), status_calls({0, 9}));
    }
    // Bits 0x01 to 0x08 carry output records, with first argument 0 for the first two and 2 for
    // the next two. Bit 0x08 has its flags reversed to "True", "False". Bits 0x10 to 0x80 carry
    // status classes instead.
    const Calls device_status = label_and_help("Device status|de|Ger\xd0\xb4testatus", device_status_help) +
                                handling_group({1}) + class_group({7, 9, 10}) + bit_head(1, 128) +
                                bit_calls(0x01, own_text(device_status_texts[0]), output_calls(0, "False", "True")) +
                                bit_calls(0x02, own_text(device_status_texts[1]), output_calls(0, "False", "True")) +
                                bit_calls(0x04, own_text(device_status_texts[2]), output_calls(2, "False", "True")) +
                                bit_calls(0x08, own_text(device_status_texts[3]), output_calls(2, "True", "False")) +
                                bit_calls(0x10, own_text(device_status_texts[4]), status_calls({13})) +
                                bit_calls(0x20, own_text(device_status_texts[5]), status_calls({5})) +
                                bit_calls(0x40, own_text(device_status_texts[6]), status_calls({5, 15})) +
                                bit_calls(0x80, own_text(device_status_texts[7]), status_calls({13}));
    // These are the two code tables that standardized_status_0 and standardized_status_3 copy
    // their bit texts from.
    const std::string s0 = "standardized_status_0_codes";
    const std::string s3 = "standardized_status_3_codes";
    // All four standardized bytes share this head: class {7, 9, 10} before handling {1}.
    const Calls standardized_head = class_group({7, 9, 10}) + handling_group({1});
    // Both extended status items expect the same calls. standardized_status_1 has only one bit,
    // and its copied text includes language sections.
    return {
        {u"response_code", Calls{"IVarAttrs.put_Help(" + quoted(response_code_help) + ")"} + class_group({12, 10}) +
                               enumeration_head(1, 0) + own_entry(0, "Success|fr|Succ?s|de|Erfolg|kt|seikou", "")},
        {u"comm_status", comm_status},
        {u"device_status", device_status},
        {u"extended_fld_device_status", extended_status_calls()},
        {u"extended_fld_device_status_H7", extended_status_calls()},
        {u"standardized_status_0",
         label_and_help("Device Diagnostic Status 0", "") + standardized_head + bit_head(1, 64) +
             bit_calls(1, copied_text(s0, 1, "Simulation active"), status_calls({3})) +
             bit_calls(2, copied_text(s0, 2, "Non-Volatile memory failure"), status_calls({0})) +
             bit_calls(4, copied_text(s0, 4, "Volatile memory error"), status_calls({0})) +
             bit_calls(8, copied_text(s0, 8, "Watchdog reset executed"), status_calls({0, 1})) +
             bit_calls(16, copied_text(s0, 16, "Voltage conditions out of range"), status_calls({0})) +
             bit_calls(32, copied_text(s0, 32, "Environmental conditions out of range"), status_calls({5})) +
             bit_calls(64, copied_text(s0, 64, "Electronic failure"), status_calls({0}))},
        {u"standardized_status_1",
         label_and_help("Device Diagnostic Status 1", "") + standardized_head + bit_head(1, 1) +
             bit_calls(1, copied_text("standardized_status_1_codes", 1, "Reserved|fr|r?serv?|de|reserviert"),
                       status_calls({5}))},
        {u"standardized_status_2",
         label_and_help("I/O and Subdevice Status", "") + standardized_head + bit_head(1, 2) +
             bit_calls(1, copied_text("standardized_status_2_codes", 1, "Subdevice list changed"), status_calls({2})) +
             bit_calls(2, copied_text("standardized_status_2_codes", 2, "Duplicate master detected"),
                       status_calls({5}))},
        {u"standardized_status_3",
         label_and_help("WirelessHART Status", "") + standardized_head + bit_head(1, 8) +
             bit_calls(1, copied_text(s3, 1, "Capacity Denied"), status_calls({4})) +
             bit_calls(4, copied_text(s3, 4, "Bandwidth allocation pending"), status_calls({5})) +
             bit_calls(8, copied_text(s3, 8, "Block transfer pending"), status_calls({5}))},
        {u"analog_channel_saturated1",
         analog_channel_calls(saturated_label, saturated_help, "analog_channel_saturated_codes", "Saturated", "False",
                              "True")},
        {u"analog_channel_fixed1",
         analog_channel_calls(fixed_label, fixed_help, "analog_channel_fixed_codes", "Fixed", "True", "False")},
    };
}

// Each variable, asked for by name, makes the calls of its own text in its own order of
// groups; ComputeVarType makes the same calls.
TEST(StatusVariables, EachMakesTheCallsOfItsTextInItsOrderOfGroups)
{
    // Every variable is built twice, once through ComputeVarAttrs and once through ComputeVarType,
    // and both builds must log the same calls.
    for (const Case& c : cases()) {
        SCOPED_TRACE(to_utf8(c.name));
        for (auto op : {&IDDDataModel::ComputeVarAttrs, &IDDDataModel::ComputeVarType}) {
            // Each build gets a new session, so the two builds share no host state.
            auto session = make_session();
            // Clearing the log drops the calls that making the session logged, so only this
            // variable's build is compared.
            session->host.clear_log();
            // The snapshot is taken before the build, so EXPECT_NO_LEAKS can check that every
            // reference the build took was given back.
            const auto before = session->host.snapshot();
            EXPECT_EQ(compute_variable(*session, c.name, op), S_OK);
            EXPECT_EQ(session->host.log_texts(), c.expected);
            EXPECT_NO_LEAKS(session->host, before);
        }
    }
}

// A bit takes the text its table's entry holds when the bit is built, whatever it is,
// and never the entry's help.
TEST(StatusVariables, ACopiedBitTakesWhatTheTableHoldsAtTheBuild)
{
    // The code table is built first and then edited. The status variable built afterwards shows
    // where its bit texts come from.
    auto session = make_session();
    ASSERT_EQ(compute_variable(*session, u"standardized_status_3_codes"), S_OK);
    auto& table = registered_object<standin::VarAttrs>(*session, u"standardized_status_3_codes");
    // The table is flagged as built so that the edit below is what the status variable copies
    // from.
    table.built = true;  // the host keeps the table as it now holds it
    // Entry 1 must have mask 4 so that the edited entry is the second bit, bits[1], of
    // standardized_status_3.
    ASSERT_EQ(table.type->entries.at(1).first, 4);
    table.type->entries.at(1).second->description = u"Another text";

    ASSERT_EQ(compute_variable(*session, u"standardized_status_3"), S_OK);
    const auto& bits = registered_object<standin::VarAttrs>(*session, u"standardized_status_3").type->bits;
    ASSERT_EQ(bits.size(), 3u);
    EXPECT_EQ(*bits[0].second->description, u"Capacity Denied");
    // The copied bit's help stays empty, which shows that only the entry's description is copied.
    EXPECT_EQ(*bits[0].second->help, u"");
    // Only the edited bit shows the new text. The bits for masks 1 and 8 keep their table texts.
    EXPECT_EQ(*bits[1].second->description, u"Another text");
    EXPECT_EQ(*bits[2].second->description, u"Block transfer pending");
}

// A failure at any host operation of device_status ends its build with that code; what
// was put before stays, the bit under construction is not added.
TEST(StatusVariables, AFailureAtAnyOperationOfDeviceStatusEndsItsBuild)
{
    // The sweep returns how many operations it exercised. A count above zero makes sure the build
    // of device_status was actually failed at some operation, and not just passed over.
    EXPECT_GT(sweep_variable_failures(u"device_status"), 0);
}

}  // namespace
}  // namespace zeb::testing
