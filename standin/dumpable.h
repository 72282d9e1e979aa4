// The dump: what the stand-in's objects hold, as JSON for tests and the demo host. The
// classes declare what they dump; the bodies are all in dump.cpp, the one stand-in file
// that takes the JSON library whole for the objects.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "standin/host.h"

namespace zeb::standin {

using json = nlohmann::ordered_json;

// Objects that the dump shows as part of an item.
class Dumpable {
public:
    virtual ~Dumpable() = default;
    virtual json to_json() const = 0;
};

// What the object dumps, or its class name where it dumps nothing of its own.
json dump(const HostObject* object);

}  // namespace zeb::standin
