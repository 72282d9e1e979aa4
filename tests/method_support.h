// Method runs as tests make them: a registered session whose host holds device variable 0,
// a script of answers, and the log a method's statements make, written step by step.
#pragma once

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "standin/builtins.h"
#include "tests/support.h"

namespace zeb::testing {

using standin::Abort;
using standin::MethodBuiltins;
using standin::Script;

// Where a test wrote a call. Clang 14 lacks the builtin that the standard library's
// std::source_location needs; its __builtin_FILE and __builtin_LINE give the same.
#if defined(__cpp_lib_source_location)
using source_location = std::source_location;
#else
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             unsigned line = __builtin_LINE()) noexcept
    {
        return {file, line};
    }
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr unsigned line() const noexcept { return m_line; }

    const char* m_file;
    unsigned m_line;
};
#endif

class MethodRun {
public:
    // hold_arrays: element 0 of dynamic_variables stands for device_variable_0, as the
    // device description has it; without it the arrays hold what their builders make.
    explicit MethodRun(Script script = {}, bool hold_arrays = true);

    // ExecuteMethodBody for `method`, with its own model item as Obj. Afterwards the run
    // must have left no reference behind, and the script must have answered every call.
    HRESULT run(std::u16string_view method, bool in_abort = false, source_location where = source_location::current());

    Host& host() { return session->host; }
    MethodBuiltins& builtins() { return session->host.builtins(); }
    std::vector<std::string> log() const { return standin::method_log(session->host); }
    std::vector<std::string> diagnostics() const;

    std::unique_ptr<Session> session = make_session();
    Script script;
};

// The warning that applied_rerange and loop_test show first.
inline constexpr std::u16string_view loop_should_be_removed_warning =
    u"WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode automatique|de|"
    u"WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo "
    u"kaizyositekudasai";

// Text as the log quotes it.
std::string q(std::u16string_view text);
// The text the stand-in host shows for a multilingual text: its English part.
std::u16string english(std::u16string_view text);

// Locals as a hand-over shows them, in declaration order.
std::string text_local(std::string_view name, std::u16string_view value);
// A status local after a command answered `code`.
std::u16string status_after(BYTE code);
std::string long_local(std::string_view name, LONG value);
std::string ids_local(std::string_view name, std::initializer_list<LONG> ids);
std::string locals(std::initializer_list<std::string> entries);
// The ids argument of a prompt that shows variables.
std::string ids(std::initializer_list<LONG> values);
inline const std::string no_ids = "I2:0";

// A reference diagnostic of the general methods' DD source.
std::string diagnostic(int line, int column, std::string_view text);
// A reference diagnostic of the common-practice DD source.
std::string common_diagnostic(int line, int column, std::string_view text);

// The log of a run, in the words of the method. Every builtin call is written without its
// interface's name ("Acknowledge(...)"); checked() adds the abort check after it.
class Log {
public:
    // The local strings created (their sizes) and the builtins object obtained for the
    // method `obj` (the item run) under `name`.
    Log& start(std::initializer_list<LONG> text_sizes, std::string_view obj, std::string_view name);
    Log& call(std::string text);
    Log& checked(std::string text);
    // GetLocalizedText, then put_Value of what the host gave into a text local.
    Log& localize(std::u16string_view text);
    Log& put_value(std::u16string_view text);
    // A prompting builtin: the hand-over, the reading of `texts` text locals, the call
    // and its abort check.
    Log& prompt(std::string locals, int texts, std::string call);
    Log& response_code(int reads = 1);
    Log& report(std::string diagnostic);
    Log& then(const Log& other);

    std::vector<std::string> lines;
};

// The builtins a run called that show its course: the log without the frame's own calls
// (hand-overs, abort checks, localizing, local strings).
std::vector<std::string> course(const std::vector<std::string>& log);

// The abort methods that a run's abort handling ran, in order, from its log or course.
std::vector<std::string> abort_methods_run(const std::vector<std::string>& log);

// Compares two logs line by line and, where they differ, names the first line that does.
::testing::AssertionResult same_lines(const char* actual_text, const char* expected_text,
                                      const std::vector<std::string>& actual, const std::vector<std::string>& expected);
#define EXPECT_LOG(actual, expected) EXPECT_PRED_FORMAT2(::zeb::testing::same_lines, actual, expected)

}  // namespace zeb::testing
