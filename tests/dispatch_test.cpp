// Request dispatch through the data-model entry points: exact names, the first match
// of the right kind, Obj kept, and no host operation made by the dispatch itself.
#include <algorithm>

#include "tests/support.h"

namespace zeb::testing {
namespace {

// Every test gets its own session from make_session, so registered objects, logs and failure
// settings never carry from one test to the next.
class DispatchTest : public ::testing::Test {
protected:
    // Owned by the fixture for the test's length; host() exposes the session's host, whose log,
    // snapshots and failure settings the tests read and set.
    std::unique_ptr<Session> session = make_session();
    Host& host() { return session->host; }
};

// A name given as text, or with an embedded NUL, or no string at all.
struct Name {
    // Used only by SCOPED_TRACE, so a failing case names itself.
    const char* label;
    std::u16string text;
    // When set, make() yields a default bstr and text is ignored, so the request gets no string at
    // all rather than an empty one.
    bool null = false;
    bstr make() const { return null ? bstr() : bstr(text); }
};

// Every name here differs from the variable "units_code" or belongs to an item of another kind.
// ComputeVarAttrs must still return S_OK and hand back a new reference to the object already in
// Obj, without replacing it or making any host operation.
TEST_F(DispatchTest, NamesThatAreNoVariableLeaveObjUntouchedAndSucceed)
{
    // The embedded-NUL case gives an explicit length of 11, so the NUL is part of the string:
    // "units_code" has 10 characters, and this name differs from it only by the trailing NUL.
    const Name names[] = {
        {"letter case", u"Units_code"},
        {"trailing blank", u"units_code "},
        {"empty", u""},
        {"no string", u"", true},
        {"embedded NUL", std::u16string(u"units_code\0", 11)},
        {"a prefix of a name", u"units_cod"},
        {"a menu", u"root_menu"},
        {"a method", u"loop_test"},
        {"a command", u"read_pv"},
        {"a relation", u"serial_num"},
    };
    // passed keeps the raw pointer so each iteration can check that Obj still holds the same
    // object and that the result is that object.
    auto obj = registered<IVarAttrs>(*session, u"units_code");
    IVarAttrs* const passed = obj.get();
    for (const auto& name : names) {
        SCOPED_TRACE(name.label);
        // The log is cleared and a snapshot taken for each name, so the empty-log and leak checks
        // cover that single request only.
        host().clear_log();
        const auto before = host().snapshot();
        auto reply = request(*session, &IDDDataModel::ComputeVarAttrs, name.make().get(), obj);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(obj.get(), passed);
        EXPECT_EQ(reply.result.get(), passed);  // a new reference to the object in Obj
        EXPECT_TRUE(host().log().empty());
        // The result's reference is released before the leak check, so the snapshot comparison
        // sees only what the request itself left behind.
        reply.result = nullptr;
        EXPECT_NO_LEAKS(host(), before);
    }
}

// With Obj empty and no match, the result stays empty with S_OK. This contrasts with a matching
// name and an empty Obj, which gives E_POINTER in the next test.
TEST_F(DispatchTest, NoMatchWithNothingInObjGivesNothing)
{
    com_ptr<IVarAttrs> nothing;
    auto reply = request(*session, &IDDDataModel::ComputeVarAttrs, bstr(u"no such item").get(), nothing);
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_FALSE(reply.result);
}

// With nothing in Obj a matching name cannot be built and fails with E_POINTER before
// any host operation, whether or not the item's builder exists; a name that matches
// nothing succeeds. So each name shows which requests it reaches.
TEST_F(DispatchTest, EachNameReachesItsOwnKindOnly)
{
    // Pairs a name with the kind of its item; the two names also listed in no_item below are
    // expected to reach nothing.
    struct Case {
        const char* name;
        ItemKind kind;
    };
    const Case cases[] = {
        {"device_status", ItemKind::VARIABLE},
        {"device_status_bits", ItemKind::VARIABLE},
        {"loop_current", ItemKind::VARIABLE},
        {"loop_current_mode", ItemKind::VARIABLE},
        {"loop_current_mode_codes", ItemKind::VARIABLE},
        {"device_specific_status_1", ItemKind::VARIABLE},
        {"device_specific_status_14", ItemKind::VARIABLE},
        {"device_specific_status_19", ItemKind::VARIABLE},
        {"read_pv", ItemKind::COMMAND},
        {"read_pv_sensor_info", ItemKind::COMMAND},
        {"read_additional_device_status", ItemKind::COMMAND},
        {"read_additional_transmitter_status", ItemKind::COMMAND},
        {"menu_sensor_0", ItemKind::MENU},
        {"menu_sensor_0_info", ItemKind::MENU},
        {"enter_progarmming_mode", ItemKind::COMMAND},
        {"enter_progarmming_mode_method", ItemKind::METHOD},
        {"device_variable_trim", ItemKind::METHOD},
        {"device_variable_trim_code", ItemKind::VARIABLE},
        {"device_variable_0", ItemKind::COLLECTION},
        {"device_variable_0_unit", ItemKind::UNIT},
        {"pvUnitRelation", ItemKind::UNIT},
        {"serial_num", ItemKind::REFRESH},
        {"range_w_as_one", ItemKind::WRITE_AS_ONE},
        {"Rerange_Edit_Display", ItemKind::EDIT_DISPLAY},
        {"dynamic_variables", ItemKind::ARRAY},
        {"root_menu", ItemKind::MENU},
        {"loop_test", ItemKind::METHOD},
        {"units_code", ItemKind::VARIABLE},
        {"device_status_bit", ItemKind::VARIABLE},  // no item: reaches nothing
        {"enter_progarmming_mode_metho", ItemKind::METHOD},
    };
    // The kernel and model references are taken once and passed to every direct call below.
    auto kernel = host().kernel().ref<IKernel>();
    auto model = host().model().ref<IComponentModel>();
    IDDDataModel* plugin = session->plugin.get();
    // Calls the entry point for one kind directly with an empty Obj. It returns true only on
    // E_POINTER, which marks a name that matched an item of that kind.
    auto reached = [&](const char* text, ItemKind kind) -> bool {
        bstr name(to_utf16(text));
        HRESULT hr = E_UNEXPECTED;
        // typed_null only carries the interface type through the generic lambda; its value is
        // never used.
        auto attempt = [&](auto op, auto* typed_null) {
            using I = std::remove_pointer_t<decltype(typed_null)>;
            I* obj = nullptr;
            // Preset to a non-null value, so the check below proves the call wrote nullptr to the
            // result on both S_OK and E_POINTER.
            I* result = reinterpret_cast<I*>(0xdeadbeef);
            hr = (plugin->*op)(kernel.get(), model.get(), name.address(), &obj, &result);
            EXPECT_EQ(result, nullptr);
        };
        // If the cast in the caller's loop yields a kind that no case handles, hr stays
        // E_UNEXPECTED and the check after the switch fails.
        switch (kind) {
            case ItemKind::VARIABLE:
                attempt(&IDDDataModel::ComputeVarAttrs, static_cast<IVarAttrs*>(nullptr));
                break;
            case ItemKind::COMMAND:
                attempt(&IDDDataModel::ComputeCmdAttrs, static_cast<ICmdAttrs*>(nullptr));
                break;
            case ItemKind::MENU:
                attempt(&IDDDataModel::ComputeMenuAttrs, static_cast<IMenuAttrs*>(nullptr));
                break;
            case ItemKind::EDIT_DISPLAY:
                attempt(&IDDDataModel::ComputeEditDisplayAttrs, static_cast<IEditDisplayAttrs*>(nullptr));
                break;
            case ItemKind::METHOD:
                attempt(&IDDDataModel::ComputeMethodAttrs, static_cast<IMethodAttrs*>(nullptr));
                break;
            case ItemKind::REFRESH:
                attempt(&IDDDataModel::ComputeRefreshSpecifier, static_cast<IRefreshSpecifier*>(nullptr));
                break;
            case ItemKind::UNIT:
                attempt(&IDDDataModel::ComputeUnitSpecifier, static_cast<IUnitSpecifier*>(nullptr));
                break;
            case ItemKind::WRITE_AS_ONE:
                attempt(&IDDDataModel::ComputeWriteAsOneSpecifier, static_cast<IWriteAsOneSpecifier*>(nullptr));
                break;
            case ItemKind::ARRAY:
                attempt(&IDDDataModel::ComputeArrayAttrs, static_cast<IArrayAttrs*>(nullptr));
                break;
            case ItemKind::COLLECTION:
                attempt(&IDDDataModel::ComputeCollectionAttrs, static_cast<ICollectionAttrs*>(nullptr));
                break;
        }
        // Any code other than S_OK or E_POINTER fails the test and is printed in hex.
        EXPECT_TRUE(hr == S_OK || hr == E_POINTER) << std::hex << hr;
        return hr == E_POINTER;
    };
    // Each of these is one character short of a real item name ("device_status_bits",
    // "enter_progarmming_mode_method"). Only exact matches count.
    const std::u16string_view no_item[] = {u"device_status_bit", u"enter_progarmming_mode_metho"};
    host().clear_log();
    for (const auto& c : cases) {
        // is_item is false for the two no_item names, so they must reach no kind, not even their
        // listed one.
        const bool is_item = std::find(std::begin(no_item), std::end(no_item), to_utf16(c.name)) == std::end(no_item);
        // All ten kinds are tried for each name, so exactly one entry point should give E_POINTER;
        // for example, "read_pv" reaches ComputeCmdAttrs but not ComputeVarAttrs or
        // ComputeMenuAttrs.
        for (LONG k = 0; k < 10; ++k) {
            const auto kind = static_cast<ItemKind>(k);
            SCOPED_TRACE(std::string(c.name) + " as " + standin::kind_name(k));
            EXPECT_EQ(reached(c.name, kind), is_item && kind == c.kind);
        }
    }
    // The log was cleared once before the loop, so this covers all 300 attempts (30 names times 10
    // kinds).
    EXPECT_TRUE(host().log().empty());
}

// For each text, both entry points get the same Obj. Their codes, results, final Obj and host logs
// must match call for call.
TEST_F(DispatchTest, ComputeVarTypeAnswersAsComputeVarAttrs)
{
    for (const char16_t* text : {u"units_code", u"Units_code", u"", u"root_menu", u"write_protect"}) {
        SCOPED_TRACE(to_utf8(text));
        // obj_b starts as a second reference to obj_a's object, so the Obj check shows whether
        // either request swapped in a different object.
        auto obj_a = registered<IVarAttrs>(*session, u"write_protect");
        auto obj_b = obj_a;
        host().clear_log();
        auto a = request(*session, &IDDDataModel::ComputeVarAttrs, bstr(text).get(), obj_a);
        // The first log is saved before clearing, so the two requests' logs are compared
        // separately.
        const auto log_a = host().log_texts();
        host().clear_log();
        auto b = request(*session, &IDDDataModel::ComputeVarType, bstr(text).get(), obj_b);
        EXPECT_EQ(a.hr, b.hr);
        EXPECT_EQ(a.result.get(), b.result.get());
        EXPECT_EQ(obj_a.get(), obj_b.get());
        EXPECT_EQ(log_a, host().log_texts());
    }
}

// Each call leaves one pointer argument null while the others are valid, so only that null can
// explain the E_POINTER.
TEST_F(DispatchTest, NullArgumentsFailWithEPointer)
{
    auto kernel = host().kernel().ref<IKernel>();
    auto model = host().model().ref<IComponentModel>();
    auto obj = registered<IVarAttrs>(*session, u"units_code");
    bstr name(u"units_code");
    com_ptr<IVarAttrs> result;
    EXPECT_EQ(session->plugin->ComputeVarAttrs(kernel.get(), model.get(), nullptr, obj.address(), result.put()),
              E_POINTER);
    EXPECT_EQ(session->plugin->ComputeVarAttrs(kernel.get(), model.get(), name.address(), nullptr, result.put()),
              E_POINTER);
    EXPECT_EQ(session->plugin->ComputeVarAttrs(kernel.get(), model.get(), name.address(), obj.address(), nullptr),
              E_POINTER);
    // Only the second ExecuteMethodBody call passes in_abort; the first passes a null abort flag
    // instead.
    VARIANT_BOOL in_abort = VARIANT_FALSE;
    com_ptr<IModelItem> item;
    EXPECT_EQ(session->plugin->ExecuteMethodBody(kernel.get(), model.get(), name.address(), item.address(), nullptr),
              E_POINTER);
    EXPECT_EQ(session->plugin->ExecuteMethodBody(kernel.get(), model.get(), nullptr, item.address(), &in_abort),
              E_POINTER);
}

// None of these texts is exactly "loop_test". They are a command, a near name, a case variant, an
// empty name and a variable, so ExecuteMethodBody must succeed without any host operation.
TEST_F(DispatchTest, ExecuteMethodBodyRunsNothingForNamesThatAreNoMethod)
{
    auto kernel = host().kernel().ref<IKernel>();
    auto model = host().model().ref<IComponentModel>();
    auto method = registered<IMethodAttrs>(*session, u"loop_test");
    com_ptr<IModelItem> item;
    // The method's model item is fetched so the calls below get a real item; ASSERT stops the test
    // if it can't be had.
    ASSERT_EQ(method->get_ModelItem(item.put()), S_OK);
    for (const char16_t* text :
         {u"enter_progarmming_mode", u"enter_progarmming_mode_methot", u"Loop_test", u"", u"units_code"}) {
        SCOPED_TRACE(to_utf8(text));
        host().clear_log();
        bstr name(text);
        VARIANT_BOOL in_abort = VARIANT_FALSE;
        EXPECT_EQ(
            session->plugin->ExecuteMethodBody(kernel.get(), model.get(), name.address(), item.address(), &in_abort),
            S_OK);
        EXPECT_TRUE(host().log().empty());
    }
}

// Validity is VARIANT_TRUE with S_OK for every name, including names of no item and the empty
// name.
TEST_F(DispatchTest, ValidityIsTrueForEveryItem)
{
    auto kernel = host().kernel().ref<IKernel>();
    auto model = host().model().ref<IComponentModel>();
    auto var = registered<IVarAttrs>(*session, u"units_code");
    auto method = registered<IMethodAttrs>(*session, u"loop_test");
    for (const char16_t* text : {u"units_code", u"loop_test", u"no item", u""}) {
        SCOPED_TRACE(to_utf8(text));
        bstr name(text);
        // 0x1234 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so the later check proves the
        // call wrote the flag.
        VARIANT_BOOL valid = 0x1234;
        EXPECT_EQ(session->plugin->ComputeVarValidity(kernel.get(), model.get(), name.address(), var.address(), &valid),
                  S_OK);
        EXPECT_EQ(valid, VARIANT_TRUE);
        valid = 0x1234;
        EXPECT_EQ(
            session->plugin->ComputeMethodValidity(kernel.get(), model.get(), name.address(), method.address(), &valid),
            S_OK);
        EXPECT_EQ(valid, VARIANT_TRUE);
    }
    // A matching name with an empty Obj fails with E_POINTER, as the attribute entry points do.
    com_ptr<IVarAttrs> nothing;
    bstr name(u"units_code");
    VARIANT_BOOL valid = VARIANT_TRUE;
    EXPECT_EQ(session->plugin->ComputeVarValidity(kernel.get(), model.get(), name.address(), nothing.address(), &valid),
              E_POINTER);
}

// Each call makes its own collection through CoCreateInstance, so two calls give two distinct
// objects and two logged creations.
TEST_F(DispatchTest, GetCompilerAttrsGivesANewEmptyCollectionEachTime)
{
    host().clear_log();
    com_ptr<IKeyedCollection> first;
    com_ptr<IKeyedCollection> second;
    ASSERT_EQ(session->plugin->GetCompilerAttrs(first.put()), S_OK);
    ASSERT_EQ(session->plugin->GetCompilerAttrs(second.put()), S_OK);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(host().log_texts(), (std::vector<std::string>{"CoCreateInstance(Collection, IKeyedCollection)",
                                                            "CoCreateInstance(Collection, IKeyedCollection)"}));
    host().clear_log();
    // Preset to -1 so the later check of 0 shows that Count wrote the value.
    LONG count = -1;
    ASSERT_EQ(first->Count(&count), S_OK);
    EXPECT_EQ(count, 0);

    // The host is set to fail with E_ACCESSDENIED. GetCompilerAttrs must pass that code through
    // unchanged and leave the out pointer empty.
    host().fail_operation(1, E_ACCESSDENIED);
    com_ptr<IKeyedCollection> failed;
    EXPECT_EQ(session->plugin->GetCompilerAttrs(failed.put()), E_ACCESSDENIED);
    EXPECT_FALSE(failed);
}

}  // namespace
}  // namespace zeb::testing
