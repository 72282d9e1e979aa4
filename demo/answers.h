// The demo host's answers file: the script of a method run, as a user writes it.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "standin/builtins.h"

namespace zeb::demo {

// An answers file that cannot be run: every mistake found, one a line, each with the
// key path (and in a file, the file's name) where it was found.
class answers_error : public std::runtime_error {
public:
    explicit answers_error(std::vector<std::string> mistakes);
    std::vector<std::string> mistakes;
};

// How deep an answers file may nest: the format needs three levels.
inline constexpr std::size_t max_answers_depth = 32;

// The answers file of the demo host: {"choices": [0], "entries": [12.5],
// "responseCodes": {"40": [3, 0]}, "moreStatus": [32, 0], "aborts": [{"builtin":
// "Acknowledge", "nth": 1}], "aborted": false, "abortMethods": ["exit_method"],
// "values": {"p00": 1021}, "ids": {"loop_current_var0": 7}}; every key may be left out.
// It is checked as a whole: unknown keys and builtins, wrong types, numbers that are not
// whole where they must be or that do not fit the type they answer, nth below 1.
standin::Script script_from_json(const nlohmann::json& answers);
// The same, from a file; its mistakes name the file, and malformed JSON its line and column.
standin::Script read_answers_file(const std::string& path);

}  // namespace zeb::demo
