// Steps that several methods share.
#pragma once

#include "recipes/method.h"

namespace zeb {

// The opening of the trims, the loop test and the rerange: the warning that the loop must leave automatic control,
// then return_to_normal on the abort-method list.
void warn_and_add_return_to_normal(Method& m, Chars& text);

// The four set-up calls in the order most trims make them: device status, response
// codes, transmitter device status, transmitter response codes.
void set_up_status_handling(Method& m);

}  // namespace zeb
