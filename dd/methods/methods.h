// The DD methods: the attributes of all 17 and the bodies of the general methods, as
// the catalogue names them.
#pragma once

#include <string_view>

#include "dd/methods/labels.h"
#include "dd/sources.h"
#include "recipes/method.h"

namespace zeb::dd {

// The statements of each method body; the dispatch runs them in the method frame.
void MethodBody_applied_rerange(Method& m);
void MethodBody_loop_test(Method& m);
void MethodBody_dac_trim(Method& m);
void MethodBody_scaled_dac_trim(Method& m);
void MethodBody_leave_fixed_current_mode(Method& m);
void MethodBody_return_to_normal(Method& m);
void MethodBody_warning_message(Method& m);
void MethodBody_transmitter_dac_trim(Method& m);
void MethodBody_device_variable_trim(Method& m);
void MethodBody_device_variable_trim_reset(Method& m);
void MethodBody_zero_trim(Method& m);
void MethodBody_trim_warning(Method& m);
void MethodBody_enter_progarmming_mode_method(Method& m);
void MethodBody_exit_progarmming_mode_method(Method& m);
void MethodBody_exit_method(Method& m);
void MethodBody_cmd_130(Method& m);
void MethodBody_Self_Test_Method(Method& m);

}  // namespace zeb::dd
