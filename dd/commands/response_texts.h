// The descriptions of HART response codes, one per English text; each command gives
// its codes their values and kinds itself.
#pragma once

#include "dd/commands/definitions.h"

namespace zeb::dd::text {

// clang-format off
// Each as it is stored: English first, then the French, German and Japanese
// (transliterated) parts where the device description gives them.
inline constexpr std::u16string_view no_specific_error           = u"No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn";
// Given code 2, as DATA_ENTRY_ERROR, by command 6 alone.
inline constexpr std::u16string_view invalid_selection           = u"Invalid selection|fr|Mauvaise s?lection|de|Ung?ltige Wahl|kt|mukouna senntakudesu";
// Given code 5 by commands 6, 11, 17, 18, 19, 22 and 48. It is MISC_ERROR in the first five and
// DATA_ENTRY_ERROR in 22 and 48, so the kind belongs to each command's list and not to the text.
inline constexpr std::u16string_view too_few_data_bytes_received = u"Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita";
// Code 6 wherever a list includes it.
inline constexpr std::u16string_view field_device_specific_error = u"Field device specific error|fr|Erreur sp?cifique instrument|de|Feldger?te-spez.Fehler|kt|fwi-rudodebaisu era-";
inline constexpr std::u16string_view in_write_protect_mode       = u"In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do";
// Code 8, MISC_WARNING, in commands 1, 2 and 3. Command 48 gives the same code update_in_progress
// instead.
inline constexpr std::u16string_view update_fail                 = u"Update fail|fr|La mise ? jour a ?chou?|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita";
inline constexpr std::u16string_view update_in_progress          = u"Update In progress|fr|Mise ? jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu";
// Has no '|' part, so only the English text exists. The same holds for busy, the four
// delayed-response texts and device_variable_not_allowed.
inline constexpr std::u16string_view status_bytes_mismatch       = u"Status bytes mismatch";
// Code 16, MODE_ERROR, in every universal command.
inline constexpr std::u16string_view access_restricted           = u"Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu";
// Code 32 in commands 14, 20 and 22.
inline constexpr std::u16string_view busy                        = u"Busy";
// These four take codes 33 to 36 in this order, all in command 22 alone.
inline constexpr std::u16string_view delayed_response_initiated  = u"Delayed response initiated";
inline constexpr std::u16string_view delayed_response_running    = u"Delayed response running";
inline constexpr std::u16string_view delayed_response_dead       = u"Delayed response dead";
inline constexpr std::u16string_view delayed_response_conflict   = u"Delayed response conflict";

// Shared by the common-practice commands.
inline constexpr std::u16string_view value_was_too_high                 = u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu";
// Each translation follows a '|', a two-letter tag and another '|', so the English part always
// ends at the first '|'.
inline constexpr std::u16string_view value_was_too_low                  = u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu";
inline constexpr std::u16string_view set_to_nearest_possible_value      = u"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf n?chstm?gl.Wert gesetzt|kt|tikai ataini seltutosimasu";
inline constexpr std::u16string_view applied_process_too_high           = u"Applied process too high|fr|Entr?e appliqu?e trop haute|de|Anwendungsproze? zu hoch|kt|nyuuryokutiga takasugimasu";
inline constexpr std::u16string_view applied_process_too_low            = u"Applied process too low|fr|Entr?e appliqu?e trop basse|de|Anwendungsproze? z.tief|kt|nyuuryokutiga hikusugimasu";
inline constexpr std::u16string_view not_in_fixed_current_mode          = u"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei dennryuumo-doni naltuteimasenn";
inline constexpr std::u16string_view in_multidrop_mode                  = u"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu";
inline constexpr std::u16string_view invalid_field_device_variable_code = u"Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ung?lt.Code:Feldger?te Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu";
inline constexpr std::u16string_view invalid_unit                       = u"Invalid unit|fr|Mauvaise unit?|de|Ung?lt.phys.Einh|kt|mukouna tannidesu";
inline constexpr std::u16string_view span_too_small                     = u"Span too small|fr|Etendue de mesure r?gl?e trop petite|de|Me?sp.zu klein|kt|supannwo hirogetekudasai";
inline constexpr std::u16string_view device_variable_not_allowed        = u"Device variable not allowed";
// clang-format on

}  // namespace zeb::dd::text
