// The demo host: loads the plug-in module as a host does, prints its identity answers,
// registers every item and prints what the plug-in builds for one item or for all.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "demo/answers.h"
#include "demo/dump.h"
#include "server/server.h"
#include "standin/builtins.h"
#include "standin/module_loader.h"
#include "standin/session.h"

using namespace zeb;
using namespace zeb::demo;
using namespace zeb::standin;

namespace {

// Readable text of a dump: one "key: value" per line, nested by indentation.
void print_text(const json& value, int indent, std::ostream& out)
{
    // The pad grows by two spaces per nesting level, because each recursive call below passes
    // indent + 2.
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // A non-empty object or array goes under its key as an indented block. An empty one
            // stays on the key's line as {} or [] through dump(). Strings print bare, without the
            // JSON quotes. For example, {"a":{"b":"x"}} prints "a:" and then "  b: x".
            if (item.is_structured() && !item.empty()) {
                out << pad << key << ":\n";
                print_text(item, indent + 2, out);
            } else {
                out << pad << key << ": " << (item.is_string() ? item.get<std::string>() : item.dump()) << "\n";
            }
        }
    } else if (value.is_array()) {
        for (const auto& item : value) {
            // Array elements that are objects or arrays get a lone "-" line with their contents
            // indented below it. This holds even when they are empty, so an empty element prints
            // just "-".
            if (item.is_structured()) {
                out << pad << "-\n";
                print_text(item, indent + 2, out);
            } else {
                out << pad << "- " << (item.is_string() ? item.get<std::string>() : item.dump()) << "\n";
            }
        }
    } else {
        // Only a bare scalar reaches this branch, which happens only at the top level or in a
        // recursive call. It prints through dump(), so a string keeps its quotes here.
        out << pad << value.dump() << "\n";
    }
}

// Each identity property is fetched on its own, and a failing getter leaves {"error": text} under
// its key instead of stopping the dump. That way, one failed answer does not hide the others.
json identity(IKernelInformation& info)
{
    // A null BSTR becomes JSON null, so a missing answer stays distinct from an empty string.
    auto text = [](HRESULT hr, bstr& value) -> json {
        if (FAILED(hr)) {
            return {{"error", hresult_text(hr)}};
        }
        return value.get() == nullptr ? json(nullptr) : json(to_utf8(value.view()));
    };
    // The picture reads "picture" when there is no picture or it lacks IPicture. Otherwise it
    // gives the size in HIMETRIC units. The results of get_Width and get_Height are not checked,
    // so a failed read leaves 0.
    auto picture = [](HRESULT hr, com_ptr<IPictureDisp>& value) -> json {
        if (FAILED(hr)) {
            return {{"error", hresult_text(hr)}};
        }
        com_ptr<IPicture> pic;
        if (!value || FAILED(value.get()->QueryInterface(iid_of<IPicture>, pic.put_void()))) {
            return "picture";
        }
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        pic->get_Width(&width);
        pic->get_Height(&height);
        return {{"widthHimetric", width}, {"heightHimetric", height}};
    };
    json out;
    bstr value;
    com_ptr<IPictureDisp> icon;
    out["ManufacturerIcon"] = picture(info.get_ManufacturerIcon(icon.put()), icon);
    out["ManufacturerName"] = text(info.get_ManufacturerName(value.put()), value);
    out["DeviceIcon"] = picture(info.get_DeviceIcon(icon.put()), icon);
    out["DeviceName"] = text(info.get_DeviceName(value.put()), value);
    out["DeviceDescription"] = text(info.get_DeviceDescription(value.put()), value);
    out["ExternalHelpFile"] = text(info.get_ExternalHelpFile(value.put()), value);
    json menus = json::object();
    // Menu entries 0 through 13 inclusive are queried, which makes fourteen keys, each the id in
    // decimal.
    for (LONG id = 0; id <= 13; ++id) {
        menus[std::to_string(id)] = text(info.get_StdMenuEntry(id, value.put()), value);
    }
    out["StdMenuEntry"] = menus;
    out["ServerPath"] = text(info.get_ServerPath(value.put()), value);
    out["ServerName"] = text(info.get_ServerName(value.put()), value);
    out["GetLocalVersion"] = text(info.get_GetLocalVersion(value.put()), value);
    return out;
}

// One method run with the answers of a script: the builtin calls as the host saw them.
json run_method(Session& session, const std::string& name, Script script, bool in_abort)
{
    // The script is loaded and the log cleared before execute. The builtin calls then get the
    // scripted answers, and the log shows only this run.
    MethodBuiltins& builtins = session.host.builtins();
    builtins.load(std::move(script));
    session.host.clear_log();
    // The result goes out as hresult_text. main compares that text with the text of S_OK to pick
    // exit code 2.
    const HRESULT result = session.execute(to_utf16(name), in_abort);
    json diagnostics = json::array();
    for (const auto& text : session.host.diagnostics()) {
        diagnostics.push_back(to_utf8(text));
    }
    json values = json::object();
    // The variable values the builtins recorded are keyed by UTF-8 name. Alongside them,
    // "unanswered" reports builtins.unanswered.
    for (const auto& [variable, value] : builtins.values) {
        values[to_utf8(variable)] = value;
    }
    return {{"method", name},
            {"result", hresult_text(result)},
            {"log", method_log(session.host)},
            {"diagnostics", diagnostics},
            {"failedBuilds", failed_builds(session)},
            {"values", values},
            {"unanswered", builtins.unanswered}};
}

// The module a host installed beside the demo host, as `cmake --install` lays them out
// (the build tree keeps a link to the module beside it too).
std::string module_beside_program(const char* argv0)
{
    // /proc/self/exe gives the running program's real path. If it cannot be read, argv0 is made
    // absolute against the current directory instead. If that fails too, the path is empty and
    // only the bare module file name is returned.
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        program = std::filesystem::absolute(argv0, ec);
    }
    return (program.parent_path() / ZEB_MODULE_FILE_NAME).string();
}

// The registered item `name` must name, of the kind `wanted` (any kind if none), or why not.
std::string unknown_item(Session& session, const std::string& name, std::optional<ItemKind> wanted)
{
    // find matches the name alone, whatever the item's kind.
    AttrsObject* item = session.find(to_utf16(name));
    if (item == nullptr) {
        return "no item is named \"" + name + "\" (zebhost items lists them)";
    }
    // A kind mismatch only fails when the items registry has no entry of the wanted kind under
    // this name. This covers a name registered under several kinds, where find returned another
    // kind first. An empty string means the name is acceptable.
    if (wanted && item->kind() != *wanted &&
        session.host.items().find(to_utf16(name), static_cast<LONG>(*wanted)) == nullptr) {
        return "\"" + name + "\" is a " + kind_name(static_cast<LONG>(item->kind())) + ", not a " +
               kind_name(static_cast<LONG>(*wanted));
    }
    return {};
}

void print(const json& value, bool as_json)
{
    if (as_json) {
        std::cout << value.dump(2) << "\n";
    } else {
        print_text(value, 0, std::cout);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Demo host: loads the ZEBQRN plug-in and shows what it answers and builds"};
    // The default is computed before the options are declared, so capture_default_str shows the
    // real path in --help.
    std::string module_path = module_beside_program(argv[0]);
    app.add_option("--module", module_path, "the plug-in module to load (default: the one beside zebhost)")
        ->capture_default_str();
    bool as_json = false;
    // --json is declared on the app and on every subcommand, all bound to the same as_json. It is
    // therefore accepted before or after the subcommand word.
    app.add_flag("--json", as_json, "print JSON instead of text");
    // Exactly one subcommand must be given; CLI11 takes a positive count as both the minimum and
    // the maximum.
    app.require_subcommand(1);
    auto* info = app.add_subcommand("info", "the device's identity answers");
    auto* items = app.add_subcommand("items", "every registered item, by kind, in catalogue order");
    auto* show = app.add_subcommand("show", "the attributes the plug-in builds for one item");
    std::string name;
    // show and run share name, since only one subcommand is ever parsed.
    show->add_option("NAME", name, "the item's DD name")->required();
    show->add_flag("--json", as_json, "print JSON instead of text");
    auto* run = app.add_subcommand("run", "runs one method with a script of answers and prints the builtin calls");
    run->add_option("NAME", name, "the method's DD name")->required();
    std::string answers_path;
    auto* answers =
        run->add_option("--answers", answers_path, "a JSON file of answers (choices, entries, responseCodes, ...)");
    bool in_abort = false;
    run->add_flag("--in-abort", in_abort, "run it as an abort method runs");
    run->add_flag("--json", as_json, "print JSON instead of text");
    auto* dump = app.add_subcommand("dump", "the attributes of every item");
    dump->add_flag("--json", as_json, "print JSON instead of text");
    info->add_flag("--json", as_json, "print JSON instead of text");
    items->add_flag("--json", as_json, "print JSON instead of text");
    // Exit codes: 0 done, 1 a mistake in what was asked (or a module that does not load),
    // 2 the plug-in's request failed. The parser's own codes would tell a typo apart from
    // nothing a user can act on, so every mistake it finds is a 1.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A misspelt subcommand reads to the parser as a missing one: name the word.
        for (int i = 1; i < argc; ++i) {
            const std::string word = argv[i];
            if (word == "--module") {
                ++i;
            } else if (!word.starts_with('-')) {
                const auto subcommands =
                    app.get_subcommands([&](const CLI::App* sub) { return sub->get_name() == word; });
                if (subcommands.empty()) {
                    std::cerr << "zebhost: \"" << word << "\" is no subcommand (info, items, show, run, dump)\n";
                    return 1;
                }
                break;
            }
        }
        // app.exit prints the parser's message or the help and returns its code. --help gives 0
        // and stays 0; every other parse error becomes 1.
        return app.exit(e) == 0 ? 0 : 1;
    }
    try {
        // The answers are checked before anything runs.
        Script script;
        // The answers file is read before the module is loaded. A malformed file therefore exits
        // with 1 through answers_error before any plug-in code runs.
        if (*run && answers->count() > 0) {
            if (answers_path.empty()) {
                std::cerr << "zebhost: --answers: the path is empty (name an answers file, or leave --answers out)\n";
                return 1;
            }
            script = read_answers_file(answers_path);
        }
        PluginModule module(module_path);
        if (*info) {
            // info needs only the KernelInformation object: no session and no registration.
            print(identity(*module.create<IKernelInformation>(clsid::KernelInformation).get()), as_json);
            return 0;
        }
        Session session(module.create<IDDDataModel>(clsid::DDDataModel));
        // Every item is registered before items, show, run or dump are handled. A failure stops
        // here with exit code 1.
        const HRESULT registered = session.init_all();
        if (FAILED(registered)) {
            std::cerr << "registration failed: " << hresult_text(registered) << "\n";
            return 1;
        }
        if (*items) {
            // The std::map orders kinds by their numeric value. Names within a kind keep the order
            // of the registry's entries.
            std::map<LONG, std::vector<std::string>> by_kind;
            for (ModelItem* entry : session.host.items().entries) {
                by_kind[static_cast<LONG>(entry->attrs.kind())].push_back(to_utf8(entry->attrs.name()));
            }
            json out = json::object();
            std::size_t total = 0;
            for (const auto& [kind, names] : by_kind) {
                out[kind_name(kind)] = names;
                total += names.size();
            }
            if (as_json) {
                std::cout << json{{"total", total}, {"kinds", out}}.dump(2) << "\n";
            } else {
                std::cout << total << " items\n";
                for (const auto& [kind, names] : by_kind) {
                    std::cout << kind_name(kind) << " (" << names.size() << ")\n";
                    for (const auto& item : names) {
                        std::cout << "  " << item << "\n";
                    }
                }
            }
            return 0;
        }
        if (*run || *show) {
            // run accepts only a METHOD, while show accepts any kind. Checking here keeps a wrong
            // name at exit code 1 rather than 2.
            if (const auto why = unknown_item(session, name, *run ? std::optional(ItemKind::METHOD) : std::nullopt);
                !why.empty()) {
                std::cerr << "zebhost: " << why << "\n";
                return 1;
            }
        }
        if (*run) {
            const json out = run_method(session, name, std::move(script), in_abort);
            print(out, as_json);
            // Any result other than S_OK's text gives exit code 2.
            return out["result"] == hresult_text(S_OK) ? 0 : 2;
        }
        if (*show) {
            // find cannot return null here, because unknown_item above has already rejected names
            // it does not find.
            const json out = demo::show(session, *session.find(to_utf16(name)));
            print(out, as_json);
            return out.contains("error") ? 2 : 0;
        }
        // Only dump remains at this point, since every other subcommand has returned.
        print(dump_all(session), as_json);
        return 0;
    } catch (const answers_error& e) {
        // The answers error message is printed as it stands, with no "zebhost:" prefix.
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zebhost: " << e.what() << "\n";
        return 1;
    } catch (const hresult_error& e) {
        std::cerr << "zebhost: failed: " << hresult_text(e.code()) << "\n";
        return 1;
    }
}
