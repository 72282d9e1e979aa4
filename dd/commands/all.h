// Every command definition, for the catalogue rows.
#pragma once

#include "dd/commands/common_practice.h"
#include "dd/commands/device_specific.h"
#include "dd/commands/universal.h"
