// What every file of variable definitions uses: the recipe's groups and the names of
// the codes the definitions put, as the device description writes them.
#pragma once

#include "recipes/variable.h"

namespace zeb::dd {

using enum ClassFlag;
using enum HandlingFlag;
using enum OutputClassKind;

}  // namespace zeb::dd
