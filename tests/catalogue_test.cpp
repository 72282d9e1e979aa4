// The item catalogue: the names, kinds and orders every request and registration use.
#include <algorithm>
#include <cctype>
#include <set>

#include "server/catalogue.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

template <class Rows>
std::vector<std::string> names(const Rows& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows) {
        out.push_back(to_utf8(row.name));
    }
    return out;
}

TEST(Catalogue, KindsCountsAndEnds)
{
    struct Case {
        const char* kind;
        std::vector<std::string> names;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"VARIABLE", names(catalogue::variables()), 206, "device_profile_H7", "alarm_select_code"},
        {"COMMAND", names(catalogue::commands()), 44, "read_unique_identifier", "write_parameter"},
        {"MENU", names(catalogue::menus()), 39, "hot_key", "upload_variables"},
        {"EDIT_DISPLAY", names(catalogue::edit_displays()), 1, "Rerange_Edit_Display", "Rerange_Edit_Display"},
        {"METHOD", names(catalogue::methods()), 17, "applied_rerange", "Self_Test_Method"},
        {"relations", names(catalogue::relations()), 4, "device_variable_0_unit", "range_w_as_one"},
        {"ARRAY", names(catalogue::arrays()), 3, "transmitter_variables", "dynamic_variables"},
        {"COLLECTION", names(catalogue::collections()), 1, "device_variable_0", "device_variable_0"},
    };
    std::size_t total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(c.names.size(), c.count);
        EXPECT_EQ(c.names.front(), c.first);
        EXPECT_EQ(c.names.back(), c.last);
        total += c.count;
    }
    EXPECT_EQ(total, 315u);
    std::vector<ItemKind> relation_kinds;
    for (const auto& row : catalogue::relations()) {
        relation_kinds.push_back(row.kind);
    }
    EXPECT_EQ(relation_kinds,
              (std::vector<ItemKind>{ItemKind::UNIT, ItemKind::REFRESH, ItemKind::UNIT, ItemKind::WRITE_AS_ONE}));
}

TEST(Catalogue, NoNameTwiceNorTwoThatDifferInLetterCaseOnly)
{
    std::vector<std::string> all;
    for (const auto& list :
         {names(catalogue::variables()), names(catalogue::commands()), names(catalogue::menus()),
          names(catalogue::edit_displays()), names(catalogue::methods()), names(catalogue::relations()),
          names(catalogue::arrays()), names(catalogue::collections())}) {
        all.insert(all.end(), list.begin(), list.end());
    }
    std::set<std::string> folded;
    for (std::string name : all) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(folded.insert(name).second) << name;
    }
}

TEST(Catalogue, EveryNameFindsItsOwnRow)
{
    auto check = [](auto rows) {
        for (const auto& row : rows) {
            bstr name(row.name);
            EXPECT_EQ(find_row(rows, name.get()), &row) << to_utf8(row.name);
        }
    };
    check(catalogue::variables());
    check(catalogue::commands());
    check(catalogue::menus());
    check(catalogue::methods());
    check(catalogue::relations());
    check(catalogue::arrays());
    // The two commands with the number 48 are two items.
    EXPECT_NE(find_row(catalogue::commands(), bstr(u"read_additional_device_status").get()),
              find_row(catalogue::commands(), bstr(u"read_additional_transmitter_status").get()));
}

}  // namespace
}  // namespace zeb::testing
