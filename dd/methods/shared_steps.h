// Steps that several methods share.
#pragma once

#include <initializer_list>
#include <string_view>

#include "recipes/method.h"

namespace zeb::dd {

// The opening of the trims, the loop test and the rerange: the warning that the loop must leave automatic control,
// then return_to_normal on the abort-method list.
void warn_and_add_return_to_normal(Method& m, Chars& text);

// The four status-handling set-up calls, each named after the builtin it makes.
enum StatusAction { device_status, response_codes, xmtr_device_status, xmtr_response_codes };

// The set-up calls a body makes, in its own order; every body gives them the same
// arguments: the whole status byte as mask (0xFF), and action 0.
void set_up_status_handling(Method& m, std::initializer_list<StatusAction> order);

// The loop current, dynamic_variables[0].ANALOG_VALUE, where a statement names it: the DD
// source file, the line, and the columns of the element and of the member.
constexpr MemberRef loop_current(std::u16string_view source, int line, int element_column, int member_column)
{
    return {{u"dynamic_variables", {}, u"ANALOG_VALUE"}, source, line, element_column, member_column};
}

// Sends `command`; any code but 0 is the error exit.
void send_or_abort(Method& m, LONG command, Chars& status, Chars& text);

// A yes/no question: the index of the answer, 0 for Yes.
Long ask_yes_no(Method& m, Chars& text, Chars& options, std::u16string_view question, Ids ids);

}  // namespace zeb::dd
