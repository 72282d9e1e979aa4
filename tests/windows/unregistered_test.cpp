// After regsvr32 /u: every entry the module registered is gone, and COM no longer finds
// its classes.
#include <gtest/gtest.h>

#include "com/ptr.h"
#include "tests/windows/windows_support.h"

namespace zeb::windows_testing {
namespace {

TEST(Unregistered, ClassesDefaultInterfacesAndTypeLibraryAreGone)
{
    for (const auto& c : module_classes) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(key_exists(L"CLSID\\" + text_of(c.clsid)));
        EXPECT_FALSE(key_exists(L"Interface\\" + text_of(c.default_interface)));
        com_ptr<IUnknown> object;
        EXPECT_EQ(CoCreateInstance(c.clsid, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>, object.put_void()),
                  REGDB_E_CLASSNOTREG);
    }
    EXPECT_FALSE(key_exists(L"TypeLib\\" + text_of(type_library_id) + L"\\1.0"));
}

}  // namespace
}  // namespace zeb::windows_testing
