// The label and, where the device description gives one, the help of every method,
// in DD order; texts exactly as the host shows them.
#pragma once

#include "recipes/method_attrs.h"

namespace zeb::dd {

// clang-format off
namespace method_text {
// Texts two methods share.
inline constexpr std::u16string_view aborting_return_to_normal =
    u"Aborting return to normal"
    u"|fr|Abandon retour norm"
    u"|de|Abbruch R?ckk. zu normal"
    u"|kt|no-marumo-doni modosimasu";
// One help text serves both dac_trim and transmitter_dac_trim, so an edit here changes the help of
// both methods. Like the other multilingual texts, it is a default text followed by "|fr|", "|de|"
// and "|kt|" segments.
inline constexpr std::u16string_view digital_to_analog_trim_help =
    u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at the operating endpoints of the Analog Output."
    u"|fr|Ajustage de sortie analogique- Permet l'?talonnage d'une sortie analogique s?lectionn?e par rapport ? une r?f?rence externe aux limites de la plage de fonctionnement de la sortie analogique."
    u"|de|Digital zu Analog Abgleich- erm?glicht die Einstellung eines gew?hlten Analogausgangs mit einem Referenznormal an den Endpunkten des analogen Ausgangs."
    u"|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu.";


}  // namespace method_text

// The label comes first and the help second. An entry written with a single string has a label and
// no help, as with return_to_normal below.
inline constexpr MethodTexts MethodAttrs_applied_rerange = {
    u"Apply values"
    u"|fr|Appliquer valeurs"
    u"|de|Werte beaufschl."
    u"|kt|zitu nyuuryoku",
    u"Applied values- Perform a device rerange by applying the desired Upper Range Value and Lower Range Values to the device input."
    u"|fr|Valeurs appliqu?es- Red?finit l'?chelle de l'instrument en appliquant ? l'entr?e de l'instrument les valeurs correspondant aux valeurs haute et basse de l'?chelle."
    u"|de|Angelegte Werte- Ausf?hrung einer Neueinstellung durch Anlegen der ben?tigten Werte f?r den Me?anfng und das Me?ende auf den Proze?eingang des Ger?tes."
    u"|kt|zitu nyuuryoku - debaisuno rennzihennkouwo .b.Upper .e.rennzitito .b.Lower .e.rennzitino ziltusainonyuuryokude okonaimasu.",
};
// The loop test's body replaces return_to_normal with leave_fixed_current_mode on the abort list
// once command 40 first answers 0.
inline constexpr MethodTexts MethodAttrs_loop_test = {
    u"Loop test"
    u"|fr|Test boucle"
    u"|de|Me?kreistest"
    u"|kt|ru-putesuto",
    u"Loop test- Allows the User to manually manipulate the Analog Output to a selected constant output value."
    u"|fr|Test de boucle- Permet ? l'utilisateur de donner manuellement ? la sortie analogique une valeur constante."
    u"|de|Me?kreistest- erm?glicht es, den Analogausgang auf einen gew?nschten festen Wert einzustellen."
    u"|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu",
};
// It shares its help with transmitter_dac_trim through method_text::digital_to_analog_trim_help,
// so only the labels differ.
inline constexpr MethodTexts MethodAttrs_dac_trim = {
    u"D/A trim"
    u"|fr|Ajustage CNA"
    u"|de|D/A Abgleich"
    u"|kt|.b.D/A .e.torimu",
    method_text::digital_to_analog_trim_help,
};
// This method has a label and help of its own, each with all four language segments.
inline constexpr MethodTexts MethodAttrs_scaled_dac_trim = {
    u"Scaled D/A trim"
    u"|fr|Ajustage CNA"
    u"|de|Skal.D/A Abgleich"
    u"|kt|suke-rinngu .b.D/A .e.torimu",
    u"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external reference at the operating endpoints of the Analog Output."
    u"|fr|Ajustage d'?chelle analogique- Permet l'?talonnage de la sortie analogique s?lectionn?e par rapport ? une r?f?rence externe aux limites de la plage de fonctionnement de la sortie analogique."
    u"|de|Skalierter Digital zu Analog Abgleich- erm?glichgt die Einstellung des Analogausgangs mit einem Referenznormal an den Endpunkten des analogen Ausgangs."
    u"|kt|suke-rinngu .b.D/A .e.torimu - opere-thinngu enndopoinntonitaisuru senntakusita anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu.",
};
// The loop test adds this method as an abort method, so its label can appear while another method
// is aborting.
inline constexpr MethodTexts MethodAttrs_leave_fixed_current_mode = {
    u"Leaving fixed crnt mode"
    u"|fr|Stie mde courant cst"
    u"|de|Ende Fest-Stromausgang"
    u"|kt|kotei dennryuumo-dowo owarimasu",
    u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, and returns the output to a mode where the output the tracks the input."
    u"|fr|Sortie du mode courant constant- Fait sortir la sortie analogique s?lectionn?e du mode courant constant pour la ramener dans un mode o? elle suit les variations du signal d'entr?e."
    u"|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die R?ckkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt.",
};
// This entry is a label only, with the same text as exit_method. warn_and_add_return_to_normal
// puts it on the abort list, so it can run when the trims, the loop test or the trim reset abort.
inline constexpr MethodTexts MethodAttrs_return_to_normal = {
    method_text::aborting_return_to_normal,
};
// This is a label only. Its body shows the longest notice, which needs a text local of 126 with
// slen1 set to 125.
inline constexpr MethodTexts MethodAttrs_warning_message = {
    u"Set loop to manual"
    u"|fr|Mettre bcle en man"
    u"|de|Kreis a.Hand nehm."
    u"|kt|ru-puwo manyuarunisimasu",
};
// The label is English only, but the shared help keeps all four language segments.
inline constexpr MethodTexts MethodAttrs_transmitter_dac_trim = {
    u"Analog output trim",
    method_text::digital_to_analog_trim_help,
};
// The help's rule that the trim point is the applied value matches the body, which stores the
// meter reading in DIGITAL_VALUE before it sends command 82.
inline constexpr MethodTexts MethodAttrs_device_variable_trim = {
    u"Device variable trim",
    u"Device Variable Trim- Allows for the calibration measurement of a device variable to be adjusted linearly. The trim point that is sent to the device must represent the presently applied process variable value.",
};
// The body sends command 83 only after the user answers Yes to resetting the current trim points.
inline constexpr MethodTexts MethodAttrs_device_variable_trim_reset = {
    u"Device variable trim reset",
    u"Device Variable Trim Reset- Allows for the device variable to be set to its default factory trim.",
};
// Both the label and the help carry all four language segments.
inline constexpr MethodTexts MethodAttrs_zero_trim = {
    u"Zero trim"
    u"|fr|Ajustage z?ro"
    u"|de|Abgleich Me?anf."
    u"|kt|zerotorimu",
    u"Zero trim- Make the sensor input the new zero input reference."
    u"|fr|Ajustage de z?ro- Fait de l'information du capteur la nouvelle r?f?rence d'entr?e nulle."
    u"|de|Me?anfangs-Abgleich- der Sensoreingang wird zum neuen Eingangs-Ref.wert."
    u"|kt|zerotorimu - sennsa-ni kizyunnzerowo nyuuryokusite hoseisimasu.",
};
// This is a label only. device_variable_trim puts trim_warning on the abort list after the lower
// point of a two-point trim and takes it off again after the upper point.
inline constexpr MethodTexts MethodAttrs_trim_warning = {
    u"Trim warning",
};
// This is a label only. The body adds exit_method as an abort method and sends command 130 with
// transaction 0.
inline constexpr MethodTexts MethodAttrs_enter_progarmming_mode_method = {
    u"Enter programming mode",
};
// The body does the same as the entering method but sends command 130 with transaction 1.
inline constexpr MethodTexts MethodAttrs_exit_progarmming_mode_method = {
    u"Exit programming mode",
};
// It shares aborting_return_to_normal with return_to_normal, so the two methods show one label
// although their bodies differ.
inline constexpr MethodTexts MethodAttrs_exit_method = {
    method_text::aborting_return_to_normal,
};
// This entry is a label only, with no help.
inline constexpr MethodTexts MethodAttrs_cmd_130 = {
    u"Write P00",
};
// This is a label only. The body sends command 41 and then reads the additional status at most
// five times.
inline constexpr MethodTexts MethodAttrs_Self_Test_Method = {
    u"Self test"
    u"|fr|Autotest"
    u"|de|Selbsttest"
    u"|kt|seruhu tesuto",
};
// clang-format on

}  // namespace zeb::dd
