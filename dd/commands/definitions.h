// What every file of command definitions uses: the command recipe's data types and
// helpers, and the DD source files that member references name. The operations are
// written CommandOperation::READ and so on: READ and WRITE also name the variables'
// handling flags, COMMAND the kind of a menu item.
#pragma once

#include "dd/sources.h"
#include "recipes/command.h"

namespace zeb::dd {

using cmd::Command;
using cmd::constant;
using cmd::Item;
using cmd::member;
using cmd::ResponseCode;
using cmd::Transaction;
using cmd::var;
using enum ResponseCodeKind;

using source::C;
using source::C2;
using source::D;
using source::U;

}  // namespace zeb::dd
