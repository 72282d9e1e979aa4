// The demo host on mistakes: a wrong name, a wrong answers file or a failed run must say
// what is wrong and end with a non-zero code, never run on with a guess or crash.
#if defined(ZEB_DEMO_HOST)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "tests/support.h"

// Declared so that posix_spawn can hand the demo host the same environment the test runs in.
extern char** environ;

namespace zeb::testing {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the host could not be started, so such a run never matches an expected exit
    // code of 0, 1 or 2.
    int exit_code = -1;
    std::string out;  // what it printed, standard output then standard error
};

// Reads the whole file as bytes; a file that could not be opened gives an empty string rather than
// an error.
std::string read_text(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A folder of the test's own, removed afterwards; in texts, "{answers}" stands for the
// answers file in it and "{dir}" for the folder.
class Scratch {
public:
    // mkdtemp rewrites the six X's in place, which is why the template is kept in a writable
    // std::string. On failure the constructor throws, so no Scratch ever exists without its
    // folder.
    Scratch()
    {
        std::string name = (fs::temp_directory_path() / "zebhost_test.XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        dir = name;
    }
    // Copying is forbidden because each copy's destructor would remove the same folder.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    // Removes the folder along with everything a run left in it: the answers file and the captured
    // out and err files.
    ~Scratch() { fs::remove_all(dir); }

    // Expands the marks in `text`, for example "{dir}/none.json" becomes "<folder>/none.json".
    // Args and expected messages both go through this, so they name the same real paths.
    std::string fill(std::string text) const
    {
        for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{answers}", answers().string()},
                                          std::pair<std::string, std::string>{"{dir}", dir.string()}}) {
            // The next search starts after the inserted value, so a value that itself contains the
            // mark is not expanded again and the loop cannot run forever.
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
                text.replace(at, mark.size(), value);
            }
        }
        return text;
    }
    // A fixed name inside the folder; "{answers}" names this path even when no answers file was
    // written.
    fs::path answers() const { return dir / "answers.json"; }

    fs::path dir;
};

// Runs the demo host with `args` and, if given, an answers file.
Outcome run_demo_host(const Scratch& scratch, const std::vector<std::string>& args,
                      const std::optional<std::string>& answers)
{
    // The temporary stream is flushed and closed at the end of this statement, before the host
    // starts. Without answers no file is written, so "{answers}" then points at a missing file.
    if (answers) {
        std::ofstream(scratch.answers(), std::ios::binary) << *answers;
    }
    // The first word is both argv[0] and the path given to posix_spawn, which does not search
    // PATH, so the macro has to hold a usable path to the host.
    std::vector<std::string> words = {ZEB_DEMO_HOST};
    for (const std::string& arg : args) {
        words.push_back(scratch.fill(arg));
    }
    // These pointers point into the strings in `words`, which therefore must not change until the
    // spawn is done. The trailing null ends the list as exec expects.
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // In the child, descriptors 1 and 2 are opened on files in the scratch folder, truncated, with
    // mode 0600. Output is read back only after the child has exited, so no pipe can fill up and
    // block it.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const fs::path out = scratch.dir / "out";
    const fs::path err = scratch.dir / "err";
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Outcome outcome;
    // If the spawn fails, the case is marked failed and the outcome keeps exit code -1 and empty
    // output.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal gets 128 plus the signal number; a crash on SIGSEGV (11)
        // gives 139. That code never equals an expected exit code, so a crash fails the case.
        outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.out = read_text(out) + read_text(err);
    } else {
        ADD_FAILURE() << "cannot start " << argv[0];
    }
    posix_spawn_file_actions_destroy(&files);
    return outcome;
}

// Builds a document with `depth` empty lists inside one another; depth 3 gives {"choices":
// [[[]]]}. A large depth checks that the host rejects deep nesting with a message instead of
// overflowing its stack.
std::string nested(std::size_t depth)
{
    return "{\"choices\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// 200,000 zeros followed by 0.5, so the only mistake sits at index 200000 of a long list.
std::string long_choices_with_a_fraction_at_the_end()
{
    std::string text = "{\"choices\": [";
    for (int i = 0; i < 200000; ++i) {
        text += "0, ";
    }
    return text + "0.5]}";
}

// One failing or passing run of the host. The messages may contain the marks Scratch fills in, and
// each must appear somewhere in the combined output, in any order.
struct Case {
    const char* label;
    std::vector<std::string> args;
    std::optional<std::string> answers;
    std::vector<std::string> messages;  // each must appear in what it printed
    int exit_code;
};

// clang-format off
const Case cases[] = {
    {"an unknown item to show", {"show", "nosuch"}, {},
     {"zebhost: no item is named \"nosuch\""}, 1},
    {"an unknown method to run", {"run", "nosuch"}, {},
     {"zebhost: no item is named \"nosuch\""}, 1},
    {"a variable to run", {"run", "p00"}, {},
     {"zebhost: \"p00\" is a VARIABLE, not a METHOD"}, 1},
    {"a module that is not there", {"--module", "{dir}/nothing.so", "info"}, {},
     {"zebhost: cannot load the plug-in module {dir}/nothing.so"}, 1},
    {"an answers file that is not there", {"run", "exit_method", "--answers", "{dir}/none.json"}, {},
     {"{dir}/none.json: cannot open: No such file or directory"}, 1},
    {"a folder as the answers file", {"run", "exit_method", "--answers", "{dir}"}, {},
     {"{dir}: is a folder, not an answers file"}, 1},
    {"malformed JSON", {"run", "exit_method", "--answers", "{answers}"}, R"({"choices": [0,]})",
     {"{answers}:1:16: malformed JSON: syntax error"}, 1},
    {"malformed JSON on a later line", {"run", "exit_method", "--answers", "{answers}"},
     "{\n  \"choices\": [0\n  1]\n}",
     {"{answers}:3:3: malformed JSON: syntax error"}, 1},
    {"an answers file that is no object", {"run", "exit_method", "--answers", "{answers}"}, "[0]",
     {"{answers}: the answers: expected an object, found a list"}, 1},
    {"a misspelt key", {"run", "exit_method", "--answers", "{answers}"}, R"({"choise": [1]})",
     {"{answers}: choise: unknown key"}, 1},
    {"a misspelt builtin to abort in", {"run", "exit_method", "--answers", "{answers}"},
     R"({"aborts": [{"builtin": "Acknowlege"}]})",
     {"{answers}: aborts[0].builtin: unknown builtin \"Acknowlege\""}, 1},
    {"an unknown key in an abort", {"run", "exit_method", "--answers", "{answers}"},
     R"({"aborts": [{"builtin": "Acknowledge", "nht": 2}]})",
     {"{answers}: aborts[0].nht: unknown key"}, 1},
    {"an abort without its builtin", {"run", "exit_method", "--answers", "{answers}"}, R"({"aborts": [{"nth": 2}]})",
     {"{answers}: aborts[0]: the key \"builtin\" is missing"}, 1},
    {"nth 0", {"run", "exit_method", "--answers", "{answers}"}, R"({"aborts": [{"builtin": "Acknowledge", "nth": 0}]})",
     {"{answers}: aborts[0].nth: 0 is out of range (1 to 2147483647)"}, 1},
    {"a choice that is no whole number", {"run", "exit_method", "--answers", "{answers}"}, R"({"choices": [0, 1.5]})",
     {"{answers}: choices[1]: 1.5 is not a whole number"}, 1},
    {"a choice beyond 32 bits", {"run", "exit_method", "--answers", "{answers}"}, R"({"choices": [4294967296]})",
     {"{answers}: choices[0]: 4294967296 is out of range (-2147483648 to 2147483647)"}, 1},
    {"a response code beyond a byte", {"run", "exit_method", "--answers", "{answers}"},
     R"({"responseCodes": {"40": [0, 300]}})",
     {"{answers}: responseCodes.40[1]: 300 is out of range (0 to 255)"}, 1},
    {"a command key that is no number", {"run", "exit_method", "--answers", "{answers}"},
     R"({"responseCodes": {"4O": [0]}})",
     {"{answers}: responseCodes.4O: the key must be a command number (0 to 2147483647)"}, 1},
    {"a more-status code below 0", {"run", "exit_method", "--answers", "{answers}"}, R"({"moreStatus": [-1]})",
     {"{answers}: moreStatus[0]: -1 is out of range (0 to 255)"}, 1},
    {"an entry beyond a float", {"run", "exit_method", "--answers", "{answers}"}, R"({"entries": [1e39]})",
     {"{answers}: entries[0]: 1e+39 is out of range for the value it answers"}, 1},
    {"an id beyond 16 bits", {"run", "exit_method", "--answers", "{answers}"}, R"({"ids": {"p00": 40000}})",
     {"{answers}: ids.p00: 40000 is out of range (-32768 to 32767)"}, 1},
    {"wrong types", {"run", "exit_method", "--answers", "{answers}"},
     R"({"choices": "0", "aborted": 1, "abortMethods": [7], "values": {"p00": "1021"}})",
     {"{answers}: choices: expected a list, found a text", "{answers}: aborted: expected true or false, found a number",
      "{answers}: abortMethods[0]: expected a method's name, found a number",
      "{answers}: values.p00: expected a number, found a text"}, 1},
    {"every mistake at once", {"run", "exit_method", "--answers", "{answers}"},
     R"({"choise": 1, "choices": [1.5], "ids": {"x": 1e6}})",
     {"{answers}: choise: unknown key", "{answers}: choices[0]: 1.5 is not a whole number",
      "{answers}: ids.x: 1000000.0 is out of range (-32768 to 32767)"}, 1},
    {"an answers file nested 100,000 deep", {"run", "exit_method", "--answers", "{answers}"}, nested(100000),
     {"{answers}:1:44: nested deeper than 32 levels"}, 1},
    {"a long list with one mistake at its end", {"run", "exit_method", "--answers", "{answers}"},
     long_choices_with_a_fraction_at_the_end(),
     {"{answers}: choices[200000]: 0.5 is not a whole number"}, 1},
    {"a key written twice", {"run", "exit_method", "--answers", "{answers}"}, R"({"choices": [0], "choices": [1]})",
     {"{answers}: choices: the key is written more than once"}, 1},
    {"keys written twice deeper down, with another mistake", {"run", "exit_method", "--answers", "{answers}"},
     R"({"values": {"p00": 1, "p00": 2, "p00": 3}, "aborts": [{"builtin": "Acknowledge"}, {"nth": 1, "nth": 2}],
         "choise": 1})",
     {"{answers}: values.p00: the key is written more than once",
      "{answers}: aborts[1].nth: the key is written more than once",
      "{answers}: aborts[1]: the key \"builtin\" is missing", "{answers}: choise: unknown key"}, 1},
    {"an empty path for the answers file", {"run", "exit_method", "--answers", ""}, {},
     {"zebhost: --answers: the path is empty"}, 1},
    {"--answers without its path", {"run", "exit_method", "--answers"}, {},
     {"--answers: 1 required TEXT missing"}, 1},
    {"--answers given twice", {"run", "exit_method", "--answers", "{answers}", "--answers", "{answers}"}, "{}",
     {"--answers"}, 1},
    {"a misspelt subcommand", {"--json", "shwo", "p00"}, {},
     {"zebhost: \"shwo\" is no subcommand (info, items, show, run, dump)"}, 1},
    {"no subcommand", {}, {},
     {"A subcommand is required"}, 1},
    {"a value read as an integer without an answer", {"run", "cmd_130", "--answers", "{answers}"},
     R"({"choices": [2, 1]})",
     {"result: E_UNEXPECTED (0x8000FFFF)", "- GetIntValue(\"p00\")"}, 2},
    {"a value read as an integer beyond 16 bits", {"run", "cmd_130", "--answers", "{answers}"},
     R"({"choices": [2, 1], "values": {"p00": 40000}})",
     {"result: DISP_E_OVERFLOW (0x8002000A)", "- GetIntValue(\"p00\"): 40000 is no 16-bit whole number"}, 2},
    {"a run that needs no answers", {"run", "exit_method"}, {},
     {"result: S_OK (0x00000000)"}, 0},
};
// clang-format on

TEST(DemoHost, MistakesAreReportedWithANonZeroExit)
{
    // Each case gets a fresh folder, so an answers file or output from one case can never leak
    // into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Scratch scratch;
        const Outcome outcome = run_demo_host(scratch, c.args, c.answers);
        // The printed output is cut to 2,000 characters so that a failure message stays readable
        // even for the long-list and deep-nesting cases.
        EXPECT_EQ(outcome.exit_code, c.exit_code) << outcome.out.substr(0, 2000);
        for (const std::string& message : c.messages) {
            // Each expected message is filled in the same way as the args, so paths in it match
            // this case's folder.
            EXPECT_NE(outcome.out.find(scratch.fill(message)), std::string::npos)
                << "expected: " << scratch.fill(message) << "\nprinted: " << outcome.out.substr(0, 2000);
        }
    }
}

// The dump shows every item as `show` shows it, an item that an earlier one had built on
// the way included: each built once. The dump is the demo host's own; each item's show is
// made here, through the same session code, to keep the test short.
TEST(DemoHost, DumpShowsEveryItemAsShowDoes)
{
    const Scratch scratch;
    // Runs the host's own dump once with no answers file.
    const Outcome outcome = run_demo_host(scratch, {"dump", "--json"}, {});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out.substr(0, 2000);
    // The whole combined output is parsed as JSON, so a successful dump must write nothing to
    // standard error, or parsing fails.
    const demo::json dump = demo::json::parse(outcome.out);
    // The dump must list exactly 315 items; a different count stops the test before the items are
    // compared.
    ASSERT_EQ(dump.at("items").size(), 315u);
    for (const demo::json& item : dump.at("items")) {
        const std::string name = item.at("name");
        SCOPED_TRACE(name);
        // Each item gets a new session, so its show cannot depend on anything an earlier item
        // built.
        auto session = make_session();
        // The item is looked up by its name converted to UTF-16, and the result is dereferenced
        // directly, so every name in the dump must be one the session can find.
        demo::json shown = demo::show(*session, *session->find(to_utf16(name)));
        // These two keys are removed from the show result before comparing, so the comparison
        // expects the dump's items to be written without them.
        shown.erase("diagnostics");
        shown.erase("failedBuilds");
        // The items are compared as serialized text, so a mismatch prints both documents in full.
        EXPECT_EQ(item.dump(), shown.dump());
    }
}

}  // namespace
}  // namespace zeb::testing

#endif
