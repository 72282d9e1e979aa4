// Array-member references: what the host sees while one reference is resolved, what
// each outcome posts, and the ReferenceDiagnostic strings of the device description.
#include "recipes/array_member.h"
#include "dd/sources.h"
#include "standin/items.h"
#include "standin/presentation.h"
#include "standin/variables.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

using standin::ArrayAttrs;
using standin::CollectionAttrs;

// Each test gets a new session; context() wraps the host's kernel and model the way the resolver
// takes them.
class ArrayMemberTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = make_session();
    Host& host() { return session->host; }
    Context context() { return {host().kernel().ref<IKernel>(), host().model().ref<IComponentModel>()}; }

    // Resolves one reference as a builder does and gives the code it ends with.
    HRESULT resolve(const ArrayMember& reference, const DdPosition& at, com_ptr<IItemRef>& result,
                    const MemberPolicy& policy = command_member)
    {
        const Context ctx = context();
        // The log is cleared after the context is made, so it holds only the calls of this
        // resolution.
        host().clear_log();
        // guarded() turns a thrown failure into the returned code; result is set only when the
        // resolution returns.
        return guarded([&] { result = resolve_array_member(ctx, reference, at, policy).ref; });
    }

    // The registered reference of an item: what a resolved member must hand on.
    IItemRef* own_ref(std::u16string_view name)
    {
        // The interface of the registered item's own item_ref; comparing pointers shows the
        // resolver handed on that very reference, not a new one.
        return static_cast<IItemRef*>(session->find(name)->item_ref->interface_for(iid_of<IItemRef>));
    }
};

// No index is given, so element 0 is asked for; the log shows it as I2:0.
const ArrayMember digital_value{u"dynamic_variables", {}, u"DIGITAL_VALUE"};
const DdPosition u_793_116{dd::source::U, 793, 116};
const char* const u_793_116_not_found =
    R"(C:\\Brenvistor_v4\\import\\Brenvistor_UNIV5_rev1.DDL: 793,116: reference evaluates to Nothing)";
const char* const u_793_116_not_a_variable =
    R"(C:\\Brenvistor_v4\\import\\Brenvistor_UNIV5_rev1.DDL: 793,116: reference must evaluate to variable)";

TEST_F(ArrayMemberTest, AFoundVariableIsTheHostsOwnReferenceReachedStepByStep)
{
    hold_device_variable_0(*session);
    const auto before = host().snapshot();
    com_ptr<IItemRef> result;
    ASSERT_EQ(resolve(digital_value, u_793_116, result), S_OK);
    EXPECT_EQ(result.get(), own_ref(u"Value_var0"));
    EXPECT_TRUE(host().diagnostics().empty());
    EXPECT_EQ(host().log_texts(),
              joined({member_calls("dynamic_variables", "DIGITAL_VALUE", "Value_var0"), {"IItemRef.get_Kind()"}}));
    // Released before the leak check so that the held reference does not count as a leak.
    result = nullptr;
    EXPECT_NO_LEAKS(host(), before);
}

TEST_F(ArrayMemberTest, OutcomesOfOneReference)
{
    // device_variable_0 with this one member only.
    auto only_member = [](const char16_t* member, const char16_t* item, ItemKind kind) {
        // Replaces device_variable_0 with a collection holding only this one member.
        return [=](Session& s) {
            registered_object<CollectionAttrs>(s, u"device_variable_0").hold_empty().hold_member(member, item, kind);
        };
    };
    struct Case {
        const char* label;
        std::function<void(Session&)> hold;  // the host's arrays and collection
        std::vector<std::string> diagnostics;
        const char16_t* reached;  // the variable whose own reference comes back, or none
    };
    // A missing element, or one that stands for nothing registered, posts not found twice; a
    // missing member posts it once; a member of the wrong kind posts not_a_variable; only a
    // variable member returns a reference.
    const Case cases[] = {
        {"member is a variable", [](Session&) {}, {}, u"Value_var0"},
        {"element not found",
         [](Session& s) { registered_object<ArrayAttrs>(s, u"dynamic_variables").hold_empty(); },
         {u_793_116_not_found, u_793_116_not_found},
         nullptr},
        {"element stands for nothing registered",
         [](Session& s) {
             registered_object<ArrayAttrs>(s, u"dynamic_variables")
                 .hold_empty()
                 .hold_element(0, u"x", ItemKind::COLLECTION);
         },
         {u_793_116_not_found, u_793_116_not_found},
         nullptr},
        {"member not found",
         only_member(u"DIGITAL_UNITS", u"Units_var0", ItemKind::VARIABLE),
         {u_793_116_not_found},
         nullptr},
        {"member is a collection",
         only_member(u"DIGITAL_VALUE", u"device_variable_0", ItemKind::COLLECTION),
         {u_793_116_not_a_variable},
         nullptr},
        {"member is a method",
         only_member(u"DIGITAL_VALUE", u"warning_message", ItemKind::METHOD),
         {u_793_116_not_a_variable},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new session per case, so the holdings of one case do not reach the next.
        session = make_session();
        hold_device_variable_0(*session);
        // c.hold runs after hold_device_variable_0, so its registrations take the place of the
        // default ones.
        c.hold(*session);
        com_ptr<IItemRef> result;
        ASSERT_EQ(resolve(digital_value, u_793_116, result), S_OK);
        EXPECT_EQ(posted(host()), c.diagnostics);
        EXPECT_EQ(result.get(), c.reached != nullptr ? own_ref(c.reached) : nullptr);
        // Every diagnostic fetches the sink anew.
        const auto log = host().log_texts();
        EXPECT_EQ(std::count(log.begin(), log.end(), "IComponentModel.get_Diagnostics()"),
                  static_cast<long>(c.diagnostics.size()));
    }
}

TEST_F(ArrayMemberTest, AMissingElementIsNotAskedForItsCollection)
{
    // An empty array: element 0 is not there.
    registered_object<ArrayAttrs>(*session, u"dynamic_variables").hold_empty();
    com_ptr<IItemRef> result;
    ASSERT_EQ(resolve(digital_value, u_793_116, result), S_OK);
    auto log = host().log_texts();
    const auto element =
        std::find(log.begin(), log.end(), R"(IKernel.GetArrayElement(ArrayAttrs("dynamic_variables"), I2:0))");
    ASSERT_NE(element, log.end());
    // The log quotes the text with each backslash doubled, so the raw string holds four
    // backslashes where the diagnostic has two.
    const std::string report = std::string("IDiagnostics.Report(\"") + R"(C:\\\\Brenvistor_v4\\\\import\\\\)" +
                               R"(Brenvistor_UNIV5_rev1.DDL: 793,116: reference evaluates to Nothing"))";
    // Only two fetch-and-report pairs follow GetArrayElement: no collection is asked for and no
    // member is looked up.
    EXPECT_EQ(std::vector<std::string>(element + 1, log.end()),
              (std::vector<std::string>{"IComponentModel.get_Diagnostics()", report,
                                        "IComponentModel.get_Diagnostics()", report}));
}

TEST_F(ArrayMemberTest, AnIndexVariableIsReadAfterTheArrayAndPassedOnUnconverted)
{
    hold_device_variable_0(*session);
    auto& index = registered_object<standin::VarAttrs>(*session, u"primary_variable_code");
    // Marked as built and given an unsigned byte zero as its value, so the resolver reads it as it
    // stands.
    index.built = true;
    index.value = variant::ui1(0);
    com_ptr<IItemRef> result;
    ASSERT_EQ(resolve({u"dynamic_variables", index_variable(u"primary_variable_code"), u"DIGITAL_UNITS"},
                      {dd::source::C, 161, 70}, result),
              S_OK);
    EXPECT_EQ(result.get(), own_ref(u"Units_var0"));
    auto log = host().log_texts();
    const auto model_item = std::find(log.begin(), log.end(), "IArrayAttrs.get_ModelItem()");
    ASSERT_NE(model_item, log.end());
    // The index variable is reached through a new ItemRef and its VarAttrs only after the array's
    // model item, and its UI1 value goes to GetArrayElement without conversion to I2.
    EXPECT_EQ(std::vector<std::string>(model_item + 1, model_item + 9),
              (std::vector<std::string>{
                  R"(QueryInterface(ModelItem("dynamic_variables", 8), IModelItem))",
                  "CoCreateInstance(ItemRef, IItemRef)",
                  R"(IItemRef.Init("primary_variable_code", 0))",
                  R"(IKernel.GetVarAttrs(ItemRef("primary_variable_code", 0)))",
                  R"(QueryInterface(VarAttrs("primary_variable_code"), IVarAttrs))",
                  "IVarAttrs.get_Value()",
                  "IModelItem.get_ArrayAttrs()",
                  R"(IKernel.GetArrayElement(ArrayAttrs("dynamic_variables"), UI1:0))",
              }));
    // A value that selects no element counts as a missing element.
    index.value = variant::i2(3);
    // With the value 3 the resolver ends as it does for a missing element: a null result and two
    // diagnostics.
    ASSERT_EQ(resolve({u"dynamic_variables", index_variable(u"primary_variable_code"), u"DIGITAL_UNITS"},
                      {dd::source::C, 161, 70}, result),
              S_OK);
    EXPECT_FALSE(result);
    EXPECT_EQ(host().diagnostics().size(), 2u);
}

TEST_F(ArrayMemberTest, MenusAcceptFourKindsAndReadTheKindOncePerKind)
{
    static constexpr ItemKind menu_kinds[] = {ItemKind::VARIABLE, ItemKind::MENU, ItemKind::EDIT_DISPLAY,
                                              ItemKind::METHOD};
    // The menu policy accepts these four kinds and posts not_a_menu_item for any other kind.
    const MemberPolicy menu_item{menu_kinds, reference_text::not_a_menu_item};
    const DdPosition at{dd::source::D, 2515, 30};
    auto& collection = hold_device_variable_0(*session);
    collection.hold_member(u"METHOD_MEMBER", u"warning_message", ItemKind::METHOD)
        .hold_member(u"COLLECTION_MEMBER", u"device_variable_0", ItemKind::COLLECTION);
    com_ptr<IItemRef> result;
    ASSERT_EQ(resolve({u"dynamic_variables", {}, u"METHOD_MEMBER"}, at, result, menu_item), S_OK);
    EXPECT_EQ(result.get(), own_ref(u"warning_message"));
    const auto log = host().log_texts();
    // Four get_Kind calls for a method member, as many as menu_kinds has entries.
    EXPECT_EQ(std::count(log.begin(), log.end(), "IItemRef.get_Kind()"), 4);
    ASSERT_EQ(resolve({u"dynamic_variables", {}, u"COLLECTION_MEMBER"}, at, result, menu_item), S_OK);
    // A collection member is not among the accepted kinds, so there is no reference and one
    // diagnostic, whose text keeps its trailing space.
    EXPECT_FALSE(result);
    EXPECT_EQ(posted(host()), (std::vector<std::string>{R"(C:\\Brenvistor_v4\\dd\\Brenvistor_DTM_v1.ddl:2515, 30: )"
                                                        "reference must evaluate to variables, menus, edit "
                                                        "displays, or methods "}));
}

// An element that gives no collection object: commands ask for the member all the same,
// passing the nothing on, and find none; the other places end with E_POINTER there.
TEST_F(ArrayMemberTest, AnElementWithoutCollectionObject)
{
    struct Case {
        const char* label;
        MemberPolicy policy;
        HRESULT code;
        std::vector<std::string> calls;  // after the element's collection object is asked for
    };
    // The command policy calls GetCollectionMember with nothing, posts not found and ends in S_OK;
    // the menu and variable policies stop with E_POINTER right after get_CollectionAttrs.
    const Case cases[] = {
        {"command data item",
         command_member,
         S_OK,
         {R"(IKernel.GetCollectionMember(nothing, BSTR:"DIGITAL_VALUE"))", "IComponentModel.get_Diagnostics()",
          std::string("IDiagnostics.Report(\"") + R"(C:\\\\Brenvistor_v4\\\\import\\\\)" +
              R"(Brenvistor_UNIV5_rev1.DDL: 793,116: reference evaluates to Nothing"))"}},
        {"menu item", menu_member, E_POINTER, {}},
        {"edit display and relations", variable_member, E_POINTER, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        session = make_session();
        // Element 0 is a variable, so get_CollectionAttrs on it gives no collection object.
        registered_object<ArrayAttrs>(*session, u"dynamic_variables")
            .hold_empty()
            .hold_element(0, u"Value_var0", ItemKind::VARIABLE);
        const auto before = host().snapshot();
        com_ptr<IItemRef> result;
        EXPECT_EQ(resolve(digital_value, u_793_116, result, c.policy), c.code);
        EXPECT_FALSE(result);
        const auto log = host().log_texts();
        const auto collection = std::find(log.begin(), log.end(), "IModelItem.get_CollectionAttrs()");
        ASSERT_NE(collection, log.end());
        EXPECT_EQ(std::vector<std::string>(collection + 1, log.end()), c.calls);
        // Nothing the resolution took is left held, whichever way it ended.
        EXPECT_NO_LEAKS(host(), before);
    }
}

TEST_F(ArrayMemberTest, FailuresEndTheResolutionWithTheirCode)
{
    struct Case {
        const char* label;
        const char16_t* array;
        std::function<void(Session&)> prepare;
        HRESULT code;
        const char* last_call;  // the last host operation made
    };
    // A failing Report gives E_ACCESSDENIED, a failing get_Diagnostics gives E_OUTOFMEMORY, and an
    // unknown array name stops at GetArrayAttrs with E_POINTER.
    const Case cases[] = {
        {"Report fails", u"dynamic_variables",
         [](Session& s) {
             registered_object<ArrayAttrs>(s, u"dynamic_variables").hold_empty();
             s.host.fail_call("IDiagnostics.Report", 1, E_ACCESSDENIED);
         },
         E_ACCESSDENIED, "IDiagnostics.Report"},
        {"the sink is not given", u"dynamic_variables",
         [](Session& s) {
             registered_object<ArrayAttrs>(s, u"dynamic_variables").hold_empty();
             s.host.fail_call("IComponentModel.get_Diagnostics", 2, E_OUTOFMEMORY);
         },
         E_OUTOFMEMORY, "IComponentModel.get_Diagnostics"},
        {"the array is not known", u"no_such_array", [](Session&) {}, E_POINTER, "IKernel.GetArrayAttrs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        session = make_session();
        hold_device_variable_0(*session);
        const ArrayMember reference{c.array, {}, u"DIGITAL_VALUE"};
        const Context ctx = context();
        host().clear_log();
        // Prepared after the log is cleared and before the snapshot, so the held array already
        // counts as present for the leak check.
        c.prepare(*session);
        const auto before = host().snapshot();
        com_ptr<IItemRef> result;
        // No policy is passed, so the resolver's default policy applies.
        EXPECT_EQ(guarded([&] { result = resolve_array_member(ctx, reference, u_793_116).ref; }), c.code);
        ASSERT_FALSE(host().log().empty());
        // The failing operation is the last one logged: nothing more is asked once a call fails.
        EXPECT_EQ(host().log().back().op, c.last_call);
        EXPECT_NO_LEAKS(host(), before);
    }
}

// Each text, each source file, and the widths of line and column, as the device
// description's own examples spell them.
TEST(ReferenceDiagnostic, StringsOfTheDeviceDescription)
{
    struct Case {
        DdPosition at;
        std::u16string_view text;
        const char* expected;
    };
    const Case cases[] = {
        {{dd::source::U, 793, 116},
         reference_text::not_found,
         R"(C:\\Brenvistor_v4\\import\\Brenvistor_UNIV5_rev1.DDL: 793,116: reference evaluates to Nothing)"},
        {{dd::source::D, 87, 64},
         reference_text::not_a_variable,
         R"(C:\\Brenvistor_v4\\dd\\Brenvistor_DTM_v1.ddl:  87, 64: reference must evaluate to variable)"},
        {{dd::source::U, 1266, 36},
         reference_text::not_found,
         R"(C:\\Brenvistor_v4\\import\\Brenvistor_UNIV5_rev1.DDL:1266, 36: reference evaluates to Nothing)"},
        {{dd::source::C, 2241, 62},
         reference_text::not_found,
         R"(C:\\Brenvistor_v4\\import\\Brenvistor_COMMON7_rev1.DDL:2241, 62: reference evaluates to Nothing)"},
        {{dd::source::C, 3903, 100},
         reference_text::not_found,
         R"(C:\\Brenvistor_v4\\import\\Brenvistor_COMMON7_rev1.DDL:3903,100: reference evaluates to Nothing)"},
        {{dd::source::D, 2962, 30},
         reference_text::not_variables,
         R"(C:\\Brenvistor_v4\\dd\\Brenvistor_DTM_v1.ddl:2962, 30: reference must evaluate to variables)"},
        {{dd::source::D, 2515, 30},
         reference_text::not_a_menu_item,
         R"(C:\\Brenvistor_v4\\dd\\Brenvistor_DTM_v1.ddl:2515, 30: reference must evaluate to variables, menus, )"
         R"(edit displays, or methods )"},
        {{dd::source::C2, 446, 63},
         reference_text::not_a_collection,
         R"(C:\\Brenvistor_v4\\import\\Brenvistor_CMN7_2_rev1.DDL: 446, 63: reference must evaluate to collections)"},
        {{dd::source::C2, 446, 69},
         reference_text::not_a_method_variable,
         R"(C:\\Brenvistor_v4\\import\\Brenvistor_CMN7_2_rev1.DDL: 446, 69: reference must evaluate to Variable)"},
    };
    for (const auto& c : cases) {
        // The diagnostic is built as UTF-16 and compared after conversion to UTF-8.
        EXPECT_EQ(to_utf8(reference_diagnostic(c.at, c.text)), c.expected);
    }
}

}  // namespace
}  // namespace zeb::testing
