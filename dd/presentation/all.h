// Every presentation definition, for the catalogue rows.
#pragma once

#include "dd/presentation/arrays.h"
#include "dd/presentation/edit_display.h"
#include "dd/presentation/menus.h"
#include "dd/presentation/relations.h"
