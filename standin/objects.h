// Every class of the stand-in host, for the files that take them all at once.
#pragma once

#include <nlohmann/json.hpp>

#include "standin/automation.h"
#include "standin/commands.h"
#include "standin/context.h"
#include "standin/dump.h"
#include "standin/items.h"
#include "standin/methods.h"
#include "standin/presentation.h"
#include "standin/variables.h"
