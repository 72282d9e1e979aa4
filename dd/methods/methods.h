// The DD methods: the attributes of all 17 and the bodies of the general methods, as
// the catalogue names them.
#pragma once

#include <string_view>

#include "dd/methods/runtime.h"

namespace zeb {

// A method's label and help as the host shows them; an empty help means the method
// has none, and the builder then puts none.
struct MethodTexts {
    std::u16string_view label;
    std::u16string_view help = {};
};

com_ptr<IMethodAttrs> build_method_attrs(const MethodTexts& texts, const Context& context, IMethodAttrs** obj);

template <const MethodTexts& texts>
com_ptr<IMethodAttrs> method_attrs(const Context& context, IMethodAttrs** obj)
{
    return build_method_attrs(texts, context, obj);
}

extern const MethodTexts MethodAttrs_applied_rerange;
extern const MethodTexts MethodAttrs_loop_test;
extern const MethodTexts MethodAttrs_dac_trim;
extern const MethodTexts MethodAttrs_scaled_dac_trim;
extern const MethodTexts MethodAttrs_leave_fixed_current_mode;
extern const MethodTexts MethodAttrs_return_to_normal;
extern const MethodTexts MethodAttrs_warning_message;
extern const MethodTexts MethodAttrs_transmitter_dac_trim;
extern const MethodTexts MethodAttrs_device_variable_trim;
extern const MethodTexts MethodAttrs_device_variable_trim_reset;
extern const MethodTexts MethodAttrs_zero_trim;
extern const MethodTexts MethodAttrs_trim_warning;
extern const MethodTexts MethodAttrs_enter_progarmming_mode_method;
extern const MethodTexts MethodAttrs_exit_progarmming_mode_method;
extern const MethodTexts MethodAttrs_exit_method;
extern const MethodTexts MethodAttrs_cmd_130;
extern const MethodTexts MethodAttrs_Self_Test_Method;

// The statements of each method; the catalogue runs them in the frame
// through method_body<...>.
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

}  // namespace zeb
