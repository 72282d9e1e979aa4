// The descriptions of HART response codes, one per English text; each command gives
// its codes their values and kinds itself.
#pragma once

#include "dd/commands/definitions.h"

namespace zeb::cmd::text {

// clang-format off
// Columns: English, French, German, Japanese (transliterated).
inline constexpr MultilingualText no_specific_error           {u"No specific error",           u"Pas d'erreur sp?cifique",       u"Kein spez.Fehler",            u"tokuteino era-ha arimasenn"};
inline constexpr MultilingualText invalid_selection           {u"Invalid selection",           u"Mauvaise s?lection",            u"Ung?ltige Wahl",              u"mukouna senntakudesu"};
inline constexpr MultilingualText too_few_data_bytes_received {u"Too few data bytes received", u"Trop peu d'octets re?us",       u"Zu wenig Datenbytes empfang", u"tadasiku tuusinnsaremasenndesita"};
inline constexpr MultilingualText field_device_specific_error {u"Field device specific error", u"Erreur sp?cifique instrument",  u"Feldger?te-spez.Fehler",      u"fwi-rudodebaisu era-"};
inline constexpr MultilingualText in_write_protect_mode       {u"In write protect mode",       u"En mode protection d'?criture", u"Schreibschutz aktiv",         u"kakikomikinnsi mo-do"};
inline constexpr MultilingualText update_fail                 {u"Update fail",                 u"La mise ? jour a ?chou?",       u"Fehlerbehebung",              u"altupude-toni siltupaisimasita"};
inline constexpr MultilingualText update_in_progress          {u"Update In progress",          u"Mise ? jour en cours",          u"Aktualis.in Arbeit",          u"altupude-to ziltukoutyuudesu"};
inline constexpr MultilingualText status_bytes_mismatch       {u"Status bytes mismatch"};
inline constexpr MultilingualText access_restricted           {u"Access restricted",           u"Acc?s limit?",                  u"Zugriff eingeschr",           u"siyouseigennsareteimasu"};
inline constexpr MultilingualText busy                        {u"Busy"};
inline constexpr MultilingualText delayed_response_initiated  {u"Delayed response initiated"};
inline constexpr MultilingualText delayed_response_running    {u"Delayed response running"};
inline constexpr MultilingualText delayed_response_dead       {u"Delayed response dead"};
inline constexpr MultilingualText delayed_response_conflict   {u"Delayed response conflict"};

// Shared by the common-practice commands.
inline constexpr MultilingualText value_was_too_high                 {u"Value was too high",                 u"Val trop haute",                       u"Wert war zu hoch",                u"suutiga takasugimasu"};
inline constexpr MultilingualText value_was_too_low                  {u"Value was too low",                  u"Val trop basse",                       u"Wert w.z.niedrig",                u"suutiga hikusugimasu"};
inline constexpr MultilingualText set_to_nearest_possible_value      {u"Set to nearest possible value",      u"Prend la plus proche val possible",    u"Auf n?chstm?gl.Wert gesetzt",     u"tikai ataini seltutosimasu"};
inline constexpr MultilingualText applied_process_too_high           {u"Applied process too high",           u"Entr?e appliqu?e trop haute",          u"Anwendungsproze? zu hoch",        u"nyuuryokutiga takasugimasu"};
inline constexpr MultilingualText applied_process_too_low            {u"Applied process too low",            u"Entr?e appliqu?e trop basse",          u"Anwendungsproze? z.tief",         u"nyuuryokutiga hikusugimasu"};
inline constexpr MultilingualText not_in_fixed_current_mode          {u"Not in fixed current mode",          u"Pas en mode courant constant",         u"Stromausg.ni.auf Festwert",       u"kotei dennryuumo-doni naltuteimasenn"};
inline constexpr MultilingualText in_multidrop_mode                  {u"In multidrop mode",                  u"En mode multipoint",                   u"Multikommunikat.",                u"marutidoroltupu mo-doni naltuteimasu"};
inline constexpr MultilingualText invalid_field_device_variable_code {u"Invalid field device variable code", u"Mauvais code variable d'instrument",   u"Ung?lt.Code:Feldger?te Variable", u"mukouna fwi-rudodebaisuno koumokuko-dodesu"};
inline constexpr MultilingualText invalid_unit                       {u"Invalid unit",                       u"Mauvaise unit?",                       u"Ung?lt.phys.Einh",                u"mukouna tannidesu"};
inline constexpr MultilingualText span_too_small                     {u"Span too small",                     u"Etendue de mesure r?gl?e trop petite", u"Me?sp.zu klein",                  u"supannwo hirogetekudasai"};
inline constexpr MultilingualText device_variable_not_allowed        {u"Device variable not allowed"};
// clang-format on

}  // namespace zeb::cmd::text
