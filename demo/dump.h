// The dump: what the stand-in host's objects hold after a build, as JSON. The demo host
// prints it; tests read what a build left through it. The stand-in's classes know nothing
// of it, so that the stand-in host carries no file format of its own.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "standin/items.h"
#include "standin/session.h"
#include "standin/variables.h"

namespace zeb::demo {

using json = nlohmann::ordered_json;

// An item's attributes, as the object of its kind holds them.
json to_json(const standin::AttrsObject& item);
// The flags put True, by index.
json to_json(const standin::ClassFlags& flags);

// Builds one item (once: see Session::build_once) and dumps it, with the diagnostics
// posted and the failed builds.
json show(standin::Session& session, standin::AttrsObject& item);
// Builds every registered item and dumps them all, each as show() gives it, with the
// diagnostics posted and the failed builds.
json dump_all(standin::Session& session);
// The builds of referenced items that the Kernel had the plug-in make and that failed:
// which item, and the code.
json failed_builds(const standin::Session& session);

}  // namespace zeb::demo
