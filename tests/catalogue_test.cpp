// The item catalogue: the names, kinds and orders every request and registration use.
#include <algorithm>
#include <cctype>
#include <set>

#include "server/dispatch.h"
#include "standin/methods.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

// Collects each row's name as UTF-8, in row order, so that every kind's table compares as a plain
// list of strings. It works for any range whose rows have a name member.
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
    // Each case gives one kind's expected count and the names of its first and last rows, which
    // pin the order as well as the size.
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
    // The eight counts must add up to 315: 206 + 44 + 39 + 1 + 17 + 4 + 3 + 1.
    std::size_t total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // ASSERT rather than EXPECT stops the test on a wrong count, so front() and back() are
        // never read from a list of the wrong size, an empty one included.
        ASSERT_EQ(c.names.size(), c.count);
        EXPECT_EQ(c.names.front(), c.first);
        EXPECT_EQ(c.names.back(), c.last);
        total += c.count;
    }
    EXPECT_EQ(total, 315u);
    // The relations share one table, but each row carries its own kind, so the kinds are checked
    // here in row order.
    std::vector<ItemKind> relation_kinds;
    for (const auto& row : catalogue::relations()) {
        relation_kinds.push_back(row.kind);
    }
    EXPECT_EQ(relation_kinds,
              (std::vector<ItemKind>{ItemKind::UNIT, ItemKind::REFRESH, ItemKind::UNIT, ItemKind::WRITE_AS_ONE}));
}

TEST(Catalogue, NoNameTwiceNorTwoThatDifferInLetterCaseOnly)
{
    // All eight lists are gathered into one vector, so a clash between two kinds is found as well
    // as one within a kind.
    std::vector<std::string> all;
    for (const auto& list :
         {names(catalogue::variables()), names(catalogue::commands()), names(catalogue::menus()),
          names(catalogue::edit_displays()), names(catalogue::methods()), names(catalogue::relations()),
          names(catalogue::arrays()), names(catalogue::collections())}) {
        all.insert(all.end(), list.begin(), list.end());
    }
    std::set<std::string> folded;
    // Each name is copied, folded to lower case and inserted. insert reports false for a folded
    // name already seen, so "Tag" and "tag" clash. The unsigned char parameter keeps std::tolower
    // defined for UTF-8 bytes above 0x7F.
    for (std::string name : all) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(folded.insert(name).second) << name;
    }
}

TEST(Catalogue, EveryNameFindsItsOwnRow)
{
    // Each name is looked up again through a fresh BSTR. Comparing addresses rather than names
    // requires the lookup to land on this very row, not merely on a row of the same name.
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

// Every row whose definition is not written yet answers E_NOTIMPL through the Compute
// operation of its kind (and ExecuteMethodBody for a method without its body), once its
// name has matched, with no host operation and Obj left as it was.
TEST(Catalogue, EveryItemWithoutItsDefinitionAnswersENotImpl)
{
    // One session serves every item. Each item gets its own registered object, and the host log is
    // cleared before each request so that any host call the request makes would show.
    auto session = make_session();
    std::vector<std::string> unwritten;
    // Records the name for the count at the end. It then uses the kind's tag type to register an
    // object of that kind's interface and sends the kind's Compute operation. The request must
    // give E_NOTIMPL with no result, leave Obj pointing at the registered object, and make no host
    // call.
    auto expect_not_implemented = [&](std::u16string_view name, ItemKind kind) {
        SCOPED_TRACE(to_utf8(name));
        unwritten.push_back(to_utf8(name));
        visit_kind(
            kind,
            [&](auto k) {
                using I = typename decltype(k)::Interface;
                auto obj = registered<I>(*session, name);
                I* const before = obj.get();
                session->host.clear_log();
                auto reply = request(*session, decltype(k)::compute, bstr(name).get(), obj);
                EXPECT_EQ(reply.hr, E_NOTIMPL);
                EXPECT_FALSE(reply.result);
                EXPECT_EQ(obj.get(), before);
                EXPECT_TRUE(session->host.log().empty());
            },
            [] { FAIL() << "no such kind"; });
    };
    // Each row type names its kind through its Kind member, so every row of one list goes through
    // the same operation.
    auto each_unwritten = [&](auto rows) {
        for (const auto& row : rows) {
            if (!row.written()) {
                expect_not_implemented(row.name, std::remove_cvref_t<decltype(row)>::Kind::kind);
            }
        }
    };
    each_unwritten(catalogue::variables());
    each_unwritten(catalogue::commands());
    each_unwritten(catalogue::menus());
    each_unwritten(catalogue::edit_displays());
    each_unwritten(catalogue::methods());
    each_unwritten(catalogue::arrays());
    each_unwritten(catalogue::collections());
    // Relations mix kinds in one table, so each row's own kind picks the operation.
    for (const auto& row : catalogue::relations()) {
        if (!row.written()) {
            expect_not_implemented(row.name, row.kind);
        }
    }
    auto kernel = session->host.kernel().ref<IKernel>();
    auto model = session->host.model().ref<IComponentModel>();
    for (const auto& row : catalogue::methods()) {
        // A method row can be written while its body is not, so bodies are checked apart from the
        // Compute pass above and counted under their own label.
        if (row.body == nullptr) {
            SCOPED_TRACE(to_utf8(row.name));
            unwritten.push_back("body of " + to_utf8(row.name));
            bstr name(row.name);
            auto item = registered_object<standin::MethodAttrs>(*session, row.name).model_item->ref<IModelItem>();
            VARIANT_BOOL in_abort = VARIANT_FALSE;
            session->host.clear_log();
            EXPECT_EQ(session->plugin->ExecuteMethodBody(kernel.get(), model.get(), name.address(), item.address(),
                                                         &in_abort),
                      E_NOTIMPL);
            EXPECT_TRUE(session->host.log().empty());
        }
    }
    // Derived from the catalogue, so that nobody keeps the list by hand.
    RecordProperty("unwritten", std::to_string(unwritten.size()));
}

// The E_NOTIMPL path through a table of its own, so that it is still tested once every
// item of the device has its definition.
TEST(Catalogue, ARowWithoutItsDefinitionFailsWithENotImplOnceItsNameMatches)
{
    // One definition serves both rows that have groups, so the rows differ only in whether they
    // hold groups.
    static constexpr Variable written{Label{u"Written"}, Classes{ClassFlag::CLASS_FLAG_8}, Ascii{4}};
    // The rows are "written" with groups, then "unwritten" twice: first without groups, then with
    // the same groups. The later "unwritten" row does not change the answer for that name.
    const VariableRow rows[] = {{u"written", groups_of(written)}, {u"unwritten"}, {u"unwritten", groups_of(written)}};
    auto session = make_session();
    Context context{session->host.kernel().ref<IKernel>(), session->host.model().ref<IComponentModel>()};
    // Obj is registered once and shared by all cases. Each case checks that the dispatch leaves it
    // pointing at the same object.
    auto obj = registered<IVarAttrs>(*session, u"tag");
    IVarAttrs* const before = obj.get();
    struct Case {
        const char* label;
        const char16_t* name;
        HRESULT expected;
        bool builds;
    };
    const Case cases[] = {
        {"a written row builds", u"written", S_OK, true},
        {"the first row of the name decides", u"unwritten", E_NOTIMPL, false},
        {"a name of no row succeeds with Obj unchanged", u"unwrittenX", S_OK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        session->host.clear_log();
        bstr name(c.name);
        // dispatch_rows takes the name by address, so the BSTR is held in a local that outlives
        // the call.
        BSTR name_variable = name.get();
        com_ptr<IVarAttrs> result;
        // guarded runs the dispatch and gives its outcome as the HRESULT that the cases compare.
        const HRESULT hr = guarded([&] {
            result = dispatch_rows(context, &name_variable, obj.address(), std::span<const VariableRow>(rows));
        });
        EXPECT_EQ(hr, c.expected);
        EXPECT_EQ(obj.get(), before);
        // An empty host log means nothing was built. Both the E_NOTIMPL row and the unknown name
        // must leave the log empty.
        EXPECT_EQ(session->host.log().empty(), !c.builds);
        // result is compared only on success, where it must be the object passed in. For the
        // unknown name this means success with Obj unchanged.
        if (SUCCEEDED(hr)) {
            EXPECT_EQ(result.get(), before);
        }
    }
}

}  // namespace
}  // namespace zeb::testing
