// What every file of command definitions uses: the command recipe's data types and the
// DD source files that member references name.
#pragma once

#include "dd/sources.h"
#include "recipes/command.h"

namespace zeb::cmd {

using dd_source::C;
using dd_source::C2;
using dd_source::D;
using dd_source::U;

}  // namespace zeb::cmd
