// The in-process server as a host loads it: class objects, unloading, and the
// interfaces each class answers.
#include <gtest/gtest.h>

#include "server/server.h"
#include "standin/module_loader.h"

namespace zeb {
namespace {

using standin::PluginModule;

// Each test gets its own fixture, so every test works on a fresh PluginModule built from
// ZEB_PLUGIN_MODULE and starts with nothing held from another test.
class ServerTest : public ::testing::Test {
protected:
    PluginModule module{ZEB_PLUGIN_MODULE};
};

// The ids that hosts and the registry know the module by. The module's headers, type
// library and resources all take them from one place, so a wrong id shows here alone.
TEST(ModuleIds, AreTheDeviceDescriptions)
{
    // Each id is compared as text through to_string, so a failure prints both the label and the
    // braced form that was actually found.
    struct Case {
        const char* label;
        GUID id;
        const char* expected;
    };
    const Case cases[] = {
        {"type library ZEBQRN", type_library_id, "{8FAECC40-86BB-4BC3-9615-723308D91479}"},
        {"class KernelInformation", clsid::KernelInformation, "{8593C20A-D2BB-444C-A29A-7AB382AEB0C6}"},
        {"_KernelInformation", iid_of<_KernelInformation>, "{A5579222-50E0-4128-B69F-E914B4A556F8}"},
        {"IKernelInformation", iid_of<IKernelInformation>, "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}"},
        {"class DDDataModel", clsid::DDDataModel, "{C8ADCE63-8A0F-4415-9DCB-6A17EADB49AB}"},
        {"_DDDataModel", iid_of<_DDDataModel>, "{1B0C5C39-2245-44E4-B199-80B8FA7834D0}"},
        {"IDDDataModel", iid_of<IDDDataModel>, "{A2BFC9E3-753C-4753-9783-141CAB744611}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_string(c.id), c.expected) << c.label;
    }
}

// Only the two class ids give a class object. An interface id and a foreign class id both give
// CLASS_E_CLASSNOTAVAILABLE, even though they are well-formed GUIDs.
TEST_F(ServerTest, ClassObjectsOnlyForTheTwoClasses)
{
    struct Case {
        const char* label;
        GUID clsid;
        HRESULT expected;
    };
    const Case cases[] = {
        {"KernelInformation", clsid::KernelInformation, S_OK},
        {"DDDataModel", clsid::DDDataModel, S_OK},
        {"an interface id", iid_of<IDDDataModel>, CLASS_E_CLASSNOTAVAILABLE},
        {"a host class", make_guid("9439C1CD-5332-4AA2-B705-0C7CE8D76C5C"), CLASS_E_CLASSNOTAVAILABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The output starts as a non-null sentinel, so the failure branch proves that
        // get_class_object writes nullptr on failure instead of leaving the pointer untouched.
        void* factory = reinterpret_cast<void*>(0xdeadbeef);
        EXPECT_EQ(module.get_class_object(c.clsid, iid_of<IClassFactory>, &factory), c.expected);
        if (c.expected == S_OK) {
            ASSERT_NE(factory, nullptr);
            // The class object is given back at once, because a held class object keeps the module
            // from unloading.
            static_cast<IClassFactory*>(factory)->Release();
        } else {
            EXPECT_EQ(factory, nullptr);
        }
    }
}

// The two creations are compared by pointer, so a factory that handed out one shared object would
// fail here.
TEST_F(ServerTest, EveryCreationGivesANewObject)
{
    auto first = module.create<IDDDataModel>(clsid::DDDataModel);
    auto second = module.create<IDDDataModel>(clsid::DDDataModel);
    EXPECT_NE(first.get(), second.get());
}

// The sequence matters. Each object is held only within its braces, so S_OK must come back when
// the com_ptr releases it. A class object counts as held. A lock keeps the module after the class
// object is released. Undoing the lock needs a class object again, so the final S_OK can only be
// checked after both the unlock and the release.
TEST_F(ServerTest, CanUnloadOnlyWhenNoObjectOrClassObjectIsHeld)
{
    ASSERT_EQ(module.can_unload_now(), S_OK);
    {
        auto info = module.create<IKernelInformation>(clsid::KernelInformation);
        EXPECT_EQ(module.can_unload_now(), S_FALSE);
    }
    EXPECT_EQ(module.can_unload_now(), S_OK);
    {
        auto model = module.create<IDDDataModel>(clsid::DDDataModel);
        EXPECT_EQ(module.can_unload_now(), S_FALSE);
    }
    EXPECT_EQ(module.can_unload_now(), S_OK);

    com_ptr<IClassFactory> factory;
    ASSERT_EQ(module.get_class_object(clsid::DDDataModel, iid_of<IClassFactory>, factory.put_void()), S_OK);
    EXPECT_EQ(module.can_unload_now(), S_FALSE);  // a class object held keeps the module
    ASSERT_EQ(factory->LockServer(TRUE), S_OK);
    // Assigning nullptr releases the class object, so the S_FALSE that follows comes from the lock
    // alone.
    factory = nullptr;
    EXPECT_EQ(module.can_unload_now(), S_FALSE);  // ... and so does a lock
    ASSERT_EQ(module.get_class_object(clsid::DDDataModel, iid_of<IClassFactory>, factory.put_void()), S_OK);
    ASSERT_EQ(factory->LockServer(FALSE), S_OK);
    factory = nullptr;
    EXPECT_EQ(module.can_unload_now(), S_OK);
}

// A non-null outer unknown, here simply another KernelInformation object, must be refused with
// CLASS_E_NOAGGREGATION. The sentinel output must then come back as nullptr.
TEST_F(ServerTest, NoAggregation)
{
    com_ptr<IClassFactory> factory;
    ASSERT_EQ(module.get_class_object(clsid::KernelInformation, iid_of<IClassFactory>, factory.put_void()), S_OK);
    auto outer = module.create<IKernelInformation>(clsid::KernelInformation);
    void* object = reinterpret_cast<void*>(0xdeadbeef);
    EXPECT_EQ(factory->CreateInstance(outer.get(), iid_of<IUnknown>, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
}

// Each class answers IUnknown, IDispatch, its default underscore interface and its host interface.
// It answers E_NOINTERFACE for both interfaces of the other class.
TEST_F(ServerTest, EachClassAnswersItsOwnInterfacesOnly)
{
    auto info = module.create<IUnknown>(clsid::KernelInformation);
    auto model = module.create<IUnknown>(clsid::DDDataModel);
    struct Case {
        const char* label;
        IUnknown* object;
        GUID iid;
        HRESULT expected;
    };
    const Case cases[] = {
        {"KernelInformation IUnknown", info.get(), iid_of<IUnknown>, S_OK},
        {"KernelInformation IDispatch", info.get(), iid_of<IDispatch>, S_OK},
        {"KernelInformation default", info.get(), iid_of<_KernelInformation>, S_OK},
        {"KernelInformation host interface", info.get(), iid_of<IKernelInformation>, S_OK},
        {"KernelInformation as IDDDataModel", info.get(), iid_of<IDDDataModel>, E_NOINTERFACE},
        {"KernelInformation as _DDDataModel", info.get(), iid_of<_DDDataModel>, E_NOINTERFACE},
        {"DDDataModel IUnknown", model.get(), iid_of<IUnknown>, S_OK},
        {"DDDataModel IDispatch", model.get(), iid_of<IDispatch>, S_OK},
        {"DDDataModel default", model.get(), iid_of<_DDDataModel>, S_OK},
        {"DDDataModel host interface", model.get(), iid_of<IDDDataModel>, S_OK},
        {"DDDataModel as IKernelInformation", model.get(), iid_of<IKernelInformation>, E_NOINTERFACE},
        {"DDDataModel as _KernelInformation", model.get(), iid_of<_KernelInformation>, E_NOINTERFACE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The sentinel shows that a refused QueryInterface clears the output rather than leaving
        // it as it was.
        void* p = reinterpret_cast<void*>(0xdeadbeef);
        EXPECT_EQ(c.object->QueryInterface(c.iid, &p), c.expected);
        if (c.expected == S_OK) {
            ASSERT_NE(p, nullptr);
            // Each pointer that is handed out is released straight away, so the cases leave no
            // references behind.
            static_cast<IUnknown*>(p)->Release();
        } else {
            EXPECT_EQ(p, nullptr);
        }
    }
    // One identity: IUnknown from either interface is the same pointer.
    com_ptr<IUnknown> a;
    // The pointer is taken through IDDDataModel first, so that the IUnknown query starts from a
    // different interface than the one create gave.
    com_ptr<IDDDataModel> typed;
    ASSERT_EQ(model->QueryInterface(iid_of<IDDDataModel>, typed.put_void()), S_OK);
    ASSERT_EQ(typed->QueryInterface(iid_of<IUnknown>, a.put_void()), S_OK);
    // The IUnknown reached through the typed interface must equal the pointer from
    // create<IUnknown>, which is the identity rule of COM.
    EXPECT_EQ(a.get(), model.get());
}

}  // namespace
}  // namespace zeb
