// The demo host's answers file, checked as a whole before a run: a mistake found only
// when the method reaches it would look like the plug-in's fault, and a value silently
// wrapped into its type would run the method on an answer nobody gave.
#include "demo/answers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace zeb::demo {

using standin::Abort;
using standin::builtin_names;
using standin::Script;

// The answers file is read as plain JSON: key order does not matter to it.
using answers_json = nlohmann::json;

namespace {

// Exact, case-sensitive comparison against each name in builtin_names in turn.
bool is_builtin_name(std::string_view name)
{
    return std::find(builtin_names.begin(), builtin_names.end(), name) != builtin_names.end();
}

// Words for a value's JSON type as the mistakes name it; integer, unsigned and floating numbers
// all fall to the default, so all three read "a number".
const char* type_name(const answers_json& value)
{
    switch (value.type()) {
        case answers_json::value_t::null:
            return "null";
        case answers_json::value_t::object:
            return "an object";
        case answers_json::value_t::array:
            return "a list";
        case answers_json::value_t::string:
            return "a text";
        case answers_json::value_t::boolean:
            return "a Boolean";
        case answers_json::value_t::binary:
            return "binary data";
        case answers_json::value_t::discarded:
            return "nothing";
        default:
            return "a number";
    }
}

// Collects every mistake, each under the key path where it was found.
class Checker {
public:
    // Records without stopping: callers carry on with the next value, so one pass over the answers
    // reports every mistake at once, each as "path: what", e.g. "choices[1]: expected a whole
    // number, found a text".
    void fail(const std::string& path, const std::string& what) { m_mistakes.push_back(path + ": " + what); }
    const std::vector<std::string>& mistakes() const { return m_mistakes; }

    // Compares the exact JSON type, records a mistake on a mismatch and returns false so the
    // caller skips the value; here it is only used for objects, lists, texts and Booleans, each of
    // which is a single value_t.
    bool expect(const answers_json& value, answers_json::value_t type, const char* what, const std::string& path)
    {
        if (value.type() != type) {
            fail(path, std::string("expected ") + what + ", found " + type_name(value));
            return false;
        }
        return true;
    }

    // A whole number within [low, high]; 2.0 counts as whole, 1.5 does not.
    std::optional<long long> whole(const answers_json& value, long long low, long long high, const std::string& path)
    {
        if (!value.is_number()) {
            fail(path, std::string("expected a whole number, found ") + type_name(value));
            return std::nullopt;
        }
        // A float is tested as a double and compared with low and high before the cast, so a float
        // far outside long long, like 1e30, is reported and not converted.
        if (value.is_number_float()) {
            const double d = value.get<double>();
            // 1.5 truncates to 1.0 and differs from it, so it is refused; 2.0 truncates to itself
            // and goes on to the range test.
            if (d != std::trunc(d)) {
                fail(path, value.dump() + " is not a whole number");
                return std::nullopt;
            }
            if (d < static_cast<double>(low) || d > static_cast<double>(high)) {
                return out_of_range(value, low, high, path);
            }
            return static_cast<long long>(d);
        }
        // An unsigned value above high is refused before get<long long>, which would turn one such
        // as 18446744073709551615 into a negative number that could pass the range test below.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(high)) {
            return out_of_range(value, low, high, path);
        }
        // Any value reaching here fits long long: signed integers are held as such, and unsigned
        // ones are at most high.
        const auto n = value.get<long long>();
        if (n < low || n > high) {
            return out_of_range(value, low, high, path);
        }
        return n;
    }

    // Checks that a number fits a floating type whose largest finite value is limit; integers are
    // accepted too and read as double.
    std::optional<double> real(const answers_json& value, double limit, const std::string& path)
    {
        if (!value.is_number()) {
            fail(path, std::string("expected a number, found ") + type_name(value));
            return std::nullopt;
        }
        const double d = value.get<double>();
        // Written as a negated <= so that a NaN, for which every comparison is false, is refused
        // as well; with limit the largest FLOAT, 1e39 is refused while 1e38 passes.
        if (!(std::fabs(d) <= limit)) {
            fail(path, value.dump() + " is out of range for the value it answers");
            return std::nullopt;
        }
        return d;
    }

private:
    // Shared message for the three range failures, e.g. "300 is out of range (0 to 255)" for
    // bounds 0 and 255; it always returns nullopt so callers can return it directly.
    std::optional<long long> out_of_range(const answers_json& value, long long low, long long high,
                                          const std::string& path)
    {
        fail(path, value.dump() + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
        return std::nullopt;
    }

    // Kept in the order found; nlohmann::json keeps object keys sorted, so within an object that
    // is key order, not the order written in the file.
    std::vector<std::string> m_mistakes;
};

// The bounds come from T itself, so a value that passes the check converts to T without wrapping;
// low can be raised, as nth does with 1.
template <class T>
std::optional<T> whole_of(Checker& check, const answers_json& value, const std::string& path,
                          long long low = std::numeric_limits<T>::min())
{
    const auto n = check.whole(value, low, std::numeric_limits<T>::max(), path);
    return n ? std::optional<T>(static_cast<T>(*n)) : std::nullopt;
}

// Path of a list element, e.g. at("choices", 2) gives "choices[2]"; the walker builds its paths in
// the same form.
std::string at(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Each element of a list, checked by `read`, into `out`.
template <class T, class Read>
void read_list(Checker& check, const answers_json& list, const std::string& path, std::vector<T>& out, Read read)
{
    if (!check.expect(list, answers_json::value_t::array, "a list", path)) {
        return;
    }
    // Elements that fail are left out of out instead of ending the loop, so later elements are
    // still checked; any failed element still makes the whole answers fail.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto value = read(list[i], at(path, i))) {
            out.push_back(*value);
        }
    }
}

// Each element must be a whole number within BYTE's range: [3, 0] passes, while [256] or [-1] is a
// mistake.
std::vector<BYTE> bytes(Checker& check, const answers_json& list, const std::string& path)
{
    std::vector<BYTE> out;
    read_list(check, list, path, out,
              [&](const answers_json& v, const std::string& p) { return whole_of<BYTE>(check, v, p); });
    return out;
}

// A command number as a key: decimal digits only, so that "40x" or " 40" is no command 40.
std::optional<LONG> command_of(Checker& check, const std::string& key, const std::string& path)
{
    // At most 10 digits keeps std::stoll far below long long's limit; anything else, including "",
    // "-1", "+40" or "4e1", becomes -1 and fails the range test.
    const bool digits = !key.empty() && key.size() <= 10 && key.find_first_not_of("0123456789") == std::string::npos;
    const long long n = digits ? std::stoll(key) : -1;
    // A 10-digit key can still exceed LONG, e.g. "9999999999", and is refused here like a key that
    // is no number.
    if (n < 0 || n > std::numeric_limits<LONG>::max()) {
        check.fail(path,
                   "the key must be a command number (0 to " + std::to_string(std::numeric_limits<LONG>::max()) + ")");
        return std::nullopt;
    }
    return static_cast<LONG>(n);
}

// Adds the abort only when it is complete and every key is valid; every key is still visited, so
// an entry with both a bad builtin and an unknown key reports both.
void read_abort(Checker& check, const answers_json& entry, const std::string& path, std::vector<Abort>& out)
{
    if (!check.expect(entry, answers_json::value_t::object, "an object", path)) {
        return;
    }
    Abort abort;
    bool complete = true;
    // Checked apart from the loop, which only sees the keys that are present.
    if (!entry.contains("builtin")) {
        check.fail(path, "the key \"builtin\" is missing");
        complete = false;
    }
    for (const auto& [key, value] : entry.items()) {
        const std::string where = path + "." + key;
        if (key == "builtin") {
            if (!check.expect(value, answers_json::value_t::string, "a builtin's name", where)) {
                complete = false;
            } else if (!is_builtin_name(value.get<std::string>())) {
                check.fail(where, "unknown builtin " + value.dump());
                complete = false;
            } else {
                abort.builtin = value.get<std::string>();
            }
        } else if (key == "nth") {
            // nth must be 1 or more and fit int, so 0 or 1.5 is a mistake.
            const auto nth = whole_of<int>(check, value, where, 1);
            complete = complete && nth.has_value();
            // The fallback 1 never reaches out, since a failed nth has already cleared complete.
            abort.nth = nth.value_or(1);
        } else {
            check.fail(where, "unknown key (known: builtin, nth)");
            complete = false;
        }
    }
    if (complete) {
        out.push_back(abort);
    }
}

// Any name is taken as written and converted to UTF-16 for the map key; only the values are
// checked by read, and a failed value leaves its name out of the map.
template <class T, class Read>
void read_named(Checker& check, const answers_json& object, const std::string& path, std::map<std::u16string, T>& out,
                Read read)
{
    if (!check.expect(object, answers_json::value_t::object, "an object", path)) {
        return;
    }
    for (const auto& [name, value] : object.items()) {
        if (auto v = read(value, path + "." + name)) {
            out[to_utf16(name)] = *v;
        }
    }
}

// Where in the text a byte lies, as editors count: lines and columns from 1.
std::string position_of(const std::string& text, std::size_t byte)
{
    // Clamped so that an index past the end gives the position after the last character. Columns
    // count bytes, so a character of several UTF-8 bytes advances the column once per byte; e.g.
    // in "{\n  x" byte 3 lies at 2:2.
    byte = std::min(byte, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// The first bracket that opens deeper than the answers file may nest: the parser and
// everything that walks the result would otherwise recurse as deep as the file goes.
std::optional<std::size_t> too_deep(const std::string& text)
{
    // Only brackets outside strings count; inside one, a backslash skips the next character so
    // that \" does not end it. Thirty-three opening brackets in a row return the index of the
    // thirty-third, 32.
    std::size_t depth = 0;
    bool in_text = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_text) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_text = false;
            }
        } else if (c == '"') {
            in_text = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_answers_depth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// The parser's walk through the text, for what its result no longer shows: where it
// stopped (the library's error for a number too large for a double carries no
// position), and the keys written more than once in one object (the result keeps the
// last one silently, so an answer the user wrote would be dropped without a word).
class walker final : public nlohmann::json_sax<answers_json> {
public:
    // Every scalar goes through value() so that list positions stay counted; each handler returns
    // true to keep the parse going.
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return enter(true); }
    bool key(string_t& name) override
    {
        Open& object = m_open.back();
        object.key = name;
        // Counted per object, so the same key in two different objects is no repeat; the path is
        // recorded only when the count reaches 2, so a key written three times is listed once.
        if (++object.keys[name] == 2) {
            repeated_keys.push_back(member_path());
        }
        return true;
    }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(false); }
    bool end_array() override { return leave(); }
    // Returning false ends the parse at the first error; the position is kept for
    // read_answers_file.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        stopped_at = position;
        return false;
    }

    std::size_t stopped_at = 0;              // counted from 1; 0 where the whole text parsed
    std::vector<std::string> repeated_keys;  // their key paths, in the order found

private:
    // One per object or list that is open, innermost last.
    struct Open {
        std::string path;
        bool object;
        std::map<std::string, int> keys;  // how often each was written
        std::string key;                  // the latest
        // How many values this list has started so far, which is the index of the next one.
        std::size_t elements = 0;
    };

    // At the top level the path is the key alone, e.g. "choices", the same form script_from_json
    // uses; deeper it is joined with a dot, e.g. "values.p00".
    std::string member_path() const
    {
        const Open& object = m_open.back();
        return object.path.empty() ? object.key : object.path + "." + object.key;
    }
    // The key path of the value that starts now, counted in its list.
    std::string next_path()
    {
        // The top-level value has no path.
        if (m_open.empty()) {
            return {};
        }
        Open& inner = m_open.back();
        // Increments the list's count as a side effect, which is why every value, scalar or not,
        // must call this exactly once: the second object in "aborts" becomes "aborts[1]", and its
        // key "nth" becomes "aborts[1].nth".
        return inner.object ? member_path() : at(inner.path, inner.elements++);
    }
    bool value()
    {
        next_path();
        return true;
    }
    bool enter(bool object)
    {
        // The path is taken before the push, so it is the new value's place in its parent.
        m_open.push_back({next_path(), object, {}, {}});
        return true;
    }
    bool leave()
    {
        m_open.pop_back();
        return true;
    }

    std::vector<Open> m_open;
};

// The library's explanation without its prefixes: its exception's id and the position,
// which is given in our own terms.
std::string explanation(std::string what)
{
    // Example: "[json.exception.x] parse error at a: b" first loses everything up to the first "]
    // ", then everything up to the first ": ", leaving "b".
    if (const auto id_end = what.find("] "); what.starts_with("[json.exception.") && id_end != std::string::npos) {
        what.erase(0, id_end + 2);
    }
    if (const auto colon = what.find(": "); what.starts_with("parse error") && colon != std::string::npos) {
        what.erase(0, colon + 2);
    }
    return what;
}

}  // namespace

// Throws at once when the top is not an object, since nothing else can be checked then; otherwise
// it visits every key, collects all mistakes, throws them together and returns the script only
// when none was found. Keys left out keep the values of a default Script.
Script script_from_json(const nlohmann::json& answers)
{
    Checker check;
    Script script;
    if (!check.expect(answers, answers_json::value_t::object, "an object", "the answers")) {
        throw answers_error(check.mistakes());
    }
    for (const auto& [key, value] : answers.items()) {
        // Top-level paths are the bare key, matching the walker's form for repeated keys.
        const std::string& path = key;
        if (key == "choices") {
            read_list(check, value, path, script.choices,
                      [&](const answers_json& v, const std::string& p) { return whole_of<LONG>(check, v, p); });
        } else if (key == "entries") {
            read_list(check, value, path, script.entries, [&](const answers_json& v, const std::string& p) {
                // The value must fit FLOAT before the cast: 12.5 passes and 1e39 is refused.
                const auto d = check.real(v, std::numeric_limits<FLOAT>::max(), p);
                return d ? std::optional<FLOAT>(static_cast<FLOAT>(*d)) : std::nullopt;
            });
        } else if (key == "responseCodes") {
            if (check.expect(value, answers_json::value_t::object, "an object", path)) {
                for (const auto& [command, codes] : value.items()) {
                    const std::string where = path + "." + command;
                    // Key and list are both checked even when one of them fails, so both mistakes
                    // appear; the list is stored only under a valid number.
                    const auto number = command_of(check, command, where);
                    auto list = bytes(check, codes, where);
                    if (number) {
                        script.response_codes[*number] = std::move(list);
                    }
                }
            }
        } else if (key == "moreStatus") {
            script.more_status = bytes(check, value, path);
        } else if (key == "aborts") {
            if (check.expect(value, answers_json::value_t::array, "a list", path)) {
                for (std::size_t i = 0; i < value.size(); ++i) {
                    read_abort(check, value[i], at(path, i), script.aborts);
                }
            }
        } else if (key == "aborted") {
            // Only true or false is accepted; 0 and 1 are mistakes.
            if (check.expect(value, answers_json::value_t::boolean, "true or false", path)) {
                script.aborted = value.get<bool>();
            }
        } else if (key == "abortMethods") {
            read_list(check, value, path, script.abort_methods,
                      [&](const answers_json& v, const std::string& p) -> std::optional<std::u16string> {
                          if (!check.expect(v, answers_json::value_t::string, "a method's name", p)) {
                              return std::nullopt;
                          }
                          return to_utf16(v.get<std::string>());
                      });
        } else if (key == "values") {
            read_named(check, value, path, script.values, [&](const answers_json& v, const std::string& p) {
                // Any finite double passes, since the limit is DOUBLE's largest value.
                return check.real(v, std::numeric_limits<DOUBLE>::max(), p);
            });
        } else if (key == "ids") {
            // Each id must fit SHORT: 7 passes, 40000 does not.
            read_named(check, value, path, script.ids,
                       [&](const answers_json& v, const std::string& p) { return whole_of<SHORT>(check, v, p); });
        } else {
            check.fail(path,
                       "unknown key (known: choices, entries, responseCodes, moreStatus, aborts, aborted, "
                       "abortMethods, values, ids)");
        }
    }
    // Mistakes here come from the keys and their values; a top level of the wrong type has already
    // thrown.
    if (!check.mistakes().empty()) {
        throw answers_error(check.mistakes());
    }
    return script;
}

// Each failure before the script check throws at once through fail or fail_at. The steps run in
// order: folder check, open, read, depth scan, walk, parse, then repeated keys and the script
// check together.
Script read_answers_file(const std::string& path)
{
    const auto fail = [&](const std::string& what) { throw answers_error({path + ": " + what}); };
    // A place in the text as compilers give it, so that editors can jump there.
    const auto fail_at = [&](const std::string& text, std::size_t byte, const std::string& what) {
        throw answers_error({path + ":" + position_of(text, byte) + ": " + what});
    };
    std::error_code ec;
    // The error_code overload does not throw; when the path cannot be examined, e.g. it does not
    // exist, this is false and the open below reports the problem.
    if (std::filesystem::is_directory(path, ec)) {
        fail("is a folder, not an answers file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fail(std::string("cannot open: ") + std::strerror(errno));
    }
    std::ostringstream content;
    content << file.rdbuf();
    // An empty file is no read error: it passes here and is reported by the parser as malformed
    // JSON.
    if (file.bad()) {
        fail("cannot read");
    }
    const std::string text = content.str();
    // Scanned before either parse runs, so neither ever sees nesting past the limit.
    if (const auto deep = too_deep(text)) {
        fail_at(text, *deep, "nested deeper than " + std::to_string(max_answers_depth) + " levels");
    }
    walker walk;
    // Its result is not used: it fills stopped_at and repeated_keys, and the full parse below
    // reports the same error as an exception.
    answers_json::sax_parse(text, &walk);
    answers_json answers;
    try {
        answers = answers_json::parse(text);
    } catch (const answers_json::exception& e) {
        // stopped_at counts from 1 while position_of takes a byte index, so 2 becomes byte 1,
        // given as 1:2 on a first line; 0 maps to the start of the text.
        fail_at(text, walk.stopped_at > 0 ? walk.stopped_at - 1 : 0, "malformed JSON: " + explanation(e.what()));
    }
    // Repeated keys are listed first and fail the file on their own, even when script_from_json
    // finds nothing.
    std::vector<std::string> mistakes;
    for (const auto& key : walk.repeated_keys) {
        mistakes.push_back(path + ": " + key + ": the key is written more than once");
    }
    try {
        // Runs even after repeated keys, so one attempt lists every mistake; its mistakes carry no
        // file name, which is prefixed to each below.
        Script script = script_from_json(answers);
        if (mistakes.empty()) {
            return script;
        }
    } catch (const answers_error& e) {
        for (const auto& mistake : e.mistakes) {
            mistakes.push_back(path + ": " + mistake);
        }
    }
    // The list is never empty here: either a repeated key was found or script_from_json threw with
    // at least one mistake.
    throw answers_error(std::move(mistakes));
}

// The base class is initialized before the member, so the lambda reads mistakes_ while it still
// holds the list, before it is moved into mistakes.
answers_error::answers_error(std::vector<std::string> mistakes_)
    : std::runtime_error([&] {
          std::string text;
          for (const auto& mistake : mistakes_) {
              // A newline goes between mistakes, none before the first or after the last, so two
              // mistakes a and b give "a\nb".
              text += (text.empty() ? "" : "\n") + mistake;
          }
          return text;
      }()),
      mistakes(std::move(mistakes_))
{
}

}  // namespace zeb::demo
