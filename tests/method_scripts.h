// One main run and one aborted run of every method body, as the user and the device
// answer them: the failure sweep runs both, the benchmark the longest main run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/builtins.h"

namespace zeb::testing {

// A main run that the script answers to its end, and a run that the host aborts at
// `abort`, deep enough to run the abort methods the body has added by then (their
// answers are in the script too).
struct MethodScript {
    const char16_t* method;
    standin::Script main;
    standin::Abort abort;
    std::vector<std::u16string> abort_methods = {};  // the list the host hands over before the run
    // The main run makes more host operations than this: it goes as far as its abort
    // method and its own commands, and a script that ends it early shows.
    int operations_above = 0;
};

inline standin::Script with_abort(const MethodScript& c)
{
    standin::Script script = c.main;
    script.aborts = {c.abort};
    script.abort_methods = c.abort_methods;
    return script;
}

inline const std::vector<MethodScript>& method_scripts()
{
    // The device variable's trim support, trim points and limits.
    static const std::map<std::u16string, DOUBLE> trim_values = {
        {u"TrimSupport_var0", 3},      {u"LowerTrimPoint_var0", 0.5}, {u"MinimumLTP_var0", 0}, {u"MaximumLTP_var0", 1},
        {u"UpperTrimPoint_var0", 9.5}, {u"MinimumUTP_var0", 9},       {u"MaximumUTP_var0", 10}};
    // The ids the host gives the variables that prompts show.
    static const std::map<std::u16string, SHORT> loop_current_id = {{u"loop_current_var0", 7}};
    static const std::map<std::u16string, SHORT> variable_ids = {{u"Value_var0", 11}, {u"Units_var0", 12}};
    static const standin::Script loop_trim = {.choices = {0, 0},
                                              .entries = {4, 20, 4, 20, 4, 20},
                                              .response_codes = {{40, {0, 0, 0}}, {45, {0}}, {46, {0}}},
                                              .ids = loop_current_id};
    // method, main run's script, where the host aborts the abort run, the abort methods
    // handed over, and the host operations the main run makes more than
    // clang-format off
    static const std::vector<MethodScript> scripts = {
        {u"applied_rerange",               {.choices = {0, 0, 2}, .response_codes = {{37, {0}}}},   {"SelectFromList", 2}},
        {u"loop_test",                     {.choices = {0, 6},
                                            .response_codes = {{40, {0, 0}}},
                                            .ids = loop_current_id},                                {"SelectFromList", 2}, {}, 200},
        {u"dac_trim",                      loop_trim,                                               {"GetDevVarValue", 1}, {}, 150},
        {u"scaled_dac_trim",               {.choices = {1, 0, 0, 0},
                                            .entries = {0, 100, 0, 100},
                                            .response_codes = {{40, {0, 0, 0}}, {45, {0}}, {46, {0}}},
                                            .ids = loop_current_id},                                {"SelectFromList", 2}, {}, 150},
        {u"leave_fixed_current_mode",      {.response_codes = {{40, {0}}}},                         {"Acknowledge", 1}, {u"exit_method"}},
        {u"return_to_normal",              {},                                                      {"Acknowledge", 1}, {u"exit_method"}},
        {u"warning_message",               {},                                                      {"Acknowledge", 1}, {u"exit_method"}},
        {u"transmitter_dac_trim",          loop_trim,                                               {"GetDevVarValue", 1}, {}, 150},
        {u"device_variable_trim",          {.choices = {0, 0, 1},
                                            .entries = {0, 0.25f, 9.75f},
                                            .response_codes = {{81, {0}}, {80, {0, 0, 0}}, {82, {0, 0}}},
                                            .values = trim_values,
                                            .ids = variable_ids},                                   {"SelectFromList", 1}, {}, 40},
        {u"device_variable_trim_reset",    {.choices = {0},
                                            .entries = {0},
                                            .response_codes = {{80, {0, 0}}, {83, {0}}},
                                            .values = trim_values,
                                            .ids = variable_ids},                                   {"Send", 1}, {}, 40},
        {u"zero_trim",                     {.choices = {0}, .response_codes = {{43, {9, 0}}}},      {"Delay", 2}, {}, 40},
        {u"trim_warning",                  {},                                                      {"Acknowledge", 1}, {u"exit_method"}},
        {u"enter_progarmming_mode_method", {},                                                      {"Acknowledge", 1}},
        {u"exit_progarmming_mode_method",  {},                                                      {"Acknowledge", 1}},
        {u"exit_method",                   {},                                                      {"Acknowledge", 1}, {u"return_to_normal"}},
        {u"cmd_130",                       {.choices = {2, 1}, .values = {{u"p00", 1021}}},         {"SelectFromList", 2}},
        {u"Self_Test_Method",              {.response_codes = {{41, {0}}}, .more_status = {0}},     {"Delay", 1}},
    };
    // clang-format on
    return scripts;
}

}  // namespace zeb::testing
