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
// clang-format on

}  // namespace zeb::cmd::text
