// The stand-in host's own test facilities: the call log, failure injection and
// reference tracking must themselves be right for the other tests to mean anything.
#include <nlohmann/json.hpp>

#include "demo/dump.h"
#include "server/catalogue.h"
#include "standin/context.h"
#include "standin/items.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

TEST(StandIn, ReferenceFaultsAreReported)
{
    Host host;
    auto& ref = host.make<standin::ItemRef>();
    {
        auto held = ref.ref<IItemRef>();
        const auto before = host.snapshot();
        held.get()->AddRef();  // a reference taken and never given back
        EXPECT_EQ(host.reference_changes(before).size(), 1u);
        held.get()->Release();
        EXPECT_TRUE(host.reference_changes(before).empty());
    }
    IItemRef* raw = static_cast<IItemRef*>(ref.interface_for(iid_of<IItemRef>));
    raw->Release();  // no reference is held any more
    LONG kind = 0;
    raw->get_Kind(&kind);  // a call through a reference already given back
    ASSERT_EQ(host.violations().size(), 2u);
    EXPECT_EQ(host.violations()[0].what, "released once too often");
    EXPECT_EQ(host.violations()[1].what, "called after its last release: IItemRef.get_Kind");
}

TEST(StandIn, FailuresHitTheNthOperationOrTheNthCallOfOne)
{
    Host host;
    auto list = host.make<standin::ReferenceList>().ref<IReferenceList>();
    auto ref = host.make<standin::ItemRef>().ref<IItemRef>();
    LONG zero = 0;
    host.fail_call("IReferenceList.Add", 2, E_ACCESSDENIED);
    EXPECT_EQ(list->Add(ref.address(), &zero, &zero), S_OK);
    LONG kind = 0;
    EXPECT_EQ(ref->get_Kind(&kind), S_OK);
    EXPECT_EQ(list->Add(ref.address(), &zero, &zero), E_ACCESSDENIED);
    EXPECT_EQ(host.log().back().result, E_ACCESSDENIED);

    host.clear_log();
    host.fail_operation(2, E_FAIL);
    EXPECT_EQ(ref->get_Kind(&kind), S_OK);
    void* p = nullptr;
    EXPECT_EQ(ref->QueryInterface(iid_of<IItemRef>, &p), E_FAIL);  // queries count as operations
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(host.log_texts(),
              (std::vector<std::string>{"IItemRef.get_Kind()", "QueryInterface(ItemRef(\"\", -1), IItemRef)"}));
}

TEST(StandIn, WithTheLogOffFailuresStillHitTheNthOperationAndEveryOperationCounts)
{
    Host host;
    auto ref = host.make<standin::ItemRef>().ref<IItemRef>();
    LONG kind = 0;
    host.set_logging(false);
    host.fail_operation(2, E_ACCESSDENIED);
    EXPECT_EQ(ref->get_Kind(&kind), S_OK);
    EXPECT_EQ(ref->get_Kind(&kind), E_ACCESSDENIED);
    host.quietly([&] { EXPECT_EQ(ref->get_Kind(&kind), S_OK); });  // never failed, still an operation
    EXPECT_TRUE(host.log().empty());
    EXPECT_EQ(host.operations(), 2);
    EXPECT_EQ(host.all_operations(), 3);
    host.set_logging(true);
    EXPECT_EQ(ref->get_Kind(&kind), S_OK);
    EXPECT_EQ(host.log_texts(), std::vector<std::string>{"IItemRef.get_Kind()"});
}

TEST(StandIn, ListsInsertAtThePositionGiven)
{
    Host host;
    auto& list = host.make<standin::ReferenceList>();
    auto add = [&](const char16_t* name, LONG before, LONG after) {
        auto& ref = host.make<standin::ItemRef>();
        ref.name = name;
        auto held = ref.ref<IItemRef>();
        ASSERT_EQ(list.ref<IReferenceList>()->Add(held.address(), &before, &after), S_OK);
    };
    add(u"b", 0, 0);  // appended
    add(u"a", 1, 0);  // in front of the first
    add(u"c", 0, 0);
    add(u"x", 2, 0);  // in front of the second
    std::vector<std::u16string> names;
    for (auto* entry : list.entries) {
        names.push_back(entry->name);
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"a", u"x", u"b", u"c"}));
}

// When the Kernel has the plug-in build a referenced item and that fails, the request goes
// on with the item as it is; the failure must still be seen (which item, which code).
TEST(StandIn, AFailedBuildOfAReferencedItemIsKept)
{
    // write_protect copies its entries from write_protect_code; a host that does not hold
    // the code table makes its build fail.
    const std::u16string unbuilt = u"write_protect";
    auto session = make_session();
    auto& entries = session->host.items().entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](standin::ModelItem* item) { return item->attrs.name() == u"write_protect_code"; }),
                  entries.end());
    auto& ref = session->host.make<standin::ItemRef>();
    ref.name = unbuilt;
    ref.kind = static_cast<LONG>(ItemKind::VARIABLE);
    auto held = ref.ref<IItemRef>();
    com_ptr<IDispatch> attrs;
    EXPECT_EQ(session->host.kernel().ref<IKernel>()->GetVarAttrs(held.address(), attrs.put()), S_OK);
    EXPECT_EQ(
        demo::failed_builds(*session),
        demo::json::array({{{"item", to_utf8(unbuilt)}, {"kind", "VARIABLE"}, {"result", "E_POINTER (0x80004003)"}}}));
}

TEST(StandIn, ResultsShowByNameAndHexValue)
{
    EXPECT_EQ(standin::hresult_text(S_OK), "S_OK (0x00000000)");
    EXPECT_EQ(standin::hresult_text(E_NOTIMPL), "E_NOTIMPL (0x80004001)");
    EXPECT_EQ(standin::hresult_text(DISP_E_OVERFLOW), "DISP_E_OVERFLOW (0x8002000A)");
    EXPECT_EQ(standin::hresult_text(static_cast<HRESULT>(0x80AB0001u)), "0x80AB0001");
}

}  // namespace
}  // namespace zeb::testing
