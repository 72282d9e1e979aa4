// The attributes of all 17 methods: the label, and the help only where the device
// description gives one, exactly as the host shows them.
#include "standin/methods.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

// Sends one ComputeMethodAttrs request for the named method, passing the host's current object in
// obj.
Reply<IMethodAttrs> request_of(Session& session, const char16_t* method, com_ptr<IMethodAttrs>& obj)
{
    return request(session, &IDDDataModel::ComputeMethodAttrs, bstr(method).get(), obj);
}

// One expected row: a method's name, the label it must put, and its help. A null help means
// put_Help must not be called and the earlier help must stay.
struct Texts {
    const char16_t* method;
    const char16_t* label;
    const char16_t* help;  // nullptr: the method has none
};

// clang-format off
// dac_trim and transmitter_dac_trim carry the same help.
const char16_t* const digital_to_analog_trim =
    u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external "
    u"reference at the operating endpoints of the Analog Output.|fr|Ajustage de sortie analogique- Permet "
    u"l'?talonnage d'une sortie analogique s?lectionn?e par rapport ? une r?f?rence externe aux limites "
    u"de la plage de fonctionnement de la sortie analogique.|de|Digital zu Analog Abgleich- erm?glicht "
    u"die Einstellung eines gew?hlten Analogausgangs mit einem Referenznormal an den Endpunkten des "
    u"analogen Ausgangs.|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu "
    u"enndopoinntonitaisuru anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu.";

// All 17 methods. Nine carry help and eight do not, and return_to_normal and exit_method expect
// the same label.
const Texts methods[] = {
    {u"applied_rerange",
     u"Apply values|fr|Appliquer valeurs|de|Werte beaufschl.|kt|zitu nyuuryoku",
     u"Applied values- Perform a device rerange by applying the desired Upper Range Value and Lower Range "
     u"Values to the device input.|fr|Valeurs appliqu?es- Red?finit l'?chelle de l'instrument en "
     u"appliquant ? l'entr?e de l'instrument les valeurs correspondant aux valeurs haute et basse de "
     u"l'?chelle.|de|Angelegte Werte- Ausf?hrung einer Neueinstellung durch Anlegen der ben?tigten Werte "
     u"f?r den Me?anfng und das Me?ende auf den Proze?eingang des Ger?tes.|kt|zitu nyuuryoku - debaisuno "
     u"rennzihennkouwo .b.Upper .e.rennzitito .b.Lower .e.rennzitino ziltusainonyuuryokude okonaimasu."},
    {u"loop_test",
     u"Loop test|fr|Test boucle|de|Me?kreistest|kt|ru-putesuto",
     u"Loop test- Allows the User to manually manipulate the Analog Output to a selected constant output "
     u"value.|fr|Test de boucle- Permet ? l'utilisateur de donner manuellement ? la sortie analogique une "
     u"valeur constante.|de|Me?kreistest- erm?glicht es, den Analogausgang auf einen gew?nschten festen "
     u"Wert einzustellen.|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide "
     u"koteisyuturyokusimasu"},
    {u"dac_trim",
     u"D/A trim|fr|Ajustage CNA|de|D/A Abgleich|kt|.b.D/A .e.torimu",
     digital_to_analog_trim},
    {u"scaled_dac_trim",
     u"Scaled D/A trim|fr|Ajustage CNA|de|Skal.D/A Abgleich|kt|suke-rinngu .b.D/A .e.torimu",
     u"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external "
     u"reference at the operating endpoints of the Analog Output.|fr|Ajustage d'?chelle analogique- Permet "
     u"l'?talonnage de la sortie analogique s?lectionn?e par rapport ? une r?f?rence externe aux limites "
     u"de la plage de fonctionnement de la sortie analogique.|de|Skalierter Digital zu Analog Abgleich- "
     u"erm?glichgt die Einstellung des Analogausgangs mit einem Referenznormal an den Endpunkten des "
     u"analogen Ausgangs.|kt|suke-rinngu .b.D/A .e.torimu - opere-thinngu enndopoinntonitaisuru "
     u"senntakusita anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu."},
    {u"leave_fixed_current_mode",
     u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo "
     u"owarimasu",
     u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant "
     u"value, and returns the output to a mode where the output the tracks the input.|fr|Sortie du mode "
     u"courant constant- Fait sortir la sortie analogique s?lectionn?e du mode courant constant pour la "
     u"ramener dans un mode o? elle suit les variations du signal d'entr?e.|de|Fest-Stromausgang beenden- "
     u"Der analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die R?ckkehr "
     u"zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt."},
    {u"return_to_normal",
     u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch R?ckk. zu normal|kt|no-marumo-doni "
     u"modosimasu",
     nullptr},
    {u"warning_message",
     u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu",
     nullptr},
    {u"transmitter_dac_trim",
     u"Analog output trim",
     digital_to_analog_trim},
    {u"device_variable_trim",
     u"Device variable trim",
     u"Device Variable Trim- Allows for the calibration measurement of a device variable to be adjusted "
     u"linearly. The trim point that is sent to the device must represent the presently applied process "
     u"variable value."},
    {u"device_variable_trim_reset",
     u"Device variable trim reset",
     u"Device Variable Trim Reset- Allows for the device variable to be set to its default factory trim."},
    {u"zero_trim",
     u"Zero trim|fr|Ajustage z?ro|de|Abgleich Me?anf.|kt|zerotorimu",
     u"Zero trim- Make the sensor input the new zero input reference.|fr|Ajustage de z?ro- Fait de "
     u"l'information du capteur la nouvelle r?f?rence d'entr?e nulle.|de|Me?anfangs-Abgleich- der "
     u"Sensoreingang wird zum neuen Eingangs-Ref.wert.|kt|zerotorimu - sennsa-ni kizyunnzerowo "
     u"nyuuryokusite hoseisimasu."},
    {u"trim_warning",
     u"Trim warning",
     nullptr},
    {u"enter_progarmming_mode_method",
     u"Enter programming mode",
     nullptr},
    {u"exit_progarmming_mode_method",
     u"Exit programming mode",
     nullptr},
    {u"exit_method",
     u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch R?ckk. zu normal|kt|no-marumo-doni "
     u"modosimasu",
     nullptr},
    {u"cmd_130",
     u"Write P00",
     nullptr},
    {u"Self_Test_Method",
     u"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto",
     nullptr},
};
// clang-format on

TEST(MethodAttrs, EachMethodPutsItsLabelAndOnlyTheHelpItHas)
{
    auto session = make_session();
    for (const auto& m : methods) {
        SCOPED_TRACE(to_utf8(m.method));
        auto& attrs = registered_object<standin::MethodAttrs>(*session, m.method);
        // Seeding a help text before the requests lets the test tell "help left alone" apart from
        // "help cleared" for methods without help.
        attrs.help = u"help the host held before";
        auto obj = registered<IMethodAttrs>(*session, m.method);
        // Saved so both replies, and obj itself, can be checked to still be the host's own object
        // rather than a new one.
        IMethodAttrs* const passed = obj.get();
        session->host.clear_log();
        const auto before = session->host.snapshot();
        // The second request must log the same calls again; nothing is skipped because the
        // attributes were already put.
        for (int request = 0; request < 2; ++request) {
            auto reply = request_of(*session, m.method, obj);
            EXPECT_EQ(reply.hr, S_OK);
            EXPECT_EQ(reply.result.get(), passed);
            EXPECT_EQ(obj.get(), passed);
        }
        // quote_text renders the text the way the host logs it, so the expected calls compare
        // character for character.
        std::vector<std::string> once = {"IMethodAttrs.put_Label(" + standin::quote_text(m.label) + ")"};
        if (m.help != nullptr) {
            once.push_back("IMethodAttrs.put_Help(" + standin::quote_text(m.help) + ")");
        }
        std::vector<std::string> twice = once;
        // The expected log is the single-request calls listed twice, in the same order.
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_EQ(session->host.log_texts(), twice);
        EXPECT_EQ(attrs.label, std::u16string(m.label));
        // A method with help must end with its own help; any other method must keep the seeded
        // text.
        EXPECT_EQ(attrs.help, std::u16string(m.help != nullptr ? m.help : u"help the host held before"));
        EXPECT_NO_LEAKS(session->host, before);
    }
}

TEST(MethodAttrs, AFailedHelpLeavesTheLabelPut)
{
    // Each operation of the request is failed in turn, with the object renewed between runs.
    const int operations = sweep_failures({
        .prepare = [](Session& s) { EXPECT_EQ(s.init(&IDDDataModel::InitMethods), S_OK); },
        .run =
            [](Session& s) {
                auto obj = registered<IMethodAttrs>(s, u"zero_trim");
                auto reply = request(s, &IDDDataModel::ComputeMethodAttrs, bstr(u"zero_trim").get(), obj);
                // A request that fails must hand back no object, and one that succeeds must hand
                // one back.
                EXPECT_EQ(static_cast<bool>(reply.result), SUCCEEDED(reply.hr));  // no object with a failure
                return reply.hr;
            },
        .after =
            [](Session& s, int failed_at) {
                const auto& attrs = registered_object<standin::MethodAttrs>(s, u"zero_trim");
                // The label stays only when the second operation, put_Help, is the one failed;
                // failing the first leaves no label.
                EXPECT_EQ(attrs.label.has_value(), failed_at == 2);
                EXPECT_FALSE(attrs.help.has_value());
            },
        .renew = [](Session& s) { renew_item(s, u"zero_trim", ItemKind::METHOD); },
    });
    // zero_trim has help, so the request makes exactly two host operations: put_Label, then
    // put_Help.
    EXPECT_EQ(operations, 2);
}

}  // namespace
}  // namespace zeb::testing
