// The relations, the arrays, the collection device_variable_0 and the edit display as
// the host sees them, and the whole device dumped with the arrays and the collection
// the plug-in builds itself.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "standin/commands.h"
#include "standin/context.h"
#include "standin/items.h"
#include "standin/presentation.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

using standin::ArrayAttrs;
using standin::CollectionAttrs;

// Prefix of every diagnostic text expected in WithoutElementZero. A line number, a column and the
// message follow it.
const std::string D = R"(C:\\Brenvistor_v4\\dd\\Brenvistor_DTM_v1.ddl:)";

// A prefix match, so "IKernel." counts every call on that interface and "IArrayAttrs.put_Help("
// counts puts whatever their text.
std::size_t count(const std::vector<std::string>& log, std::string_view prefix)
{
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const std::string& call) { return call.starts_with(prefix); }));
}

// Clears the host log first, so log_texts afterwards holds only this computation. A second build
// therefore shows only its own calls. The name must be known to the session, because find's result
// is dereferenced.
HRESULT build(Session& session, std::u16string_view name)
{
    session.host.clear_log();
    return session.compute(*session.find(name));
}

// A null entry becomes "nothing", so a missing reference shows up in the comparison instead of
// being dereferenced.
std::vector<std::string> names(const std::vector<standin::ItemRef*>& refs)
{
    std::vector<std::string> out;
    for (const standin::ItemRef* ref : refs) {
        out.push_back(ref != nullptr ? to_utf8(ref->name) : "nothing");
    }
    return out;
}

// The calls of one plain reference to a variable.
std::vector<std::string> plain(const std::string& variable)
{
    return {"CoCreateInstance(ItemRef, IItemRef)", "IItemRef.Init(\"" + variable + "\", 0)"};
}

// The calls of dynamic_variables[0].MEMBER resolved to `variable` and accepted as one,
// its kind read once.
std::vector<std::string> resolved(const std::string& member, const std::string& variable)
{
    // member_calls is joined with exactly one get_Kind, the single kind read a resolved member is
    // allowed.
    return joined({member_calls("dynamic_variables", member, variable), {"IItemRef.get_Kind()"}});
}

// The unit variable's reference is made and put first. Next, a new dependents list is made and
// put. Then each of the eleven dependents is made, the list is fetched again with get_Dependents,
// and the dependent is added. Plain dependents go to Add with no QueryInterface.
TEST(UnitRelation, TheUnitVariableFirstThenItsElevenDependentsAppended)
{
    auto session = make_session();
    // The snapshot taken before the build is what EXPECT_NO_LEAKS compares against at the end.
    const auto before = session->host.snapshot();
    ASSERT_EQ(build(*session, u"device_variable_0_unit"), S_OK);
    const std::vector<std::string> dependents = {
        "Value_var0",          "USL_var0",        "LSL_var0",        "MinimumSpan_var0", "LowerTrimPoint_var0",
        "UpperTrimPoint_var0", "MinimumLTP_var0", "MaximumLTP_var0", "MinimumUTP_var0",  "MaximumUTP_var0",
        "MinimumTrimDiff_var0"};
    std::vector<std::string> expected = plain("Units_var0");
    expected.insert(expected.end(), {R"(IUnitSpecifier.putref_UnitVar(ItemRef("Units_var0", 0)))",
                                     "CoCreateInstance(RelationRefList, IRelationRefList)",
                                     "IUnitSpecifier.putref_Dependents(RelationRefList)"});
    for (const std::string& dependent : dependents) {
        const auto calls = plain(dependent);
        expected.insert(expected.end(), calls.begin(), calls.end());
        expected.insert(expected.end(),
                        {"IUnitSpecifier.get_Dependents()", "IRelationRefList.Add(ItemRef(\"" + dependent + "\", 0))"});
    }
    EXPECT_EQ(session->host.log_texts(), expected);  // nothing of Kernel or ComponentModel
    const auto& relation = registered_object<standin::UnitSpecifier>(*session, u"device_variable_0_unit");
    EXPECT_EQ(to_utf8(relation.unit_var->name), "Units_var0");
    EXPECT_EQ(names(relation.dependents->entries), dependents);
    EXPECT_NO_LEAKS(session->host, before);
}

// Here the unit and four dependents are reached through dynamic_variables[0] members, and the last
// two dependents are plain references. The relation must hold the very ItemRef objects the
// variables own, not copies made for it.
TEST(UnitRelation, PvUnitRelationResolvesItsUnitAndFourDependents)
{
    auto session = make_session();
    const auto before = session->host.snapshot();
    ASSERT_EQ(build(*session, u"pvUnitRelation"), S_OK);
    const auto& relation = registered_object<standin::UnitSpecifier>(*session, u"pvUnitRelation");
    // The unit variable is the member's own reference, asked for a second time.
    EXPECT_EQ(relation.unit_var, session->find(u"Units_var0")->item_ref);
    EXPECT_EQ(names(relation.dependents->entries),
              (std::vector<std::string>{"Value_var0", "USL_var0", "LSL_var0", "MinimumSpan_var0", "upperRange_value",
                                        "lowerRange_value"}));
    EXPECT_EQ(relation.dependents->entries.at(0), session->find(u"Value_var0")->item_ref);
    const auto log = session->host.log_texts();
    // A resolved dependent goes to its list queried for IItemRef right before the Add; the
    // unit variable and the plain dependents go as they are.
    auto resolved_dependent = [](const std::string& member, const std::string& variable) {
        return joined({resolved(member, variable),
                       {"IUnitSpecifier.get_Dependents()", "QueryInterface(ItemRef(\"" + variable + "\", 0), IItemRef)",
                        "IRelationRefList.Add(ItemRef(\"" + variable + "\", 0))"}});
    };
    auto plain_dependent = [](const std::string& variable) {
        return joined({plain(variable),
                       {"IUnitSpecifier.get_Dependents()", "IRelationRefList.Add(ItemRef(\"" + variable + "\", 0))"}});
    };
    EXPECT_EQ(log, joined({
                       resolved("DIGITAL_UNITS", "Units_var0"),
                       {"IModelItem.get_ItemRef()", R"(IUnitSpecifier.putref_UnitVar(ItemRef("Units_var0", 0)))",
                        "CoCreateInstance(RelationRefList, IRelationRefList)",
                        "IUnitSpecifier.putref_Dependents(RelationRefList)"},
                       resolved_dependent("DIGITAL_VALUE", "Value_var0"),
                       resolved_dependent("UPPER_SENSOR_LIMIT", "USL_var0"),
                       resolved_dependent("LOWER_SENSOR_LIMIT", "LSL_var0"),
                       resolved_dependent("MINIMUM_SPAN", "MinimumSpan_var0"),
                       plain_dependent("upperRange_value"),
                       plain_dependent("lowerRange_value"),
                   }));
    const auto put = std::find(log.begin(), log.end(), R"(IUnitSpecifier.putref_UnitVar(ItemRef("Units_var0", 0)))");
    ASSERT_NE(put, log.end());
    EXPECT_EQ(*(put - 1), "IModelItem.get_ItemRef()");
    EXPECT_EQ(*(put - 2), "IItemRef.get_Kind()");  // read once
    // Five kind reads: one for DIGITAL_UNITS and one for each of the four resolved dependents, 1 +
    // 4 = 5. A second read of any member would raise the count.
    EXPECT_EQ(count(log, "IItemRef.get_Kind()"), 5u);
    EXPECT_TRUE(session->host.diagnostics().empty());
    EXPECT_NO_LEAKS(session->host, before);
}

TEST(UnitRelation, WithoutElementZeroNoUnitVariableAndOnlyThePlainDependents)
{
    auto session = make_session();
    registered_object<ArrayAttrs>(*session, u"dynamic_variables").hold_empty();
    ASSERT_EQ(build(*session, u"pvUnitRelation"), S_OK);
    std::vector<std::string> expected;
    for (const char* line : {"3155", "3156", "3157", "3158", "3159"}) {
        const std::string text = D + line + ", 27: reference evaluates to Nothing";
        expected.insert(expected.end(), {text, text});
    }
    EXPECT_EQ(posted(session->host), expected);
    const auto& relation = registered_object<standin::UnitSpecifier>(*session, u"pvUnitRelation");
    EXPECT_FALSE(relation.unit_var_put);
    EXPECT_EQ(names(relation.dependents->entries), (std::vector<std::string>{"upperRange_value", "lowerRange_value"}));
}

// The dependents list is made, put and filled before the sources list is even created. The
// resolved dependent is queried for IItemRef before its Add, while the plain source goes in as
// made.
TEST(RefreshRelation, DependentsPutAndFilledBeforeTheSources)
{
    auto session = make_session();
    const auto before = session->host.snapshot();
    ASSERT_EQ(build(*session, u"serial_num"), S_OK);
    // The resolved dependent goes to its list queried for IItemRef right before the Add;
    // the plain source as it was made.
    EXPECT_EQ(session->host.log_texts(),
              joined({
                  {"CoCreateInstance(RelationRefList, IRelationRefList)",
                   "IRefreshSpecifier.putref_Dependents(RelationRefList)"},
                  resolved("SENSOR_SERIAL_NUMBER", "SerialNumber_var0"),
                  {"IRefreshSpecifier.get_Dependents()", R"(QueryInterface(ItemRef("SerialNumber_var0", 0), IItemRef))",
                   R"(IRelationRefList.Add(ItemRef("SerialNumber_var0", 0)))",
                   "CoCreateInstance(RelationRefList, IRelationRefList)",
                   "IRefreshSpecifier.putref_Sources(RelationRefList)"},
                  plain("primary_variable_code"),
                  {"IRefreshSpecifier.get_Sources()", R"(IRelationRefList.Add(ItemRef("primary_variable_code", 0)))"},
              }));
    const auto& relation = registered_object<standin::RefreshSpecifier>(*session, u"serial_num");
    // The dependent entry is the ItemRef owned by SerialNumber_var0 itself.
    EXPECT_EQ(relation.dependents->entries.at(0), session->find(u"SerialNumber_var0")->item_ref);
    EXPECT_NO_LEAKS(session->host, before);
}

// For each variable, a plain reference is made, then a WriteAsOneItem is created. The reference is
// queried for IItemRef and put on the item, and the item is added with Add(…, 0, 0).
// upperRange_value comes before lowerRange_value.
TEST(WriteAsOneRelation, UpperThenLowerRangeValueAppended)
{
    auto session = make_session();
    ASSERT_EQ(build(*session, u"range_w_as_one"), S_OK);
    std::vector<std::string> expected = {"CoCreateInstance(WriteAsOneItemList, IWriteAsOneItemList)",
                                         "IWriteAsOneSpecifier.putref_Items(WriteAsOneItemList)"};
    for (const std::string variable : {"upperRange_value", "lowerRange_value"}) {
        const auto calls = plain(variable);
        expected.insert(expected.end(), calls.begin(), calls.end());
        expected.insert(expected.end(),
                        {"CoCreateInstance(WriteAsOneItem, IWriteAsOneItem)",
                         "QueryInterface(ItemRef(\"" + variable + "\", 0), IItemRef)",
                         "IWriteAsOneItem.putref_Reference(ItemRef(\"" + variable + "\", 0))",
                         "IWriteAsOneSpecifier.get_Items()", "IWriteAsOneItemList.Add(WriteAsOneItem, 0, 0)"});
    }
    EXPECT_EQ(session->host.log_texts(), expected);
    // After two builds the list still holds two items, so a rebuild does not append to the earlier
    // set.
    ASSERT_EQ(build(*session, u"range_w_as_one"), S_OK);  // a second build: one set
    const auto& items = registered_object<standin::WriteAsOneSpecifier>(*session, u"range_w_as_one").items->entries;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(to_utf8(items.at(0)->reference->name), "upperRange_value");
    EXPECT_EQ(to_utf8(items.at(1)->reference->name), "lowerRange_value");
}

// The label is put first. Two display items and two edit items follow, for four Adds in all. The
// display items are resolved members; the edit items are plain references.
TEST(EditDisplay, ListsFilledFromTheFrontEndInDdOrder)
{
    auto session = make_session();
    ASSERT_EQ(build(*session, u"Rerange_Edit_Display"), S_OK);
    const auto log = session->host.log_texts();
    EXPECT_EQ(log.front(), R"(IEditDisplayAttrs.put_Label("Range values|fr|Valeurs ?chelle|de|Werte Me?spannen|kt|)"
                           R"(rennzi hanni"))");
    // 4 = 2 display items + 2 edit items, all added with the same arguments.
    EXPECT_EQ(count(log, "IEditDisplayItemList.Add(EditDisplayItem, 1, 0)"), 4u);
    const auto edit = std::find(log.begin(), log.end(), "IEditDisplayAttrs.putref_EditItems(EditDisplayItemList)");
    ASSERT_NE(edit, log.end());
    // The shown items, the last first: each member resolved, its kind read once, and its
    // own reference handed on as returned.
    auto shown_item = [](const std::string& member, const std::string& variable) {
        return joined({resolved(member, variable),
                       {"CoCreateInstance(EditDisplayItem, IEditDisplayItem)",
                        "IEditDisplayItem.putref_Reference(ItemRef(\"" + variable + "\", 0))",
                        "IEditDisplayAttrs.get_DisplayItems()", "IEditDisplayItemList.Add(EditDisplayItem, 1, 0)"}});
    };
    // The slice skips the label at the front and stops before the edit list's CoCreateInstance,
    // which is checked on its own line below. LSL_var0 is added before USL_var0.
    EXPECT_EQ(std::vector<std::string>(log.begin() + 1, edit - 1),
              joined({{"CoCreateInstance(EditDisplayItemList, IEditDisplayItemList)",
                       "IEditDisplayAttrs.putref_DisplayItems(EditDisplayItemList)"},
                      shown_item("LOWER_SENSOR_LIMIT", "LSL_var0"),
                      shown_item("UPPER_SENSOR_LIMIT", "USL_var0")}));
    EXPECT_EQ(*(edit - 1), "CoCreateInstance(EditDisplayItemList, IEditDisplayItemList)");
    // Unlike the write-as-one items, the edit items' plain references are put with no
    // QueryInterface. lowerRange_value is added first here too.
    EXPECT_EQ(
        std::vector<std::string>(edit + 1, log.end()),
        (std::vector<std::string>{
            "CoCreateInstance(ItemRef, IItemRef)", R"(IItemRef.Init("lowerRange_value", 0))",
            "CoCreateInstance(EditDisplayItem, IEditDisplayItem)",
            R"(IEditDisplayItem.putref_Reference(ItemRef("lowerRange_value", 0)))", "IEditDisplayAttrs.get_EditItems()",
            "IEditDisplayItemList.Add(EditDisplayItem, 1, 0)", "CoCreateInstance(ItemRef, IItemRef)",
            R"(IItemRef.Init("upperRange_value", 0))", "CoCreateInstance(EditDisplayItem, IEditDisplayItem)",
            R"(IEditDisplayItem.putref_Reference(ItemRef("upperRange_value", 0)))", "IEditDisplayAttrs.get_EditItems()",
            "IEditDisplayItemList.Add(EditDisplayItem, 1, 0)"}));
    const auto& display = registered_object<standin::EditDisplayAttrs>(*session, u"Rerange_Edit_Display");
    auto references = [](const standin::EditDisplayItemList* list) {
        std::vector<standin::ItemRef*> out;
        for (const auto* item : list->entries) {
            out.push_back(item->reference);
        }
        return out;
    };
    // Both lists read in the reverse of their Add order from the log, so the test expects each Add
    // with these arguments to land ahead of the earlier entries.
    EXPECT_EQ(names(references(display.display_items)), (std::vector<std::string>{"USL_var0", "LSL_var0"}));
    EXPECT_EQ(names(references(display.edit_items)),
              (std::vector<std::string>{"upperRange_value", "lowerRange_value"}));
}

// Each array is built twice on one session, and its single element must refer to the collection
// device_variable_0. trimDeviceVariables puts no help at all.
TEST(Arrays, EachArraysHelpAndOneElement)
{
    struct Case {
        const char16_t* array;
        const char* help_begins;  // nullptr: no help is put
        const char* description;
    };
    const Case cases[] = {
        {u"transmitter_variables", "Field Device Variable- Digital measurement that changes", "Level"},
        {u"trimDeviceVariables", nullptr, "Level"},
        {u"dynamic_variables", "Dynamic Variable- Digital measurement that changes", "PV|fr|VP|de|PV|kt|.b.PV.e."},
    };
    auto session = make_session();
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.array));
        ASSERT_EQ(build(*session, c.array), S_OK);
        ASSERT_EQ(build(*session, c.array), S_OK);  // a second build: one element
        const auto& array = registered_object<ArrayAttrs>(*session, c.array);
        // build cleared the log before the second build, so these counts cover one build. A count
        // of 1 means once per build, not once in total.
        const auto log = session->host.log_texts();
        EXPECT_EQ(count(log, "IArrayAttrs.put_Help("), c.help_begins != nullptr ? 1u : 0u);
        if (c.help_begins != nullptr) {
            EXPECT_TRUE(to_utf8(array.help.value_or(u"")).starts_with(c.help_begins));
        }
        EXPECT_EQ(count(log, "IArrayElementList.Add(ArrayElement, 0, 0)"), 1u);
        ASSERT_EQ(array.elements->entries.size(), 1u);
        const auto& element = *array.elements->entries.at(0);
        EXPECT_EQ(element.index, 0);
        ASSERT_NE(element.reference, nullptr);
        EXPECT_EQ(to_utf8(element.reference->name), "device_variable_0");
        EXPECT_EQ(element.reference->kind, static_cast<LONG>(ItemKind::COLLECTION));
        // value_or("?") keeps an unset description apart from an empty one.
        EXPECT_EQ(to_utf8(element.description.value_or(u"?")), c.description);
        EXPECT_EQ(element.help, std::u16string());  // put, empty
    }
    // transmitter_variables and trimDeviceVariables ask nothing of Kernel or ComponentModel.
    for (const char16_t* name : {u"transmitter_variables", u"trimDeviceVariables", u"device_variable_0"}) {
        // The collection device_variable_0 is checked in the same way, alongside the two arrays.
        ASSERT_EQ(build(*session, name), S_OK);
        EXPECT_EQ(count(session->host.log_texts(), "IKernel."), 0u);
        EXPECT_EQ(count(session->host.log_texts(), "IComponentModel."), 0u);
    }
}

// Each array call by call: the element named by an ItemRef goes on queried for IItemRef;
// the element of dynamic_variables is what element 0 of transmitter_variables stands
// for, its own reference as returned.
TEST(Arrays, EachArrayCallByCall)
{
    // reference lists the expected calls between put_Index and put_Description, which is the only
    // part that differs between the arrays.
    struct Case {
        const char16_t* array;
        bool help;  // put first, checked above
        std::vector<std::string> reference;
        const char* description;
    };
    const Case cases[] = {
        {u"transmitter_variables",
         true,
         {"CoCreateInstance(ItemRef, IItemRef)", R"(IItemRef.Init("device_variable_0", 9))",
          R"(QueryInterface(ItemRef("device_variable_0", 9), IItemRef))",
          R"(IArrayElement.putref_Reference(ItemRef("device_variable_0", 9)))"},
         "Level"},
        {u"trimDeviceVariables",
         false,
         {"CoCreateInstance(ItemRef, IItemRef)", R"(IItemRef.Init("device_variable_0", 9))",
          R"(QueryInterface(ItemRef("device_variable_0", 9), IItemRef))",
          R"(IArrayElement.putref_Reference(ItemRef("device_variable_0", 9)))"},
         "Level"},
        {u"dynamic_variables", true,
         joined({element_calls("transmitter_variables", "device_variable_0"),
                 {"IModelItem.get_ItemRef()", R"(IArrayElement.putref_Reference(ItemRef("device_variable_0", 9)))"}}),
         "PV|fr|VP|de|PV|kt|.b.PV.e."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.array));
        // A fresh session per case, so each log starts at that array's first build and each leak
        // check has its own snapshot.
        auto session = make_session();
        const auto before = session->host.snapshot();
        ASSERT_EQ(build(*session, c.array), S_OK);
        auto log = session->host.log_texts();
        if (c.help) {
            ASSERT_FALSE(log.empty());
            EXPECT_TRUE(log.front().starts_with("IArrayAttrs.put_Help("));
            // The help's text was checked in the previous test, so only its position as the first
            // call is checked here before the line is removed.
            log.erase(log.begin());
        }
        EXPECT_EQ(log, joined({{"CoCreateInstance(ArrayElementList, IArrayElementList)",
                                "IArrayAttrs.putref_Elements(ArrayElementList)",
                                "CoCreateInstance(ArrayElement, IArrayElement)", "IArrayElement.put_Index(0)"},
                               c.reference,
                               {"IArrayElement.put_Description(\"" + std::string(c.description) + "\")",
                                "IArrayElement.put_Help(\"\")", "IArrayAttrs.get_Elements()",
                                "IArrayElementList.Add(ArrayElement, 0, 0)"}}));
        EXPECT_NO_LEAKS(session->host, before);
    }
}

// Thirty members in DD order, each with its variable of kind VARIABLE. Units_var0 appears three
// times, at indices 1, 17 and 21, under DIGITAL_UNITS, RANGE_UNITS and TRIM_POINT_UNITS.
TEST(Collection, ThirtyMembersWithTheirVariablesDescriptionsAndHelps)
{
    auto session = make_session();
    ASSERT_EQ(build(*session, u"device_variable_0"), S_OK);
    const auto& collection = registered_object<CollectionAttrs>(*session, u"device_variable_0");
    EXPECT_EQ(collection.label, std::u16string(u"Level"));
    std::vector<std::string> members;
    for (const auto* member : collection.members->entries) {
        members.push_back(to_utf8(member->name) + " " + to_utf8(member->reference->name) + " " +
                          standin::kind_name(member->reference->kind));
    }
    EXPECT_EQ(members, (std::vector<std::string>{
                           "DIGITAL_VALUE Value_var0 VARIABLE",
                           "DIGITAL_UNITS Units_var0 VARIABLE",
                           "DATA_QUALITY PDQ_var0 VARIABLE",
                           "LIMIT_STATUS LS_var0 VARIABLE",
                           "DEVICE_FAMILY_STATUS Status_var0 VARIABLE",
                           "CLASSIFICATION Classification_var0 VARIABLE",
                           "DEVICE_FAMILY Family_var0 VARIABLE",
                           "UPPER_SENSOR_LIMIT USL_var0 VARIABLE",
                           "LOWER_SENSOR_LIMIT LSL_var0 VARIABLE",
                           "MINIMUM_SPAN MinimumSpan_var0 VARIABLE",
                           "DAMPING_VALUE DampingValue_var0 VARIABLE",
                           "SIMULATED Simulated_var0 VARIABLE",
                           "UPDATE_TIME_PERIOD UpdatePeriod_int_var0 VARIABLE",
                           "ANALOG_VALUE loop_current_var0 VARIABLE",
                           "PERCENT_RANGE percentRange_var0 VARIABLE",
                           "UPPER_RANGE_VALUE upperRange_value_var0 VARIABLE",
                           "LOWER_RANGE_VALUE lowerRange_value_var0 VARIABLE",
                           "RANGE_UNITS Units_var0 VARIABLE",
                           "ALARM_CODE alarm_select_code_var0 VARIABLE",
                           "TRANSFER_FUNCTION transfer_function_var0 VARIABLE",
                           "SENSOR_SERIAL_NUMBER SerialNumber_var0 VARIABLE",
                           "TRIM_POINT_UNITS Units_var0 VARIABLE",
                           "LOWER_TRIM_POINT LowerTrimPoint_var0 VARIABLE",
                           "UPPER_TRIM_POINT UpperTrimPoint_var0 VARIABLE",
                           "TRIM_POINT_SUPPORT TrimSupport_var0 VARIABLE",
                           "MINIMUM_LOWER_TRIM_POINT MinimumLTP_var0 VARIABLE",
                           "MAXIMUM_LOWER_TRIM_POINT MaximumLTP_var0 VARIABLE",
                           "MINIMUM_UPPER_TRIM_POINT MinimumUTP_var0 VARIABLE",
                           "MAXIMUM_UPPER_TRIM_POINT MaximumUTP_var0 VARIABLE",
                           "MINIMUM_TRIM_DIFFERENTIAL MinimumTrimDiff_var0 VARIABLE",
                       }));
    using Texts = std::pair<std::string, std::string>;  // description, help
    auto texts = [&](std::size_t at) {
        const auto* member = collection.members->entries.at(at);
        // value_or("?") keeps an unset description or help apart from one put empty.
        return std::pair{to_utf8(member->description.value_or(u"?")), to_utf8(member->help.value_or(u"?"))};
    };
    EXPECT_EQ(texts(0).first, "");  // DIGITAL_VALUE: put, empty
    EXPECT_TRUE(texts(0).second.starts_with("Field Device Variable Value- Digital value that changes magnitude"));
    EXPECT_EQ(texts(2), Texts("PDQ",
                              "Process Data Quality- Indicates the overall process data quality of the device "
                              "variable value."));
    EXPECT_EQ(texts(11), Texts("Simulate", ""));
    EXPECT_EQ(texts(12), Texts("Update Period", ""));
    EXPECT_EQ(texts(20).first, "Snsr s/n|fr|N\u00b0 s?rie capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.");
    EXPECT_EQ(texts(29), Texts("Min trim diff",
                               "Minimum Trim Differential- The minimum acceptable difference "
                               "between the upper and lower trim points."));
    // Units_var0 stands behind three members, each with a new reference of its own.
    EXPECT_NE(collection.members->entries.at(1)->reference, collection.members->entries.at(17)->reference);
    const auto log = session->host.log_texts();
    // Every member gets a description and a help put, including the empty ones such as
    // DIGITAL_VALUE's description or SIMULATED's help.
    EXPECT_EQ(count(log, "ICollectionMember.put_Description("), 30u);
    EXPECT_EQ(count(log, "ICollectionMember.put_Help("), 30u);
    // Fourteen entries: the label, the list's creation and put, then all ten calls of the first
    // member, then the creation that opens the second member. Those ten calls per member are what
    // the sweep below counts.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 14),
              (std::vector<std::string>{
                  R"(ICollectionAttrs.put_Label("Level"))",
                  "CoCreateInstance(CollectionMemberList, ICollectionMemberList)",
                  "ICollectionAttrs.putref_Members(CollectionMemberList)",
                  "CoCreateInstance(CollectionMember, ICollectionMember)",
                  R"(ICollectionMember.put_Name("DIGITAL_VALUE"))",
                  "CoCreateInstance(ItemRef, IItemRef)",
                  R"(IItemRef.Init("Value_var0", 0))",
                  R"(QueryInterface(ItemRef("Value_var0", 0), IItemRef))",
                  R"(ICollectionMember.putref_Reference(ItemRef("Value_var0", 0)))",
                  R"(ICollectionMember.put_Description(""))",
                  log.at(10),  // the help, checked above
                  "ICollectionAttrs.get_Members()",
                  "ICollectionMemberList.Add(CollectionMember)",
                  "CoCreateInstance(CollectionMember, ICollectionMember)",
              }));
    EXPECT_TRUE(log.at(10).starts_with("ICollectionMember.put_Help(\"Field Device Variable Value- "));
}

// Each operation of ComputeCollectionAttrs is failed in turn, and the collection is checked to
// reflect exactly the operations that completed before the failure.
TEST(CollectionSweep, FailuresAtEveryOperation)
{
    std::vector<std::string> clean;
    Sweep sweep;
    sweep.prepare = [](Session& s) { ASSERT_EQ(s.init_all(), S_OK); };
    sweep.renew = [](Session& s) { renew_item(s, u"device_variable_0", ItemKind::COLLECTION); };
    sweep.run = [&](Session& s) {
        auto obj = registered<ICollectionAttrs>(s, u"device_variable_0");
        const HRESULT hr = request(s, &IDDDataModel::ComputeCollectionAttrs, bstr(u"device_variable_0").get(), obj).hr;
        // Only the first run's log is kept; the first n − 1 entries of clean are taken as the
        // calls done before operation n fails.
        if (clean.empty()) {
            clean = s.host.log_texts();
        }
        return hr;
    };
    sweep.after = [&](Session& s, int n) {
        const std::vector<std::string> done(clean.begin(), clean.begin() + (n - 1));
        const auto& collection = registered_object<CollectionAttrs>(s, u"device_variable_0");
        // The label must be set exactly when put_Label is among the finished calls.
        EXPECT_EQ(collection.label.has_value(), count(done, "ICollectionAttrs.put_Label(") == 1);
        if (count(done, "ICollectionAttrs.putref_Members(") == 1) {
            // Once the list has been put, it holds exactly as many members as Adds finished, so a
            // member that fails partway is never added.
            EXPECT_EQ(collection.members->entries.size(), count(done, "ICollectionMemberList.Add("));
        }
    };
    // The label and the list, then ten operations per member.
    EXPECT_EQ(sweep_failures(sweep), 3 + 30 * 10);
}

// The whole device as the demo host dumps it: with the arrays and the collection the
// plug-in builds, every array-member reference resolves.
TEST(DeviceDump, NoDiagnosticAndTheUniversalCommandsReachTheCollectionsVariables)
{
    auto session = make_session();
    // Dumps every item of the device as the demo host does; the diagnostics array in the dump must
    // be empty.
    const auto dump = demo::dump_all(*session);
    EXPECT_EQ(dump.at("diagnostics"), demo::json::array());
    // Each transaction's reply of one command, turned into its shown texts.
    auto replies = [&](std::u16string_view name) {
        std::vector<std::vector<std::string>> out;
        for (const auto* transaction : registered_object<standin::CmdAttrs>(*session, name).transactions.entries) {
            out.push_back(shown(transaction->reply));
        }
        return out;
    };
    // read_pv has two transactions, and only the first reply ends with the collection's
    // Value_var0.
    EXPECT_EQ(replies(u"read_pv"),
              (std::vector<std::vector<std::string>>{{"response_code", "device_status", "Units_var0", "Value_var0"},
                                                     {"response_code", "device_status", "Units_var0", "PV_Value"}}));
    EXPECT_EQ(replies(u"read_dynamic_variables_and_pv_current"),
              (std::vector<std::vector<std::string>>{
                  {"response_code", "device_status", "loop_current_var0", "Units_var0", "Value_var0"}}));
    // Literal values such as 255 appear in a reply between the variables' names.
    EXPECT_EQ(replies(u"read_pv_sensor_info"),
              (std::vector<std::vector<std::string>>{{"response_code", "device_status", "SerialNumber_var0", "255",
                                                      "USL_var0", "LSL_var0", "MinimumSpan_var0"}}));
    EXPECT_EQ(
        replies(u"read_pv_output_info"),
        (std::vector<std::vector<std::string>>{
            {"response_code", "device_status", "loop_alarm_code", "transfer_function", "Units_var0 INFO",
             "upperRange_value", "lowerRange_value", "DampingValue_var0", "write_protect", "250", "loop_flags"}}));
}

}  // namespace
}  // namespace zeb::testing
