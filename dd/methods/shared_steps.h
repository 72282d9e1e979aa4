// Steps that several methods share.
#pragma once

#include <initializer_list>
#include <string_view>

#include "recipes/method.h"

namespace zeb {

// The opening of the trims, the loop test and the rerange: the warning that the loop must leave automatic control,
// then return_to_normal on the abort-method list.
void warn_and_add_return_to_normal(Method& m, Chars& text);

// The four status-handling set-up calls, each named after the builtin it makes.
enum StatusAction { device_status, response_codes, xmtr_device_status, xmtr_response_codes };

// The set-up calls a body makes, in its own order; every body gives them the same
// arguments: the whole status byte as mask (0xFF), and action 0.
void set_up_status_handling(Method& m, std::initializer_list<StatusAction> order);

}  // namespace zeb
