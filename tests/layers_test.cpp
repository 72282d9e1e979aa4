// The plug-in's folders include one way down: the COM layer and the host declarations,
// then the recipes, then the device's items, then the server. A lower folder that
// reached a higher one would tie a recipe to one device or the data to the server.
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Each folder with the folders it may include, itself among them.
struct Layer {
    const char* folder;
    std::vector<std::string> may_include;
};

TEST(Layers, NoFolderIncludesOneAboveIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "the sources are checked by the Linux build";
#endif
    const Layer layers[] = {
        {"com", {"com"}},
        {"host", {"com", "host"}},
        {"recipes", {"com", "host", "recipes"}},
        {"dd", {"com", "host", "recipes", "dd"}},
        {"server", {"com", "host", "recipes", "dd", "server"}},
    };
    const std::regex include(R"re(^\s*#\s*include\s+"([a-z_]+)/)re");
    int files = 0;
    for (const Layer& layer : layers) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZEB_SOURCE_DIR) / layer.folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (std::regex_search(line, match, include)) {
                    const auto& allowed = layer.may_include;
                    EXPECT_NE(std::find(allowed.begin(), allowed.end(), match[1].str()), allowed.end())
                        << entry.path().string() << ":" << number << " includes " << match[1].str();
                }
            }
        }
    }
    EXPECT_GT(files, 0) << "no source found under " << ZEB_SOURCE_DIR;
}

}  // namespace
