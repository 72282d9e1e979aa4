// host/ZEBHartComps.idl restates the host interfaces that the C++ headers of host/
// declare, for the type libraries: hosts that reach the classes through IDispatch see
// the IDL's version, the plug-in implements the header's. Both are read here as text
// and must declare the same interfaces, ids, members, in slot order, and parameters.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A file's text without its comments, every run of blanks and line ends one blank.
std::string source_text(const fs::path& path)
{
    std::ifstream in(path);
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        text += line.substr(0, line.find("//")) + ' ';
    }
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

std::vector<std::smatch> matches(const std::string& text, const std::regex& pattern)
{
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

// A parameter list as "Type* Name, ...": each type is all before the last word, without
// blanks, and named as C++ names it.
std::string parameters(const std::string& list)
{
    const std::regex parameter(R"(^ *(.+?) *(\w+) *$)");
    std::string out;
    std::istringstream in(list);
    for (std::string text; std::getline(in, text, ',');) {
        std::smatch m;
        if (!std::regex_match(text, m, parameter)) {
            continue;
        }
        std::string type = std::regex_replace(m[1].str(), std::regex(" "), "");
        type = std::regex_replace(type, std::regex(R"(^long\b)"), "LONG");  // automation's name for it
        out += (out.empty() ? "" : ", ") + type + " " + m[2].str();
    }
    return out;
}

// Each interface as lines (a failure shows their difference): its name and id, then one
// line per member in slot order.
using Interfaces = std::map<std::string, std::string>;

// The C++ declarations of host/: the ids of every interface, the members of those in plugin.h.
Interfaces header_interfaces(const fs::path& host)
{
    std::map<std::string, std::string> ids;
    for (const auto& entry : fs::directory_iterator(host)) {
        if (entry.path().extension() == ".h") {
            const std::string text = source_text(entry.path());
            for (const auto& m : matches(text, std::regex(R"re(ZEB_DECLARE_IID\((\w+), "([0-9A-F-]+)"\))re"))) {
                ids[m[1]] = m[2];
            }
        }
    }
    Interfaces out;
    const std::string plugin = source_text(host / "plugin.h");
    for (const auto& s : matches(plugin, std::regex(R"(struct (\w+) : IDispatch \{(.*?)\};)"))) {
        auto& lines = out[s[1]];
        lines = s[1].str() + " " + ids[s[1]] + "\n";
        const std::string body = s[2];
        for (const auto& m : matches(body, std::regex(R"(virtual HRESULT STDMETHODCALLTYPE (\w+)\(([^)]*)\) = 0;)"))) {
            lines += m[1].str() + "(" + parameters(m[2]) + ")\n";
        }
    }
    for (const auto& [name, id] : ids) {
        if (!out.count(name)) {
            out[name] = name + " " + id + "\n";
        }
    }
    return out;
}

// The IDL's interfaces: a property's accessors take the C++ prefix of their kind.
Interfaces idl_interfaces(const fs::path& idl)
{
    const std::string text = source_text(idl);
    Interfaces out;
    const std::regex interface(R"(\[([^\]]*)\] interface (\w+) : IDispatch \{(.*?)\};)");
    const std::regex uuid(R"(uuid\(([0-9A-F-]+)\))");
    const std::regex member(R"(\[([^\]]*)\] HRESULT (\w+)\(([^;]*)\);)");
    const std::regex accessor(R"(\b(propget|propputref|propput)\b)");
    const std::map<std::string, std::string> prefixes = {
        {"propget", "get_"}, {"propput", "put_"}, {"propputref", "putref_"}};
    for (const auto& i : matches(text, interface)) {
        const std::string attributes = i[1];
        std::smatch id;
        std::regex_search(attributes, id, uuid);
        auto& lines = out[i[2]];
        lines = i[2].str() + " " + id[1].str() + "\n";
        const std::string body = i[3];
        for (const auto& m : matches(body, member)) {
            const std::string member_attributes = m[1];
            std::smatch kind;
            const std::string prefix =
                std::regex_search(member_attributes, kind, accessor) ? prefixes.at(kind[1]) : std::string();
            const std::string list = std::regex_replace(m[3].str(), std::regex(R"(\[[^\]]*\] ?)"), "");
            lines += prefix + m[2].str() + "(" + parameters(list) + ")\n";
        }
    }
    return out;
}

TEST(HostLibraryIdl, DeclaresTheHostHeadersInterfaces)
{
#ifdef _WIN32
    GTEST_SKIP() << "the sources are checked by the Linux build";
#endif
    const fs::path host = fs::path(ZEB_SOURCE_DIR) / "host";
    const Interfaces from_headers = header_interfaces(host);
    const Interfaces from_idl = idl_interfaces(host / "ZEBHartComps.idl");
    ASSERT_FALSE(from_idl.empty());
    // Every interface of the IDL as the headers declare it; those of plugin.h, which the
    // plug-in implements, member by member.
    for (const auto& [name, lines] : from_idl) {
        ASSERT_TRUE(from_headers.count(name)) << name << " is declared by no header of host/";
        EXPECT_EQ(lines, from_headers.at(name));
    }
    int implemented = 0;
    for (const auto& [name, lines] : from_headers) {
        if (std::count(lines.begin(), lines.end(), '\n') > 1) {
            ++implemented;
            EXPECT_TRUE(from_idl.count(name)) << name << " of host/plugin.h is missing from the IDL";
        }
    }
    EXPECT_GT(implemented, 0) << "host/plugin.h read as declaring no interface";
}

}  // namespace
