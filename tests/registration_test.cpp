// Registration: every item of the catalogue reaches the host's item collection, in
// catalogue order, with the right class, reference and list entries.
#include <algorithm>

#include "tests/support.h"

namespace zeb::testing {
namespace {

using standin::CmdAttrs;
using standin::ItemRef;
using Init = Session::Init;

// Collects the item names from index `from` to the end, so the second half of a doubled
// registration can be compared with a slice of the first half.
std::vector<std::string> names_of(const std::vector<standin::ModelItem*>& items, std::size_t from = 0)
{
    std::vector<std::string> names;
    for (std::size_t i = from; i < items.size(); ++i) {
        names.push_back(to_utf8(items[i]->attrs.name()));
    }
    return names;
}

// Collects the names of list entries in list order, for comparison with the expected listed names
// and with the item names.
std::vector<std::string> names_of(const std::vector<ItemRef*>& refs)
{
    std::vector<std::string> names;
    for (const ItemRef* ref : refs) {
        names.push_back(to_utf8(ref->name));
    }
    return names;
}

// Runs each registration procedure alone in a new session, then checks its item count, first and
// last names, attribute class, both reference lists and that nothing leaked.
TEST(Registration, EachInitRegistersItsKindsInCatalogueOrder)
{
    // An empty commands_listed means the command list must stay empty; otherwise only its ends are
    // named here and the whole list is checked against the item names. relations_listed is
    // compared in full.
    struct Case {
        const char* label;
        Init init;
        std::size_t items;
        const char* first;
        const char* last;
        std::vector<std::string> commands_listed;   // first and last, or none
        std::vector<std::string> relations_listed;  // all
        std::string class_name;
    };
    // The relations case gives no class name, so the per-item class check is skipped for it; it
    // registers four items but lists only three.
    const Case cases[] = {
        {"InitVariables",
         &IDDDataModel::InitVariables,
         206,
         "device_profile_H7",
         "alarm_select_code",
         {},
         {},
         "VarAttrs"},
        {"InitCommands",
         &IDDDataModel::InitCommands,
         44,
         "read_unique_identifier",
         "write_parameter",
         {"read_unique_identifier", "write_parameter"},
         {},
         "CmdAttrs"},
        {"InitCollections",
         &IDDDataModel::InitCollections,
         1,
         "device_variable_0",
         "device_variable_0",
         {},
         {},
         "CollectionAttrs"},
        {"InitMenus", &IDDDataModel::InitMenus, 39, "hot_key", "upload_variables", {}, {}, "MenuAttrs"},
        {"InitEditDisplays",
         &IDDDataModel::InitEditDisplays,
         1,
         "Rerange_Edit_Display",
         "Rerange_Edit_Display",
         {},
         {},
         "EditDisplayAttrs"},
        {"InitMethods", &IDDDataModel::InitMethods, 17, "applied_rerange", "Self_Test_Method", {}, {}, "MethodAttrs"},
        {"InitRelations",
         &IDDDataModel::InitRelations,
         4,
         "device_variable_0_unit",
         "range_w_as_one",
         {},
         {"device_variable_0_unit", "serial_num", "pvUnitRelation"},
         ""},
        {"InitArrays",
         &IDDDataModel::InitArrays,
         3,
         "transmitter_variables",
         "dynamic_variables",
         {},
         {},
         "ArrayAttrs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto session = make_session(false);
        // The snapshot is taken before registration, so EXPECT_NO_LEAKS measures only what the
        // init call left behind.
        const auto before = session->host.snapshot();
        ASSERT_EQ(session->init(c.init), S_OK);
        const auto& items = session->host.items().entries;
        ASSERT_EQ(items.size(), c.items);
        EXPECT_EQ(to_utf8(items.front()->attrs.name()), c.first);
        EXPECT_EQ(to_utf8(items.back()->attrs.name()), c.last);
        if (!c.class_name.empty()) {
            for (const auto* item : items) {
                EXPECT_EQ(item->attrs.self().class_name(), c.class_name);
            }
        }
        const auto commands = names_of(session->command_list.entries);
        if (c.commands_listed.empty()) {
            EXPECT_TRUE(commands.empty());
        } else {
            // A listed kind must list every item, one list entry per registered item, in the same
            // order as the collection.
            ASSERT_EQ(commands.size(), c.items);
            EXPECT_EQ(commands.front(), c.commands_listed.front());
            EXPECT_EQ(commands.back(), c.commands_listed.back());
            EXPECT_EQ(commands, names_of(items));
        }
        // Compared whole, so every kind other than relations must leave the relation list empty.
        EXPECT_EQ(names_of(session->relation_list.entries), c.relations_listed);
        EXPECT_NO_LEAKS(session->host, before);
    }
}

// Each command costs eight host calls, and the reference put in the command list is the same
// object the attribute holds.
TEST(Registration, OneItemIsEightCallsAndTheListedReferenceIsTheItemsOwn)
{
    auto session = make_session(false);
    ASSERT_EQ(session->init(&IDDDataModel::InitCommands), S_OK);
    const auto log = session->host.log_texts();
    const std::vector<std::string> first_command = {
        "CoCreateInstance(CmdAttrs, ICmdAttrs)",
        "CoCreateInstance(ItemRef, IItemRef)",
        "IItemRef.Init(\"read_unique_identifier\", 1)",
        "IReferenceList.Add(ItemRef(\"read_unique_identifier\", 1), 0, 0)",
        "ICmdAttrs.putref_ItemRef(ItemRef(\"read_unique_identifier\", 1))",
        "IComponentModel.get_Items()",
        "ICmdAttrs.get_ModelItem()",
        "IItemCollection.Add(ModelItem(\"read_unique_identifier\", 1))",
    };
    // 44 commands of 8 calls each give exactly 352 log entries, so no command makes an extra call.
    ASSERT_EQ(log.size(), 44u * first_command.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 8), first_command);
    const auto& items = session->host.items().entries;
    // Pointer equality: the listed reference is the item's own ItemRef, not a second object with
    // the same name.
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(session->command_list.entries[i], items[i]->attrs.item_ref) << "command " << i;
    }
}

// Variables and collections register in seven calls, with no IReferenceList.Add; relations add one
// for each listed item.
TEST(Registration, VariablesAndUnlistedKindsMakeNoListCall)
{
    struct Case {
        const char* label;
        Init init;
        std::vector<std::string> first_item;
    };
    const Case cases[] = {
        {"a variable",
         &IDDDataModel::InitVariables,
         {"CoCreateInstance(VarAttrs, IVarAttrs)", "CoCreateInstance(ItemRef, IItemRef)",
          "IItemRef.Init(\"device_profile_H7\", 0)", "IVarAttrs.putref_ItemRef(ItemRef(\"device_profile_H7\", 0))",
          "IComponentModel.get_Items()", "IVarAttrs.get_ModelItem()",
          "IItemCollection.Add(ModelItem(\"device_profile_H7\", 0))"}},
        {"a collection",
         &IDDDataModel::InitCollections,
         {"CoCreateInstance(CollectionAttrs, ICollectionAttrs)", "CoCreateInstance(ItemRef, IItemRef)",
          "IItemRef.Init(\"device_variable_0\", 9)",
          "ICollectionAttrs.putref_ItemRef(ItemRef(\"device_variable_0\", 9))", "IComponentModel.get_Items()",
          "ICollectionAttrs.get_ModelItem()", "IItemCollection.Add(ModelItem(\"device_variable_0\", 9))"}},
        {"the relations: three listed, the write-as-one not",
         &IDDDataModel::InitRelations,
         {"CoCreateInstance(UnitSpecifier, IUnitSpecifier)", "CoCreateInstance(ItemRef, IItemRef)",
          "IItemRef.Init(\"device_variable_0_unit\", 6)",
          "IReferenceList.Add(ItemRef(\"device_variable_0_unit\", 6), 0, 0)",
          "IUnitSpecifier.putref_ItemRef(ItemRef(\"device_variable_0_unit\", 6))", "IComponentModel.get_Items()",
          "IUnitSpecifier.get_ModelItem()", "IItemCollection.Add(ModelItem(\"device_variable_0_unit\", 6))"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto session = make_session(false);
        ASSERT_EQ(session->init(c.init), S_OK);
        const auto log = session->host.log_texts();
        // Guards the slice below so it never reads past the end of a short log.
        ASSERT_GE(log.size(), c.first_item.size());
        EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + static_cast<long>(c.first_item.size())),
                  c.first_item);
    }
    auto session = make_session(false);
    ASSERT_EQ(session->init(&IDDDataModel::InitRelations), S_OK);
    const auto log = session->host.log_texts();
    // range_w_as_one is registered but must never be added to the relation list.
    EXPECT_EQ(std::count(log.begin(), log.end(), "IReferenceList.Add(ItemRef(\"range_w_as_one\", 7), 0, 0)"), 0);
    // Three listed relations at 8 calls each plus the unlisted one at 7: 3 * 8 + 7 = 31 calls.
    EXPECT_EQ(log.size(), 3u * 8 + 7);
}

// A repeated InitCommands appends rather than replacing: the collection doubles to 88, the second
// 44 names repeat the first 44, and item 44 is a different object from item 0.
TEST(Registration, ASecondInitRegistersEverythingAgainWithNewObjects)
{
    auto session = make_session(false);
    ASSERT_EQ(session->init(&IDDDataModel::InitCommands), S_OK);
    ASSERT_EQ(session->init(&IDDDataModel::InitCommands), S_OK);
    const auto& items = session->host.items().entries;
    ASSERT_EQ(items.size(), 88u);
    EXPECT_EQ(session->command_list.entries.size(), 88u);
    EXPECT_EQ(names_of(items, 44), names_of(std::vector<standin::ModelItem*>(items.begin(), items.begin() + 44)));
    EXPECT_NE(items[0], items[44]);
}

TEST(Registration, TheFailuresThatTheDescriptionGivesAsExamples)
{
    {
        SCOPED_TRACE("IItemCollection.Add fails on the third command");
        auto session = make_session(false);
        // The third IItemCollection.Add fails, so only two items are collected, while three
        // commands are listed because each command's IReferenceList.Add comes before its
        // collection Add.
        session->host.fail_call("IItemCollection.Add", 3, E_OUTOFMEMORY);
        EXPECT_EQ(session->init(&IDDDataModel::InitCommands), E_OUTOFMEMORY);
        EXPECT_EQ(session->host.items().entries.size(), 2u);
        EXPECT_EQ(session->command_list.entries.size(), 3u);
    }
    {
        SCOPED_TRACE("creating the ItemRef of the tenth variable fails");
        auto session = make_session(false);
        const auto before = session->host.snapshot();
        // Each variable creates its attribute object and then its ItemRef.
        session->host.fail_operation(9 * 7 + 2, REGDB_E_CLASSNOTREG);
        EXPECT_EQ(session->init(&IDDDataModel::InitVariables), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(session->host.items().entries.size(), 9u);
        EXPECT_EQ(session->host.log().back().text(), "CoCreateInstance(ItemRef, IItemRef)");
        EXPECT_NO_LEAKS(session->host, before);
    }
}

// Failure at every host operation of a registration procedure.
TEST(Registration, FailureAtEachOperation)
{
    struct Case {
        const char* label;
        Init init;
    };
    // The two procedures that put references into lists, so both list counts are exercised.
    for (const auto& c :
         {Case{"InitRelations", &IDDDataModel::InitRelations}, Case{"InitCommands", &IDDDataModel::InitCommands}}) {
        SCOPED_TRACE(c.label);
        // Each run starts from an empty registration: sweep_failures renews the model's items
        // and both lists.
        const int operations = sweep_failures({
            .prepare = [](Session&) {},
            .run = [&](Session& session) { return session.init(c.init); },
            .after =
                [](Session& session, int failed_at) {
                    // What completed before the failure stays registered and listed.
                    const auto log = session.host.log_texts();
                    // Counts the calls with the given prefix among the first failed_at - 1 log
                    // entries, which are the operations completed before the failing one.
                    const auto done = [&](const std::string& prefix) {
                        return static_cast<std::size_t>(
                            std::count_if(log.begin(), log.begin() + failed_at - 1,
                                          [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
                    };
                    // Every collection Add that finished before the failure left exactly one item
                    // behind.
                    EXPECT_EQ(session.host.items().entries.size(), done("IItemCollection.Add("));
                    // The listed references from both lists together must equal the completed
                    // IReferenceList.Add calls, whichever list they went to.
                    EXPECT_EQ(session.command_list.entries.size() + session.relation_list.entries.size(),
                              done("IReferenceList.Add("));
                },
        });
        // The sweep must report at least one operation, so the after check above ran for at least
        // one failure point.
        EXPECT_GT(operations, 0);
    }
}

}  // namespace
}  // namespace zeb::testing
