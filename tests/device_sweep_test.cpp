// The failure sweep of the whole device: every Init operation, the Compute operation of
// every item in the catalogue (for variables ComputeVarAttrs, which ComputeVarType is:
// one path, swept once), and a main and an abort run of every method body. At each host
// operation in turn the request ends with that operation's code, calls nothing after it,
// and leaks nothing. Each test prints its row of figures, and the run their total.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "server/catalogue.h"
#include "tests/method_scripts.h"
#include "tests/method_support.h"

namespace zeb::testing {
namespace {

// --- the items, as the catalogue lists them ---

struct Item {
    std::u16string name;
    ItemKind kind;
};

template <class Row>
ItemKind kind_of(const Row&)
{
    return Row::Kind::kind;
}
ItemKind kind_of(const RelationRow& row) { return row.kind; }

// Every item of the device, in the order the Init operations register them.
std::vector<Item> device_items()
{
    std::vector<Item> items;
    auto add = [&](auto rows) {
        for (const auto& row : rows) {
            items.push_back({std::u16string(row.name), kind_of(row)});
        }
    };
    add(catalogue::variables());
    add(catalogue::commands());
    add(catalogue::collections());
    add(catalogue::menus());
    add(catalogue::edit_displays());
    add(catalogue::methods());
    add(catalogue::relations());
    add(catalogue::arrays());
    return items;
}

void print_row(const std::string& what, const SweepFigures& figures)
{
    std::printf("[ sweep    ] %s: %d requests, %d failure points, violations: %s\n", what.c_str(), figures.requests,
                figures.points, figures.faults == 0 ? "none" : std::to_string(figures.faults).c_str());
}

// The rows printed by this run added up, printed after its last test: the total is the
// sum of the rows above it, whichever tests ran.
class PrintedRows : public ::testing::Environment {
public:
    void add(const SweepFigures& figures)
    {
        ++m_rows;
        m_total.requests += figures.requests;
        m_total.points += figures.points;
        m_total.faults += figures.faults;
    }
    void TearDown() override
    {
        if (m_rows > 1) {
            print_row("total of " + std::to_string(m_rows) + " rows", m_total);
        }
    }

private:
    int m_rows = 0;
    SweepFigures m_total;
};
PrintedRows* const printed_rows = static_cast<PrintedRows*>(::testing::AddGlobalTestEnvironment(new PrintedRows));

void report(const std::string& what, const SweepFigures& figures)
{
    print_row(what, figures);
    printed_rows->add(figures);
    ::testing::Test::RecordProperty("requests", figures.requests);
    ::testing::Test::RecordProperty("failure_points", figures.points);
    ::testing::Test::RecordProperty("violations", figures.faults);
    EXPECT_EQ(figures.faults, 0);
}

// --- Init ---

TEST(DeviceSweep, EveryInitOperation)
{
    SweepFigures figures;
    for (std::size_t k = 0; k < std::size(init_operations); ++k) {
        SCOPED_TRACE("Init operation " + std::to_string(k));
        sweep_failures({
            .prepare =
                [&](Session& s) {
                    // the host registers in the interface's order: the operations before this one are done
                    for (std::size_t before = 0; before < k; ++before) {
                        EXPECT_EQ(s.init(init_operations[before]), S_OK);
                    }
                },
            .run = [&](Session& s) { return s.init(init_operations[k]); },
            .figures = &figures,
        });
    }
    report("Init operations", figures);
    EXPECT_EQ(figures.requests, 8);
}

// --- Compute ---

// A Compute operation of `kind` on the item's own registered object, which must come back,
// filled, on success.
template <class K>
HRESULT compute(Session& s, const Item& item, ComputeOperation<typename K::Interface> operation)
{
    using I = typename K::Interface;
    AttrsObject* attrs = s.host.items().find(item.name, static_cast<LONG>(item.kind));
    if (attrs == nullptr) {
        ADD_FAILURE() << "not registered: " << to_utf8(item.name);
        return E_FAIL;
    }
    attrs->built = true;  // the host builds it now, not for a reference
    auto obj = com_ptr<I>::copy_from(static_cast<I*>(attrs->dispatch()));
    I* const passed = obj.get();
    const auto reply = request(s, operation, bstr(item.name).get(), obj);
    EXPECT_EQ(obj.get(), passed);
    if (SUCCEEDED(reply.hr)) {
        EXPECT_EQ(reply.result.get(), passed);
    }
    return reply.hr;
}

// One Compute operation of every item of one kind.
struct ComputeCase {
    const char* label;
    ItemKind kind;
    const char* same_call = nullptr;  // another operation that is this very call: swept once, with it
};

// Names the case in the test list.
void PrintTo(const ComputeCase& c, std::ostream* out) { *out << c.label; }

class DeviceComputeSweep : public ::testing::TestWithParam<ComputeCase> {};

TEST_P(DeviceComputeSweep, EveryItemAtEveryHostOperation)
{
    const ComputeCase& c = GetParam();
    SweepFigures figures;
    for (const Item& item : device_items()) {
        if (item.kind != c.kind) {
            continue;
        }
        SCOPED_TRACE(to_utf8(item.name));
        visit_kind(
            item.kind,
            [&](auto kind) {
                using K = decltype(kind);
                sweep_failures({
                    .prepare = [](Session& s) { EXPECT_EQ(s.init_all(), S_OK); },
                    .run = [&](Session& s) { return compute<K>(s, item, K::compute); },
                    .renew = [&](Session& s) { renew_item(s, item.name, item.kind); },
                    .figures = &figures,
                });
            },
            [] { ADD_FAILURE() << "no such kind"; });
    }
    report(c.same_call == nullptr ? c.label : std::string(c.label) + " = " + c.same_call, figures);
    EXPECT_GT(figures.requests, 0);
}

// clang-format off
const ComputeCase compute_cases[] = {
    {"ComputeVarAttrs",            ItemKind::VARIABLE, "ComputeVarType"},
    {"ComputeCmdAttrs",            ItemKind::COMMAND},
    {"ComputeMenuAttrs",           ItemKind::MENU},
    {"ComputeEditDisplayAttrs",    ItemKind::EDIT_DISPLAY},
    {"ComputeMethodAttrs",         ItemKind::METHOD},
    {"ComputeRefreshSpecifier",    ItemKind::REFRESH},
    {"ComputeUnitSpecifier",       ItemKind::UNIT},
    {"ComputeWriteAsOneSpecifier", ItemKind::WRITE_AS_ONE},
    {"ComputeArrayAttrs",          ItemKind::ARRAY},
    {"ComputeCollectionAttrs",     ItemKind::COLLECTION},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Device, DeviceComputeSweep, ::testing::ValuesIn(compute_cases),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

TEST(DeviceSweep, TheComputeCasesCoverEveryKindAndEveryItem)
{
    std::set<ItemKind> swept;
    for (const auto& c : compute_cases) {
        swept.insert(c.kind);
    }
    const auto items = device_items();
    EXPECT_EQ(items.size(), 315u);
    for (const Item& item : items) {
        EXPECT_EQ(swept.count(item.kind), 1u) << to_utf8(item.name);
    }
    auto session = make_session();
    EXPECT_EQ(session->host.items().entries.size(), items.size()) << "registration and catalogue differ";
}

// --- method bodies ---

TEST(DeviceSweep, EveryMethodHasAMainAndAnAbortRun)
{
    std::set<std::u16string> methods;
    for (const auto& c : method_scripts()) {
        methods.insert(c.method);
    }
    for (const auto& row : catalogue::methods()) {
        EXPECT_EQ(methods.count(std::u16string(row.name)), 1u) << to_utf8(row.name);
    }
    EXPECT_EQ(methods.size(), method_scripts().size());
    for (const auto& c : method_scripts()) {
        SCOPED_TRACE(to_utf8(c.method));
        MethodRun main(c.main);
        EXPECT_EQ(main.run(c.method), S_OK);
        MethodRun run(with_abort(c));
        EXPECT_EQ(run.run(c.method), S_OK);
        const auto log = run.log();
        EXPECT_NE(log, main.log());
        EXPECT_NE(std::find(log.begin(), log.end(), "get_AbortMethods()"), log.end()) << "no abort handling";
    }
}

TEST(DeviceSweep, EveryMethodBodyOnItsMainAndItsAbortRun)
{
    SweepFigures figures;
    for (const auto& c : method_scripts()) {
        for (const bool aborted : {false, true}) {
            const Script script = aborted ? with_abort(c) : c.main;
            SCOPED_TRACE(to_utf8(c.method) + (aborted ? " abort run" : " main run"));
            const int operations = sweep_failures({
                .prepare =
                    [](Session& s) {
                        EXPECT_EQ(s.init_all(), S_OK);
                        hold_device_variable_0(s);
                    },
                .run = [&](Session& s) { return s.execute(c.method); },
                .renew = [&](Session& s) { s.host.builtins().load(script); },
                .figures = &figures,
            });
            if (!aborted) {
                EXPECT_GT(operations, c.operations_above)
                    << "the main run ends before its abort method and its own commands";
            }
        }
    }
    report("method bodies", figures);
    EXPECT_EQ(figures.requests, 2 * static_cast<int>(catalogue::methods().size()));
}

}  // namespace
}  // namespace zeb::testing
