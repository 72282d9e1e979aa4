/*
 * Tests use these helpers to run a method and describe what it should log. MethodRun pairs a
 * registered session with a script of answers. Each call to run reloads the script, clears the log
 * and executes the method. After the method ends, run checks that no reference leaked, that every
 * name the body used is in the catalogue, and that the script answered every call. The text
 * helpers format locals and prompt arguments the way the log writes them. Log builds an expected
 * log through chained calls, and course and abort_methods_run filter a real one. same_lines
 * reports where two logs first differ.
 */
#include "tests/method_support.h"

#include <algorithm>

namespace zeb::testing {

// session is declared before script, so make_session has built it by the time the constructor body
// holds device variable 0 in it.
MethodRun::MethodRun(Script script_, bool hold_arrays) : script(std::move(script_))
{
    if (hold_arrays) {
        hold_device_variable_0(*session);
    }
}

HRESULT MethodRun::run(std::u16string_view method, bool in_abort, source_location where)
{
    ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "method run");
    // The script is reloaded and the log cleared on every run before the snapshot is taken, so the
    // checks below cover only this execution.
    builtins().load(script);
    host().clear_log();
    const auto before = host().snapshot();
    const HRESULT result = session->execute(method, in_abort);
    EXPECT_NO_LEAKS(host(), before);
    // Every name the body handed the host names an item of the device, of the kind the
    // builtin or reference needs.
    EXPECT_EQ(names_not_in_catalogue(host().log()), std::vector<std::string>{});
    // Anything left here means the body called more builtins than the script answers.
    EXPECT_EQ(builtins().unanswered, std::vector<std::string>{}) << "the script ran out";
    return result;
}

std::vector<std::string> MethodRun::diagnostics() const
{
    std::vector<std::string> texts;
    for (const auto& text : session->host.diagnostics()) {
        texts.push_back(to_utf8(text));
    }
    return texts;
}

std::string q(std::u16string_view text) { return standin::quote_text(text); }

std::u16string english(std::u16string_view text)
{
    // Each marker in turn cuts the text at its first place, and find's npos keeps the whole text
    // when a marker is absent: "A|fr|B|de|C" gives "A".
    for (std::u16string_view marker : {u"|fr|", u"|de|", u"|kt|"}) {
        text = text.substr(0, text.find(marker));
    }
    return std::u16string(text);
}

std::string text_local(std::string_view name, std::u16string_view value)
{
    std::string shown;
    for (char16_t c : q(value)) {
        // Code units below 0x20, such as the zeros that status_after puts after a code, are
        // written as \xNN so the expected line stays printable.
        if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return std::string(name) + ":&DISPATCH=" + shown;
}

// A three-character status: the code followed by two zeros.
std::u16string status_after(BYTE code) { return {code, 0, 0}; }

std::string long_local(std::string_view name, LONG value)
{
    return std::string(name) + ":&I4=" + std::to_string(value);
}

namespace {

std::string list(std::initializer_list<LONG> values)
{
    std::string out = "[";
    for (LONG value : values) {
        // `out` still being just "[" marks the first entry, which gets no separator: {0, 4} gives
        // "[0, 4]", and an empty list gives "[]".
        out += (out.size() == 1 ? "" : ", ") + std::to_string(value);
    }
    return out + "]";
}

}  // namespace

std::string ids_local(std::string_view name, std::initializer_list<LONG> values)
{
    return std::string(name) + ":&ARRAY|I4=" + list(values);
}

std::string locals(std::initializer_list<std::string> entries)
{
    std::string out = "[";
    for (const auto& entry : entries) {
        out += (out.size() == 1 ? "" : ", ") + entry;
    }
    return out + "]";
}

std::string ids(std::initializer_list<LONG> values) { return "&ARRAY|I4" + list(values); }

std::string diagnostic(int line, int column, std::string_view text)
{
    char position[32];
    std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
    return R"(C:\\Brenvistor_v4\\import\\Brenvistor_CMN7_2_rev1.DDL)" + std::string(position) + std::string(text);
}

std::string common_diagnostic(int line, int column, std::string_view text)
{
    char position[32];
    std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
    return R"(C:\\Brenvistor_v4\\import\\Brenvistor_COMMON7_rev1.DDL)" + std::string(position) + std::string(text);
}

std::vector<std::string> abort_methods_run(const std::vector<std::string>& log)
{
    std::vector<std::string> names;
    // Only lines after the first get_AbortMethods count, so the outer run's own GetBuiltins is
    // skipped; with no such line the result is empty.
    for (auto line = std::find(log.begin(), log.end(), "get_AbortMethods()"); line != log.end(); ++line) {
        if (line->starts_with("GetBuiltins")) {
            // The name runs from after the opening quote to before the closing quote and
            // parenthesis: nested("exit_method") gives exit_method.
            const auto from = line->find(", \"") + 3;
            names.push_back(line->substr(from, line->size() - from - 2));
        }
    }
    return names;
}

Log& Log::start(std::initializer_list<LONG> text_sizes, std::string_view obj, std::string_view name)
{
    // One put_Size line per text local comes before the GetBuiltins line.
    for (LONG size : text_sizes) {
        lines.push_back("ILocalString.put_Size(" + std::to_string(size) + ")");
    }
    return call("GetBuiltins(ModelItem(\"" + std::string(obj) + "\", 4), \"" + std::string(name) + "\")");
}

Log& Log::call(std::string text)
{
    lines.push_back(std::move(text));
    return *this;
}

Log& Log::checked(std::string text) { return call(std::move(text)).call("get_Aborted()"); }

Log& Log::localize(std::u16string_view text)
{
    return call("GetLocalizedText(" + q(text) + ")").put_value(english(text));
}

Log& Log::put_value(std::u16string_view text) { return call("ILocalString.put_Value(" + q(text) + ")"); }

Log& Log::prompt(std::string hand_over, int texts, std::string text)
{
    // The hand-over comes first, then one get_Value per text local the builtin reads, then the
    // call with its abort check.
    call("putref_Locals(" + hand_over + ")");
    for (int i = 0; i < texts; ++i) {
        call("ILocalString.get_Value()");
    }
    return checked(std::move(text));
}

Log& Log::response_code(int reads)
{
    for (int i = 0; i < reads; ++i) {
        call("ILocalString.get_Char(0)");
    }
    return *this;
}

Log& Log::report(std::string text) { return call("IDiagnostics.Report(" + q(to_utf16(text)) + ")"); }

Log& Log::then(const Log& other)
{
    lines.insert(lines.end(), other.lines.begin(), other.lines.end());
    return *this;
}

std::vector<std::string> course(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const auto& line : log) {
        // These are the frame's own calls; dropping them leaves only the builtins that show a
        // run's course.
        const bool frame = line.starts_with("ILocalString.") || line.starts_with("putref_Locals(") ||
                           line.starts_with("GetLocalizedText(") || line == "get_Aborted()";
        if (!frame) {
            out.push_back(line);
        }
    }
    return out;
}

::testing::AssertionResult same_lines(const char* actual_text, const char* expected_text,
                                      const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    std::size_t at = 0;
    // `at` stops at the first differing index, or at the shorter log's length when one log is a
    // prefix of the other, where line() shows "(nothing)".
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        ++at;
    }
    auto line = [at](const std::vector<std::string>& lines) {
        return at < lines.size() ? lines[at] : std::string("(nothing)");
    };
    auto failure = ::testing::AssertionFailure();
    failure << actual_text << " and " << expected_text << " differ first at line " << at << " of " << actual.size()
            << " and " << expected.size() << "\n  actual:   " << line(actual) << "\n  expected: " << line(expected);
    // The last line both logs agree on is shown for context.
    if (at > 0) {
        failure << "\n  after:    " << actual[at - 1];
    }
    return failure;
}

}  // namespace zeb::testing
