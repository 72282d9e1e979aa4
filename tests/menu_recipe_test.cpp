// The menu recipe as the host sees it: the calls of plain and resolved items, qualifier
// flags, the menus' data, and every way an array-member reference of a menu, the edit
// display, a relation or an array can end.
#include <algorithm>
#include <map>
#include <optional>

#include "server/catalogue.h"
#include "standin/items.h"
#include "standin/presentation.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

using standin::ArrayAttrs;
using standin::CollectionAttrs;
using standin::MenuAttrs;

// Prefix of every expected diagnostic. Each expected text is D, then a position, then one of the
// three suffixes below, so a change to any of these four strings changes every diagnostic
// comparison in the file.
const std::string D = R"(C:\\Brenvistor_v4\\dd\\Brenvistor_DTM_v1.ddl:)";
const std::string nothing = ": reference evaluates to Nothing";
const std::string not_a_menu_item = ": reference must evaluate to variables, menus, edit displays, or methods ";
const std::string not_variables = ": reference must evaluate to variables";

// Matches only the start of each logged call, so a prefix such as "IRelationRefList.Add(" counts
// every Add whatever its arguments, and "IKernel." counts every kernel call.
std::size_t count(const std::vector<std::string>& log, std::string_view prefix)
{
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const std::string& call) { return call.starts_with(prefix); }));
}

// The item's own registered reference: what a resolved reference must hand on.
const standin::ItemRef* own_ref(Session& session, std::u16string_view name) { return session.find(name)->item_ref; }

// A menu item as the host holds it: "name KIND flags", "nothing flags" without a reference.
std::vector<std::string> shown(const MenuAttrs& menu)
{
    std::vector<std::string> out;
    // Walks the entries in list order, so the strings come out in the order the items were added,
    // and a reordered build fails the comparison.
    for (const standin::MenuItem* item : menu.items->entries) {
        // An item whose reference is null prints "nothing" instead of a name and kind, so a
        // missing reference still shows up in the comparison.
        std::string text = item->reference != nullptr
                               ? to_utf8(item->reference->name) + " " + standin::kind_name(item->reference->kind)
                               : "nothing";
        // Flags are appended in their stored order, so qualifiers {0, 1} on loop_current print as
        // "loop_current VARIABLE 0 1", and an item with no flags prints only its name and kind.
        for (LONG flag : item->qualifiers) {
            text.append(" ").append(std::to_string(flag));
        }
        out.push_back(text);
    }
    return out;
}

HRESULT build(Session& session, std::u16string_view name)
{
    // Clearing the log first means log_texts afterwards holds only this build's calls, even when
    // several builds share one session.
    session.host.clear_log();
    return session.compute(*session.find(name));
}

TEST(MenuRecipe, PlainItemsInTableOrderEachWithItsReferenceThenFlagsThenAdd)
{
    auto session = make_session();
    // The snapshot is taken before the build, so the leak check covers only the objects the build
    // creates.
    const auto before = session->host.snapshot();
    ASSERT_EQ(build(*session, u"Device_Revs_Menu"), S_OK);
    // The label comes first, then the item list is created and attached, and then each item adds
    // eight calls: 3 + 4 × 8 = 35 logged calls in all.
    std::vector<std::string> expected = {
        R"(IMenuAttrs.put_Label("Revision #'s|fr|Indices r?v.|de|Revisionsnummern|kt|rebizyonn #'.b.s.e."))",
        "CoCreateInstance(MenuItemList, IMenuItemList)",
        "IMenuAttrs.putref_Items(MenuItemList)",
    };
    // These four names follow the menu's table order; the log is compared whole, so the items must
    // appear in exactly this order.
    for (const char* variable :
         {"universal_revision", "transmitter_revision", "software_revision", "hardware_revision"}) {
        const std::string name = variable;
        expected.insert(expected.end(), {
                                            "CoCreateInstance(MenuItem, IMenuItem)",
                                            "CoCreateInstance(ItemRef, IItemRef)",
                                            "IItemRef.Init(\"" + name + "\", 0)",
                                            "IMenuItem.putref_Reference(ItemRef(\"" + name + "\", 0))",
                                            "IMenuItem.put_Qualifier(0, True)",
                                            "IMenuItem.put_Qualifier(1, True)",
                                            "IMenuAttrs.get_Items()",
                                            "IMenuItemList.Add(MenuItem, 0, 0)",
                                        });
    }
    EXPECT_EQ(session->host.log_texts(), expected);
    EXPECT_NO_LEAKS(session->host, before);
}

TEST(MenuRecipe, AResolvedItemMakesTheArraysItemRefAndHandsOnTheMembersOwn)
{
    auto session = make_session();
    ASSERT_EQ(build(*session, u"Dyn_Var_Units_Menu"), S_OK);
    // A resolved item does not create or Init a new ItemRef. Its calls are the member lookup, then
    // four kind reads, then a putref of the member's own reference. Unlike a plain item, only
    // qualifier 0 is put on it.
    EXPECT_EQ(session->host.log_texts(),
              joined({{R"(IMenuAttrs.put_Label("Output Var Units"))", "CoCreateInstance(MenuItemList, IMenuItemList)",
                       "IMenuAttrs.putref_Items(MenuItemList)", "CoCreateInstance(MenuItem, IMenuItem)"},
                      member_calls("dynamic_variables", "DIGITAL_UNITS", "Units_var0"),
                      {"IItemRef.get_Kind()", "IItemRef.get_Kind()", "IItemRef.get_Kind()", "IItemRef.get_Kind()",
                       R"(IMenuItem.putref_Reference(ItemRef("Units_var0", 0)))", "IMenuItem.put_Qualifier(0, True)",
                       "IMenuAttrs.get_Items()", "IMenuItemList.Add(MenuItem, 0, 0)"}}));
    const auto& item = *registered_object<MenuAttrs>(*session, u"Dyn_Var_Units_Menu").items->entries.at(0);
    // The comparison is between pointers: the entry must hold the very ItemRef registered for
    // Units_var0, not an equal copy.
    EXPECT_EQ(item.reference, own_ref(*session, u"Units_var0"));
}

// Every place that resolves array[0].MEMBER while it builds, and each way it ends:
// what is posted, how often the kind is read, and the reference the entry ends with.
TEST(BuildTimeResolution, OutcomesAtEveryPlace)
{
    // The declaration order gives the numbers 0 to 3 that SCOPED_TRACE prints, so "outcome 2"
    // means no_member.
    enum Outcome { found, no_element, no_member, wrong_kind };
    // One row for each kind of place that holds an array[0].MEMBER reference: a menu item, an edit
    // display item and a relation entry.
    struct Place {
        const char* label;
        const char16_t* item;
        const char16_t* array;
        const char16_t* member;
        std::string position;
        std::string wrong_kind_text;
        // Checked only in the found outcome. These are the expected totals of get_Kind calls over
        // the whole build: 4, 2 and 1 for the three places.
        std::size_t kind_reads;  // over the whole build
        // The reference the entry holds: nullptr for none, or the entry missing (left out).
        std::function<std::optional<const standin::ItemRef*>(Session&)> entry;
    };
    const Place places[] = {
        {"menu item", u"Dyn_Var_Units_Menu", u"dynamic_variables", u"DIGITAL_UNITS", "2949, 30", not_a_menu_item, 4,
         [](Session& s) -> std::optional<const standin::ItemRef*> {
             const auto& items = registered_object<MenuAttrs>(s, u"Dyn_Var_Units_Menu").items->entries;
             EXPECT_EQ(items.size(), 1u);
             // Even when the reference ends as null, the item keeps qualifier 0 and the reference
             // is still put.
             EXPECT_EQ(items.at(0)->qualifiers, std::vector<LONG>{0});  // the item keeps its flag
             EXPECT_TRUE(items.at(0)->reference_put);
             return items.at(0)->reference;
         }},
        {"edit display item", u"Rerange_Edit_Display", u"dynamic_variables", u"UPPER_SENSOR_LIMIT", "2961, 30",
         not_variables, 2,
         [](Session& s) -> std::optional<const standin::ItemRef*> {
             const auto& items =
                 registered_object<standin::EditDisplayAttrs>(s, u"Rerange_Edit_Display").display_items->entries;
             // The edit display has two items, and entry 0 is the one that resolves
             // UPPER_SENSOR_LIMIT.
             EXPECT_EQ(items.size(), 2u);
             return items.at(0)->reference;
         }},
        {"relation entry", u"serial_num", u"dynamic_variables", u"SENSOR_SERIAL_NUMBER", "2976, 52", not_variables, 1,
         [](Session& s) -> std::optional<const standin::ItemRef*> {
             const auto& relation = registered_object<standin::RefreshSpecifier>(s, u"serial_num");
             EXPECT_EQ(relation.sources->entries.size(), 1u);  // the build went on
             // An empty dependents list means the entry was never added. That is reported as
             // nullopt, which the loop checks by counting a single Add.
             if (relation.dependents->entries.empty()) {
                 return std::nullopt;
             }
             return relation.dependents->entries.at(0);
         }},
    };
    // Returns a function that changes the host's data before the build. no_element empties
    // dynamic_variables so element 0 is missing. no_member empties device_variable_0 so the member
    // is missing. wrong_kind also empties it, then puts the member back with kind COLLECTION.
    auto hold = [](Outcome outcome, const char16_t* member) {
        return [=](Session& s) {
            switch (outcome) {
                case found:
                    break;  // the plug-in's own arrays and collection
                case no_element:
                    registered_object<ArrayAttrs>(s, u"dynamic_variables").hold_empty();
                    break;
                case no_member:
                    hold_device_variable_0(s).hold_empty();
                    break;
                case wrong_kind:
                    hold_device_variable_0(s).hold_empty().hold_member(member, u"device_variable_0",
                                                                       ItemKind::COLLECTION);
                    break;
            }
        };
    };
    // In the found outcome, each member name resolves to this variable, whose registered reference
    // the entry must hold.
    const std::map<std::u16string, std::u16string> variable_of = {{u"DIGITAL_UNITS", u"Units_var0"},
                                                                  {u"UPPER_SENSOR_LIMIT", u"USL_var0"},
                                                                  {u"SENSOR_SERIAL_NUMBER", u"SerialNumber_var0"}};
    for (const Place& place : places) {
        for (Outcome outcome : {found, no_element, no_member, wrong_kind}) {
            SCOPED_TRACE(std::string(place.label) + ", outcome " + std::to_string(outcome));
            auto session = make_session();
            // The data is changed before the snapshot, so objects created while changing it are
            // not counted as leaks of the build.
            hold(outcome, place.member)(*session);
            const auto before = session->host.snapshot();
            ASSERT_EQ(build(*session, place.item), S_OK);
            const std::string nothing_text = D + place.position + nothing;
            std::vector<std::string> expected;
            // no_element posts the Nothing text twice and no_member posts it once. wrong_kind
            // posts only the place's wrong-kind text, and found leaves expected empty, so no
            // diagnostic is allowed.
            if (outcome == no_element) {
                expected = {nothing_text, nothing_text};
            } else if (outcome == no_member) {
                expected = {nothing_text};
            } else if (outcome == wrong_kind) {
                expected = {D + place.position + place.wrong_kind_text};
            }
            auto diagnostics = posted(session->host);
            // The filter keeps texts that start with D plus this place's position. This keeps both
            // copies in no_element and drops the diagnostics of the display's other item.
            if (std::u16string_view(place.item) == u"Rerange_Edit_Display" && !diagnostics.empty()) {
                // The lower limit comes first (added last DD item first); keep this item's.
                std::erase_if(diagnostics, [&](const std::string& d) { return !d.starts_with(D + place.position); });
            }
            EXPECT_EQ(diagnostics, expected);
            const auto log = session->host.log_texts();
            const auto entry = place.entry(*session);
            // Three endings are checked. found must hold the member's registered reference. A
            // failed resolution either left an entry holding null, or, for the relation, left the
            // entry out.
            if (outcome == found) {
                ASSERT_TRUE(entry.has_value());
                EXPECT_EQ(*entry, own_ref(*session, variable_of.at(place.member)));
                EXPECT_EQ(count(log, "IItemRef.get_Kind()"), place.kind_reads);
            } else if (entry.has_value()) {
                EXPECT_EQ(*entry, nullptr);
            } else {
                EXPECT_EQ(count(log, "IRelationRefList.Add("), 1u);  // the source only: the entry is left out
            }
            // Each fetch of the component model's diagnostics must be matched by one Report; in
            // the found outcome both counts are zero.
            EXPECT_EQ(count(log, "IComponentModel.get_Diagnostics()"), count(log, "IDiagnostics.Report("));
            EXPECT_NO_LEAKS(session->host, before);
        }
    }
}

TEST(BuildTimeResolution, AnArrayElementStandsForWhatTheOtherArraysElementStandsFor)
{
    struct Case {
        const char* label;
        std::function<void(Session&)> hold;
        std::vector<std::string> diagnostics;
        const char16_t* reached;  // whose own reference the element holds, or none
    };
    // By default, element 0 of dynamic_variables resolves through transmitter_variables element 0
    // to the collection device_variable_0. The second case puts a variable there instead. The
    // third empties transmitter_variables, which must post one Nothing text and leave no
    // reference.
    const Case cases[] = {
        {"the collection", [](Session&) {}, {}, u"device_variable_0"},
        {"even a variable",
         [](Session& s) {
             registered_object<ArrayAttrs>(s, u"transmitter_variables")
                 .hold_empty()
                 .hold_element(0, u"Value_var0", ItemKind::VARIABLE);
         },
         {},
         u"Value_var0"},
        {"no element 0",
         [](Session& s) { registered_object<ArrayAttrs>(s, u"transmitter_variables").hold_empty(); },
         {D + " 244, 32" + nothing},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto session = make_session();
        c.hold(*session);
        ASSERT_EQ(build(*session, u"dynamic_variables"), S_OK);
        EXPECT_EQ(posted(session->host), c.diagnostics);
        const auto& elements = registered_object<ArrayAttrs>(*session, u"dynamic_variables").elements->entries;
        // The element is added even when its reference could not be resolved, so the size is 1 in
        // all three cases.
        ASSERT_EQ(elements.size(), 1u);  // added either way
        const auto log = session->host.log_texts();
        if (c.reached != nullptr) {
            EXPECT_EQ(elements.at(0)->reference, own_ref(*session, c.reached));
            // No kind is read even when element 0 reaches a variable, so an array element takes
            // whatever kind the other array's element has.
            EXPECT_EQ(count(log, "IItemRef.get_Kind()"), 0u);  // no kind test
        } else {
            EXPECT_EQ(count(log, "IArrayElement.putref_Reference("), 0u);  // no reference call at all
        }
        // No QueryInterface on the resolved ItemRef is allowed: the reference must be handed on
        // exactly as the lookup returned it.
        EXPECT_EQ(count(log, "QueryInterface(ItemRef("), 0u);  // passed on as returned
    }
}

TEST(BuildTimeResolution, AHostThatAnswersNothingWhereNothingIsTestedEndsTheBuildWithEPointer)
{
    struct Case {
        const char* label;
        std::function<std::unique_ptr<Session>()> session;
        const char* last_call;
    };
    const Case cases[] = {
        {"no array attributes",
         [] {
             // This session runs only the variable, collection and menu inits, so the array
             // attributes are never set up and GetArrayAttrs answers with nothing.
             auto s = make_session(false);
             s->host.quietly([&] {
                 for (auto init :
                      {&IDDDataModel::InitVariables, &IDDDataModel::InitCollections, &IDDDataModel::InitMenus}) {
                     EXPECT_EQ(s->init(init), S_OK);
                 }
             });
             return s;
         },
         "IKernel.GetArrayAttrs"},
        {"an element without collection attributes",
         [] {
             auto s = make_session();
             // Element 0 now resolves to a variable, so asking it for collection attributes
             // answers with nothing.
             registered_object<ArrayAttrs>(*s, u"dynamic_variables")
                 .hold_empty()
                 .hold_element(0, u"Value_var0", ItemKind::VARIABLE);
             return s;
         },
         "IModelItem.get_CollectionAttrs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto session = c.session();
        auto obj = registered<IMenuAttrs>(*session, u"Dyn_Var_Units_Menu");
        // The log is cleared after obtaining the object, so the last logged call is the one whose
        // empty answer stopped the build.
        session->host.clear_log();
        const auto before = session->host.snapshot();
        auto reply = request(*session, &IDDDataModel::ComputeMenuAttrs, bstr(u"Dyn_Var_Units_Menu").get(), obj);
        // An empty answer at these untested points must end the request with E_POINTER and no
        // result object, and must post no diagnostic.
        EXPECT_EQ(reply.hr, E_POINTER);
        EXPECT_FALSE(reply.result);
        EXPECT_EQ(session->host.log().back().op, c.last_call);
        EXPECT_TRUE(session->host.diagnostics().empty());
        EXPECT_NO_LEAKS(session->host, before);
    }
}

TEST(MenuRecipe, MenusWithoutResolvedItemsAskNothingOfKernelOrComponentModel)
{
    auto session = make_session();
    // None of these menus holds an array-member item, so building them must not call the kernel or
    // the component model at all. They all share one session because build clears the log each
    // time.
    for (const char16_t* name : {u"hot_key", u"Device_Setup", u"paremeters", u"basic_menus", u"device_identification",
                                 u"device_identification_adv", u"measurement_configuration", u"outputs",
                                 u"advanced_menus", u"calibration_menu", u"calibration_menu_service", u"Review_Menu",
                                 u"Test_Status_Menu", u"status_display", u"upload_variables"}) {
        SCOPED_TRACE(to_utf8(name));
        ASSERT_EQ(build(*session, name), S_OK);
        const auto log = session->host.log_texts();
        EXPECT_EQ(count(log, "IKernel."), 0u);
        EXPECT_EQ(count(log, "IComponentModel."), 0u);
    }
}

TEST(MenuRecipe, ASecondBuildLeavesOneSetOfItems)
{
    auto session = make_session();
    ASSERT_EQ(build(*session, u"root_menu"), S_OK);
    ASSERT_EQ(build(*session, u"root_menu"), S_OK);
    // After two builds the menu still has five entries, not ten. Device_Setup shows no flags,
    // while each variable has both 0 and 1.
    EXPECT_EQ(shown(registered_object<MenuAttrs>(*session, u"root_menu")),
              (std::vector<std::string>{"Device_Setup MENU", "Value_var0 VARIABLE 0 1", "loop_current VARIABLE 0 1",
                                        "lowerRange_value VARIABLE 0 1", "upperRange_value VARIABLE 0 1"}));
}

// Menus in full, as the device description's tables give them; resolved items reach
// the variables of the member table.
TEST(MenuData, MenusAsTheTablesGiveThem)
{
    struct Case {
        const char16_t* menu;
        const char* label;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {u"Device_Setup",
         "Device setup|fr|Config. instrument|de|Ger?te Einstellng|kt|debaisu seltutoaltupu",
         {"Process_Variables_Menu MENU", "Diag_Service_Menu MENU", "Basic_Setup_Menu MENU", "Detailed_Setup_Menu MENU",
          "paremeters MENU", "basic_menus MENU", "advanced_menus MENU", "Review_Menu MENU 1"}},
        {u"Basic_Setup_Menu",
         "Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu",
         {"tag VARIABLE 0", "longTag VARIABLE 0", "Units_var0 VARIABLE 0", "transfer_function VARIABLE 0",
          "DampingValue_var0 VARIABLE 0", "Rerange_Edit_Display EDIT_DISPLAY", "Device_Info_Menu MENU"}},
        {u"measurement_optimization",
         "Measurement optimization",
         {"p26 VARIABLE 0", "p27 VARIABLE 0", "DampingValue_var0 VARIABLE 0", "p34 VARIABLE 0", "p33 VARIABLE 0",
          "p32 VARIABLE 0", "p09 VARIABLE 0"}},
        {u"menu_sensor_0_info",
         "Sensor information|fr|Info capteur|de|Sensor Information|kt|sennsa- zyouhou",
         {"LSL_var0 VARIABLE 0", "USL_var0 VARIABLE 0", "MinimumSpan_var0 VARIABLE 0", "DampingValue_var0 VARIABLE 0",
          "SerialNumber_var0 VARIABLE 0"}},
        {u"menu_sensor_0_trim_points",
         "Trim points",
         {"Units_var0 VARIABLE 0", "LowerTrimPoint_var0 VARIABLE 0", "UpperTrimPoint_var0 VARIABLE 0",
          "TrimSupport_var0 VARIABLE 0", "MinimumLTP_var0 VARIABLE 0", "MaximumLTP_var0 VARIABLE 0",
          "MinimumUTP_var0 VARIABLE 0", "MaximumUTP_var0 VARIABLE 0", "MinimumTrimDiff_var0 VARIABLE 0"}},
        {u"Analog_Out_Menu",
         "Analog Output",
         {"loop_current VARIABLE 0 1", "loop_alarm_code VARIABLE 0", "loop_flags VARIABLE 0 1",
          "loop_current_mode VARIABLE 0 1", "DampingValue_var0 VARIABLE 0"}},
        {u"upload_variables",
         "write variables",
         {"device_variable_0 COLLECTION", "tag VARIABLE", "descriptor VARIABLE", "message VARIABLE", "date VARIABLE"}},
    };
    auto session = make_session();
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.menu));
        ASSERT_EQ(build(*session, c.menu), S_OK);
        const auto& menu = registered_object<MenuAttrs>(*session, c.menu);
        // value_or("") makes a menu without a label compare as an empty string, not fail on the
        // optional.
        EXPECT_EQ(to_utf8(menu.label.value_or(u"")), c.label);
        EXPECT_EQ(shown(menu), c.items);
    }
    // Checked once, after all seven menus are built in one session: none of them may post a
    // diagnostic.
    EXPECT_TRUE(session->host.diagnostics().empty());
}

// The totals over all 39 menus: items, kinds of plain references, resolved references
// and qualifier flags.
TEST(MenuData, TotalsOverTheWholeTree)
{
    auto session = make_session();
    std::map<std::string, int> plain_kinds;
    int items = 0;
    int resolved = 0;
    int flag0 = 0;
    int flag1 = 0;
    std::vector<std::string> flag1_only;
    for (const auto& row : catalogue::menus()) {
        ASSERT_EQ(build(*session, row.name), S_OK);
        // Every menu row of the catalogue is built in the same session, and each of its items is
        // counted.
        for (const standin::MenuItem* item : registered_object<MenuAttrs>(*session, row.name).items->entries) {
            ++items;
            ASSERT_NE(item->reference, nullptr);
            // A resolved item holds a registered item's own reference, a plain one a new one.
            if (item->reference == own_ref(*session, item->reference->name)) {
                ++resolved;
            } else {
                ++plain_kinds[standin::kind_name(item->reference->kind)];
            }
            // An item counts as having a flag only if the flag occurs exactly once, so a
            // duplicated flag would count as absent.
            const bool has0 = std::ranges::count(item->qualifiers, 0) == 1;
            const bool has1 = std::ranges::count(item->qualifiers, 1) == 1;
            flag0 += has0;
            flag1 += has1;
            if (has1 && !has0) {
                flag1_only.push_back(to_utf8(row.name) + ": " + to_utf8(item->reference->name));
            }
        }
    }
    // 227 items = 31 resolved + 196 plain, and the plain kinds add up as 152 + 32 + 5 + 6 + 1 =
    // 196.
    EXPECT_EQ(items, 227);
    EXPECT_EQ(resolved, 31);
    EXPECT_EQ(plain_kinds,
              (std::map<std::string, int>{
                  {"VARIABLE", 152}, {"MENU", 32}, {"EDIT_DISPLAY", 5}, {"METHOD", 6}, {"COLLECTION", 1}}));
    // 179 items have flag 0 and 49 have flag 1. With one item having flag 1 alone, 48 have both,
    // 131 have only 0, and 47 have neither.
    EXPECT_EQ(flag0, 179);
    EXPECT_EQ(flag1, 49);
    EXPECT_EQ(flag1_only, std::vector<std::string>{"Device_Setup: Review_Menu"});
    EXPECT_TRUE(session->host.diagnostics().empty());
}

// Fails every host operation of the longest menu in turn, and of the sensor menu whose
// items are all resolved.
TEST(MenuRecipeSweep, FailuresAtEveryOperation)
{
    for (const char16_t* name : {u"paremeters", u"menu_sensor_0_info"}) {
        SCOPED_TRACE(to_utf8(name));
        std::vector<std::string> clean;
        Sweep sweep;
        sweep.prepare = [](Session& s) { ASSERT_EQ(s.init_all(), S_OK); };
        // renew re-registers the menu before each run, so every run starts from an empty menu
        // object.
        sweep.renew = [&](Session& s) { renew_item(s, name, ItemKind::MENU); };
        sweep.run = [&](Session& s) {
            auto obj = registered<IMenuAttrs>(s, name);
            const HRESULT hr = request(s, &IDDDataModel::ComputeMenuAttrs, bstr(name).get(), obj).hr;
            // The first run's log is kept as the full list of operations. The later runs use it to
            // know which calls finished before the failed one.
            if (clean.empty()) {
                clean = s.host.log_texts();
            }
            return hr;
        };
        sweep.after = [&](Session& s, int n) {
            // n counts operations from 1, so the first n - 1 logged calls are those that finished
            // before operation n was failed.
            const std::vector<std::string> done(clean.begin(), clean.begin() + (n - 1));
            const auto& menu = registered_object<MenuAttrs>(s, name);
            EXPECT_EQ(menu.label.has_value(), count(done, "IMenuAttrs.put_Label(") == 1);
            // What was added before the failure stays.
            if (count(done, "IMenuAttrs.putref_Items(") == 1) {
                // This is checked only if the item list was attached before the failure. The list
                // then holds exactly as many entries as Add calls that finished.
                EXPECT_EQ(menu.items->entries.size(), count(done, "IMenuItemList.Add("));
            }
        };
        // sweep_failures returns how many operations were failed in turn; both menus must take
        // more than 60.
        EXPECT_GT(sweep_failures(sweep), 60);
    }
}

}  // namespace
}  // namespace zeb::testing
