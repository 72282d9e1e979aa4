// The device's identity answers.
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include <gtest/gtest.h>

#include "com/bstr.h"
#include "server/server.h"
#include "standin/module_loader.h"

namespace zeb {
namespace {

class KernelInformationTest : public ::testing::Test {
protected:
    // Each test starts from a fresh kernel-information object, so state left by one test cannot
    // reach the next.
    com_ptr<IKernelInformation> info = make_kernel_information();
};

using Getter = HRESULT (STDMETHODCALLTYPE IKernelInformation::*)(BSTR*);

TEST_F(KernelInformationTest, ConstantAnswers)
{
    // Each case pairs a getter with the exact text it must return; the label names the failing
    // getter through SCOPED_TRACE.
    struct Case {
        const char* label;
        Getter getter;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"ManufacturerName", &IKernelInformation::get_ManufacturerName, u"Quelvardine"},
        {"DeviceName", &IKernelInformation::get_DeviceName, u"Brenvistor-M"},
        {"DeviceDescription", &IKernelInformation::get_DeviceDescription, u"Level()"},
        {"ExternalHelpFile", &IKernelInformation::get_ExternalHelpFile, u""},
        {"ServerName", &IKernelInformation::get_ServerName, u"ZEBQRN.dll"},
        {"GetLocalVersion keeps its leading blank", &IKernelInformation::get_GetLocalVersion, u" 1.4.188.0"},
    };
    // Every getter is tested twice: once with a real out pointer, which must give S_OK and a
    // non-null string, and once with a null one, which must give E_POINTER.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        bstr value;
        // The member pointer is called through the raw interface pointer, so one loop covers all
        // six getters with the same BSTR signature.
        EXPECT_EQ((info.get()->*c.getter)(value.put()), S_OK);
        EXPECT_NE(value.get(), nullptr);
        // The text is compared whole, so the leading blank of the local version and the empty help
        // file name must both match exactly.
        EXPECT_EQ(value.view(), c.expected);
        EXPECT_EQ((info.get()->*c.getter)(nullptr), E_POINTER);
    }
}

TEST_F(KernelInformationTest, StandardMenuTableTellsNoStringFromAnEmptyOne)
{
    struct Case {
        LONG menu_id;
        std::optional<std::u16string_view> expected;  // nullopt: no string at all
    };
    // Ids 1 to 12 return a string, with 7 to 12 giving an empty one; ids below 1 or above 12
    // return no string at all, yet still S_OK.
    const Case cases[] = {
        {-1, std::nullopt},
        {0, std::nullopt},
        {1, u"upload_variables"},
        {2, u"upload_variables"},
        {3, u"root_menu"},
        {4, u"__ZEB__process_variables"},
        {5, u"__ZEB__process_variables"},
        {6, u"__ZEB__status_display"},
        {7, u""},
        {8, u""},
        {9, u""},
        {10, u""},
        {11, u""},
        {12, u""},
        {13, std::nullopt},
        {0x7FFFFFFF, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("MenuId " + std::to_string(c.menu_id));
        // A non-null marker is put in the out parameter, so a getter that writes nothing is caught
        // by the null check below instead of passing.
        BSTR value = reinterpret_cast<BSTR>(0xdeadbeef);
        EXPECT_EQ(info->get_StdMenuEntry(c.menu_id, &value), S_OK);
        if (c.expected) {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(bstr_view(value), *c.expected);
        } else {
            EXPECT_EQ(value, nullptr);
        }
        // The string is freed only when the getter replaced the marker; SysFreeString on null does
        // nothing, and the marker must never be freed.
        SysFreeString(value == reinterpret_cast<BSTR>(0xdeadbeef) ? nullptr : value);
    }
}

TEST_F(KernelInformationTest, NoExtendedMenus)
{
    // Every index, including negative and very large ones, gives S_OK with no string, so the table
    // of extended menus is empty.
    for (LONG index : {-1, 0, 1, 12, 1000}) {
        SCOPED_TRACE(index);
        BSTR value = reinterpret_cast<BSTR>(0xdeadbeef);
        EXPECT_EQ(info->get_ExtMenuEntry(index, &value), S_OK);
        EXPECT_EQ(value, nullptr);
    }
    LONG application = 0x1234;
    bstr name(u"name as passed");
    bstr description(u"description as passed");
    BSTR name_before = name.get();
    BSTR description_before = description.get();
    // Comparing the pointers as well as the text shows the in/out arguments were neither freed nor
    // replaced, and the application number stays 0x1234.
    EXPECT_EQ(info->GetExtMenuDescription(3, &application, name.address(), description.address()), S_OK);
    EXPECT_EQ(application, 0x1234);
    EXPECT_EQ(name.get(), name_before);
    EXPECT_EQ(description.get(), description_before);
    EXPECT_EQ(name.view(), u"name as passed");
}

TEST_F(KernelInformationTest, IconsAreNewPicturesOf32By32)
{
    using IconGetter = HRESULT (STDMETHODCALLTYPE IKernelInformation::*)(IPictureDisp**);
    for (IconGetter getter : {&IKernelInformation::get_ManufacturerIcon, &IKernelInformation::get_DeviceIcon}) {
        com_ptr<IPictureDisp> first;
        com_ptr<IPictureDisp> second;
        ASSERT_EQ((info.get()->*getter)(first.put()), S_OK);
        ASSERT_EQ((info.get()->*getter)(second.put()), S_OK);
        ASSERT_TRUE(first && second);
        // Two calls return different objects, so each call builds a new picture rather than
        // handing out a shared one.
        EXPECT_NE(first.get(), second.get());
        auto picture = first.as<IPicture>();
        SHORT type = 0;
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        EXPECT_EQ(picture->get_Type(&type), S_OK);
        EXPECT_EQ(type, PICTYPE_ICON);
        picture->get_Width(&width);
        picture->get_Height(&height);
        // Width is in HIMETRIC, hundredths of a millimetre: 32/96 inch is 8.4667 mm, which is
        // 846.67 and rounds to 847.
        EXPECT_EQ(width, 847);  // 32 pixels at 96 to the inch
        EXPECT_EQ(height, 847);
    }
}

// What the module embeds: the icon groups with their images' sizes and colour depth.
TEST(IconResources, SizesAndSixteenColours)
{
    struct Case {
        const char* file;
        std::vector<int> sizes;
    };
    const Case cases[] = {{"manufacturer.ico", {32}}, {"device.ico", {32, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(std::string(ZEB_SOURCE_DIR) + "/resources/" + c.file, std::ios::binary);
        const std::vector<unsigned char> ico((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Six bytes hold the header's reserved, type and count fields; a missing file reads as
        // empty and stops the case here.
        ASSERT_GE(ico.size(), 6u);
        // Little-endian 16-bit read: bytes 1 then 0 at the given offset give the value 1.
        auto u16 = [&](std::size_t at) { return ico[at] | (ico[at + 1] << 8); };
        EXPECT_EQ(u16(2), 1);  // an icon, not a cursor
        ASSERT_EQ(u16(4), static_cast<int>(c.sizes.size()));
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            // Directory entries are 16 bytes each and follow the 6-byte header, so the second
            // entry starts at 22.
            const std::size_t entry = 6 + 16 * i;
            EXPECT_EQ(ico[entry], c.sizes[i]);
            EXPECT_EQ(ico[entry + 1], c.sizes[i]);
            EXPECT_EQ(ico[entry + 2], 16);  // colours
            EXPECT_EQ(u16(entry + 6), 4);   // bits per pixel
            const std::size_t offset = ico[entry + 12] | (ico[entry + 13] << 8);
            // The image offset points at its bitmap header, whose bit count lies 14 bytes in; it
            // must match the directory's 4 bits.
            EXPECT_EQ(u16(offset + 14), 4);  // the image's own header agrees
        }
    }
}

// The absolute path of the folder that holds a file, as the system writes it.
std::string folder_of(const char* file)
{
#if defined(_WIN32)
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(file, MAX_PATH, full, nullptr);
    // GetFullPathNameA returns the required size, which is MAX_PATH or more, when the buffer is
    // too small, and 0 on failure.
    EXPECT_TRUE(length > 0 && length < MAX_PATH);
    std::string folder(full, length);
    // Cutting at the last separator drops the file name and the separator, so the folder has no
    // trailing slash, as the server path must not.
    folder.erase(folder.find_last_of('\\'));
#else
    char resolved[PATH_MAX];
    // realpath resolves relative parts and links, so both sides of the comparison are absolute.
    EXPECT_NE(realpath(file, resolved), nullptr);
    std::string folder = resolved;
    folder.erase(folder.find_last_of('/'));
#endif
    return folder;
}

TEST(ServerPath, IsTheFolderOfTheModuleFile)
{
    // The object is created from the built module file itself, so the server path it reports can
    // be checked against that file's real folder.
    standin::PluginModule module(ZEB_PLUGIN_MODULE);
    auto info = module.create<IKernelInformation>(clsid::KernelInformation);
    bstr path;
    ASSERT_EQ(info->get_ServerPath(path.put()), S_OK);
    EXPECT_EQ(to_utf8(path.view()), folder_of(ZEB_PLUGIN_MODULE));
    EXPECT_NE(path.view().back(), u'/');
    EXPECT_NE(path.view().back(), u'\\');
}

}  // namespace
}  // namespace zeb
