// ZEBQRN.dll as a Windows host meets it once regsvr32 has registered it: the registry
// entries, creation through the registry, unloading, the interfaces each class answers,
// late-bound calls through the type library, the type library itself, the icons as
// pictures, the module's folder, its exports and its resources.
#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "com/bstr.h"
#include "com/variant.h"
#include "host/plugin.h"
#include "tests/windows/windows_support.h"

namespace zeb::windows_testing {
namespace {

template <class I>
com_ptr<I> create(const CLSID& clsid)
{
    com_ptr<I> object;
    // Creates the object in-process through the registry. EXPECT is used so a failure returns an
    // empty pointer, and callers then stop on ASSERT_TRUE.
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid_of<I>, object.put_void()), S_OK);
    return object;
}

TEST(Registry, ClassesAreApartmentServersOfTheModuleAndTheLibraryIsRegistered)
{
    for (const auto& c : module_classes) {
        SCOPED_TRACE(c.name);
        const std::wstring server = L"CLSID\\" + text_of(c.clsid) + L"\\InprocServer32";
        // The default value of InprocServer32 is the path of the registered module, and
        // ThreadingModel names the apartment model.
        EXPECT_EQ(registry_text(server), module_path());
        EXPECT_EQ(registry_text(server, L"ThreadingModel"), L"Apartment");
        // The default interface is marshalled through the type library.
        const std::wstring interface_key = L"Interface\\" + text_of(c.default_interface);
        EXPECT_EQ(registry_text(interface_key + L"\\TypeLib"), text_of(type_library_id));
        EXPECT_EQ(registry_text(interface_key + L"\\ProxyStubClsid32"), L"{00020424-0000-0000-C000-000000000046}");
    }
    // The library key's platform subkey follows the pointer size: win64 for 8-byte pointers, win32
    // otherwise. The version 1.0 and the locale 409 match the library attributes checked in the
    // TypeLibrary test.
    const wchar_t* platform = sizeof(void*) == 8 ? L"\\win64" : L"\\win32";
    EXPECT_EQ(registry_text(L"TypeLib\\" + text_of(type_library_id) + L"\\1.0\\409" + platform), module_path());
}

TEST(Creation, BothClassesThroughTheRegistryAnswerTheirOwnInterfacesOnly)
{
    for (const auto& c : module_classes) {
        SCOPED_TRACE(c.name);
        auto object = create<IUnknown>(c.clsid);
        ASSERT_TRUE(object);
        // With two classes, the other class is index 1 for class 0 and index 0 otherwise.
        const auto& other = &c == &module_classes[0] ? module_classes[1] : module_classes[0];
        struct Query {
            const char* label;
            IID iid;
            HRESULT expected;
        };
        const Query queries[] = {
            {"IDispatch", iid_of<IDispatch>, S_OK},
            {"its host interface", c.host_interface, S_OK},
            {"its default interface", c.default_interface, S_OK},
            {"the other class's host interface", other.host_interface, E_NOINTERFACE},
            {"the other class's default interface", other.default_interface, E_NOINTERFACE},
        };
        for (const auto& q : queries) {
            SCOPED_TRACE(q.label);
            // A non-null sentinel, so the check that a refused QueryInterface writes null into its
            // output proves something.
            void* p = reinterpret_cast<void*>(0xdeadbeef);
            EXPECT_EQ(object->QueryInterface(q.iid, &p), q.expected);
            if (q.expected == S_OK) {
                ASSERT_NE(p, nullptr);
                // Releases the reference that the successful query added.
                static_cast<IUnknown*>(p)->Release();
            } else {
                EXPECT_EQ(p, nullptr);
            }
        }
    }
    // COM loaded the module from the registered file.
    HMODULE module = GetModuleHandleW(L"ZEBQRN.dll");
    // The module is found only because creating the objects above loaded it.
    ASSERT_NE(module, nullptr);
    wchar_t loaded[MAX_PATH] = {};
    GetModuleFileNameW(module, loaded, MAX_PATH);
    EXPECT_EQ(std::wstring(loaded), module_path());
}

TEST(Creation, ModuleCanUnloadOnlyWhileNoObjectLives)
{
    for (const auto& c : module_classes) {
        SCOPED_TRACE(c.name);
        auto object = create<IUnknown>(c.clsid);
        // Looked up in the module that creation loaded. While an object lives, DllCanUnloadNow
        // answers S_FALSE, and S_OK once the last reference is released.
        auto can_unload_now = reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ZEBQRN.dll"), "DllCanUnloadNow")));
        ASSERT_NE(can_unload_now, nullptr);
        EXPECT_EQ(can_unload_now(), S_FALSE);
        object = nullptr;
        EXPECT_EQ(can_unload_now(), S_OK);
    }
}

// A late-bound call by member name, as a script host makes it; `args` in call order.
HRESULT invoke(IDispatch* object, const wchar_t* name, WORD flags, std::vector<VARIANT> args, variant& result)
{
    DISPID member = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    // The name is resolved first. An unknown name returns the failure from GetIDsOfNames, for
    // example DISP_E_UNKNOWNNAME, and Invoke is never called.
    const HRESULT found = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
    if (FAILED(found)) {
        return found;
    }
    std::reverse(args.begin(), args.end());  // the last argument comes first
    // The arguments are the reversed copies, with no named arguments. Their count is taken from
    // the vector.
    DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    EXCEPINFO exception{};
    UINT bad_argument = 0;
    return object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result.put(), &exception,
                          &bad_argument);
}

TEST(Automation, HostInterfaceMembersByNameThroughTheTypeLibrary)
{
    const auto& kernel_information = module_classes[0];
    auto object = create<IDispatch>(kernel_information.clsid);
    ASSERT_TRUE(object);
    UINT count = 0;
    EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
    // One type info, whose id is the class's host interface rather than its default interface.
    // That is why members are found by their host-interface names.
    EXPECT_EQ(count, 1u);
    com_ptr<ITypeInfo> info;
    ASSERT_EQ(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, kernel_information.host_interface);
    info->ReleaseTypeAttr(attr);

    variant result;
    ASSERT_EQ(invoke(object.get(), L"DeviceName", DISPATCH_PROPERTYGET, {}, result), S_OK);
    ASSERT_EQ(result.type(), VT_BSTR);
    EXPECT_EQ(bstr_view(result.get()->bstrVal), u"Brenvistor-M");

    // StdMenuEntry is a property with one argument, passed here as the 32-bit integer 3.
    ASSERT_EQ(invoke(object.get(), L"StdMenuEntry", DISPATCH_PROPERTYGET, {*variant::i4(3).get()}, result), S_OK);
    ASSERT_EQ(result.type(), VT_BSTR);
    EXPECT_EQ(bstr_view(result.get()->bstrVal), u"root_menu");

    // An object result comes back as an automation object.
    ASSERT_EQ(invoke(object.get(), L"DeviceIcon", DISPATCH_PROPERTYGET, {}, result), S_OK);
    ASSERT_EQ(result.type(), VT_DISPATCH);
    EXPECT_NE(result.get()->pdispVal, nullptr);

    EXPECT_EQ(invoke(object.get(), L"NoSuchMember", DISPATCH_PROPERTYGET, {}, result), DISP_E_UNKNOWNNAME);

    // Member names are per class: the model class knows ComputeVarAttrs but not DeviceName, which
    // belongs to the other class's host interface.
    auto model = create<IDispatch>(module_classes[1].clsid);
    DISPID member = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"ComputeVarAttrs")};
    EXPECT_EQ(model->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member), S_OK);
    names[0] = const_cast<LPOLESTR>(L"DeviceName");
    EXPECT_EQ(model->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member), DISP_E_UNKNOWNNAME);
}

// The library that holds a type, by id and version.
void expect_library_of(ITypeInfo* info, const GUID& library, WORD major, WORD minor)
{
    com_ptr<ITypeLib> containing;
    UINT index = 0;
    ASSERT_EQ(info->GetContainingTypeLib(containing.put(), &index), S_OK);
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(containing->GetLibAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, library);
    EXPECT_EQ(attr->wMajorVerNum, major);
    EXPECT_EQ(attr->wMinorVerNum, minor);
    containing->ReleaseTLibAttr(attr);
}

com_ptr<ITypeInfo> implemented(ITypeInfo* info, UINT index)
{
    // Resolves implemented interface number `index` through its reference to that interface's type
    // info.
    HREFTYPE reference = 0;
    EXPECT_EQ(info->GetRefTypeOfImplType(index, &reference), S_OK);
    com_ptr<ITypeInfo> result;
    EXPECT_EQ(info->GetRefTypeInfo(reference, result.put()), S_OK);
    return result;
}

// A type's attributes, released when done.
class Attributes {
public:
    // Takes the attributes on construction and releases them in the destructor. Copying is deleted
    // so the release happens exactly once. Temporaries such as `Attributes(x)->guid` release at
    // the end of the full expression, after the read.
    explicit Attributes(ITypeInfo* info) : m_info(info) { EXPECT_EQ(info->GetTypeAttr(&m_attr), S_OK); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    ~Attributes() { m_info->ReleaseTypeAttr(m_attr); }
    const TYPEATTR* operator->() const { return m_attr; }

private:
    ITypeInfo* m_info;
    TYPEATTR* m_attr = nullptr;
};

TEST(TypeLibrary, TwoClassesWithTheirDefaultInterfacesImportingTheHostInterfaces)
{
    com_ptr<ITypeLib> library;
    // Loads the library straight from the module file without registering it, so this test does
    // not depend on the registry.
    ASSERT_EQ(LoadTypeLibEx(module_path().c_str(), REGKIND_NONE, library.put()), S_OK);
    TLIBATTR* lib = nullptr;
    ASSERT_EQ(library->GetLibAttr(&lib), S_OK);
    EXPECT_EQ(lib->guid, type_library_id);
    EXPECT_EQ(lib->wMajorVerNum, 1);
    EXPECT_EQ(lib->wMinorVerNum, 0);
    EXPECT_EQ(lib->lcid, 0x0409u);
    EXPECT_EQ(lib->syskind, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
    library->ReleaseTLibAttr(lib);
    bstr name;
    // The sentinels prove that GetDocumentation clears the help string and help file, rather than
    // leaving them untouched.
    bstr help_string(u"sentinel");
    bstr help_file(u"sentinel");
    DWORD help_context = 0xdeadbeef;
    ASSERT_EQ(library->GetDocumentation(-1, name.put(), help_string.put(), &help_context, help_file.put()), S_OK);
    EXPECT_EQ(name.view(), u"ZEBQRN");
    EXPECT_EQ(help_string.get(), nullptr);
    EXPECT_EQ(help_file.get(), nullptr);
    EXPECT_EQ(help_context, 0u);

    const GUID automation_library = make_guid("00020430-0000-0000-C000-000000000046");
    const GUID host_library = make_guid("5E86A626-92F9-11D4-80F3-00E0291221F9");
    constexpr WORD interface_flags = TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE;
    // Four entries, two per class. Each class's interface, named with a leading underscore, comes
    // before its coclass. So entry / 2 picks the class and an odd entry is the coclass; for
    // example, entry 3 is class 1's coclass.
    ASSERT_EQ(library->GetTypeInfoCount(), 4u);
    for (UINT entry = 0; entry < 4; ++entry) {
        const auto& c = module_classes[entry / 2];
        const bool is_class = entry % 2 == 1;
        SCOPED_TRACE(std::string(is_class ? "" : "_") + c.name);
        com_ptr<ITypeInfo> info;
        ASSERT_EQ(library->GetTypeInfo(entry, info.put()), S_OK);
        bstr entry_name;
        ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, entry_name.put(), nullptr, nullptr, nullptr), S_OK);
        EXPECT_EQ(to_utf8(entry_name.view()), std::string(is_class ? "" : "_") + c.name);
        Attributes attr(info.get());
        EXPECT_EQ(attr->wMajorVerNum, 1);
        EXPECT_EQ(attr->wMinorVerNum, 0);
        if (is_class) {
            EXPECT_EQ(attr->typekind, TKIND_COCLASS);
            EXPECT_EQ(attr->guid, c.clsid);
            // The coclass carries only the creatable flag.
            EXPECT_EQ(attr->wTypeFlags, TYPEFLAG_FCANCREATE);
            // Two implemented types. The default interface is at 0 and flagged as default. The
            // host interface is at 1 with no flags and comes from the host library, version 0.24.
            ASSERT_EQ(attr->cImplTypes, 2);
            INT flags = -1;
            EXPECT_EQ(info->GetImplTypeFlags(0, &flags), S_OK);
            EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT);
            EXPECT_EQ(Attributes(implemented(info.get(), 0).get())->guid, c.default_interface);
            EXPECT_EQ(info->GetImplTypeFlags(1, &flags), S_OK);
            EXPECT_EQ(flags, 0);
            auto host = implemented(info.get(), 1);
            EXPECT_EQ(Attributes(host.get())->guid, c.host_interface);
            expect_library_of(host.get(), host_library, 0, 24);
        } else {
            EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
            EXPECT_EQ(attr->guid, c.default_interface);
            // At least the hidden, dual and nonextensible flags are set. Other flags are not
            // checked.
            EXPECT_EQ(attr->wTypeFlags & interface_flags, interface_flags);
            // The interface-table side: automation-compatible, no members of its own
            // beyond the dispatch interface of the automation library.
            HREFTYPE reference = 0;
            // On a dual dispinterface, index -1 gives the interface side of the same type.
            ASSERT_EQ(info->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference), S_OK);
            com_ptr<ITypeInfo> table;
            ASSERT_EQ(info->GetRefTypeInfo(reference, table.put()), S_OK);
            Attributes table_attr(table.get());
            EXPECT_EQ(table_attr->typekind, TKIND_INTERFACE);
            EXPECT_NE(table_attr->wTypeFlags & TYPEFLAG_FOLEAUTOMATION, 0);
            // The interface side adds no functions of its own. Its single base is IDispatch, from
            // the automation library version 2.0.
            EXPECT_EQ(table_attr->cFuncs, 0);
            auto base = implemented(table.get(), 0);
            EXPECT_EQ(Attributes(base.get())->guid, iid_of<IDispatch>);
            expect_library_of(base.get(), automation_library, 2, 0);
        }
    }
}

// The colour pixels of a 32x32 icon, as 32-bit values.
std::vector<DWORD> pixels_of(HICON icon)
{
    ICONINFO parts{};
    // GetIconInfo hands out a colour bitmap and a mask bitmap that the caller must delete, which
    // is done below.
    if (!GetIconInfo(icon, &parts)) {
        ADD_FAILURE() << "not an icon";
        return {};
    }
    BITMAP bitmap{};
    GetObjectW(parts.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, 32);
    EXPECT_EQ(bitmap.bmHeight, 32);
    std::vector<DWORD> pixels(32 * 32);
    BITMAPINFO format{};
    // Asks for 32 rows of 32-bit BI_RGB pixels. Both icons in a comparison are read the same way,
    // so their vectors can be compared directly.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, 32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = GetDC(nullptr);
    // GetDIBits returns the number of rows copied, 32 for the whole icon.
    EXPECT_EQ(GetDIBits(screen, parts.hbmColor, 0, 32, pixels.data(), &format, DIB_RGB_COLORS), 32);
    ReleaseDC(nullptr, screen);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    return pixels;
}

// The pictures show the module's own icon groups (the in-process tests check the rest of
// the picture: its type, size and that every call makes a new one).
TEST(Icons, PicturesShowTheModulesIconGroupsAt32By32)
{
    auto info = create<IKernelInformation>(module_classes[0].clsid);
    ASSERT_TRUE(info);
    using IconGetter = HRESULT (STDMETHODCALLTYPE IKernelInformation::*)(IPictureDisp**);
    // The manufacturer icon must show group 100 and the device icon group 101.
    const std::pair<IconGetter, WORD> icons[] = {{&IKernelInformation::get_ManufacturerIcon, 100},
                                                 {&IKernelInformation::get_DeviceIcon, 101}};
    std::vector<std::vector<DWORD>> shown;
    for (const auto& [getter, group] : icons) {
        SCOPED_TRACE("group " + std::to_string(group));
        com_ptr<IPictureDisp> picture;
        ASSERT_EQ((info.get()->*getter)(picture.put()), S_OK);
        OLE_HANDLE handle = 0;
        ASSERT_EQ(picture.as<IPicture>()->get_Handle(&handle), S_OK);
        // The picture's OLE_HANDLE is widened through UINT_PTR before it is read as the icon
        // handle.
        shown.push_back(pixels_of(reinterpret_cast<HICON>(static_cast<UINT_PTR>(handle))));
        auto* expected = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(L"ZEBQRN.dll"), MAKEINTRESOURCEW(group), IMAGE_ICON, 32, 32, 0));
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(shown.back(), pixels_of(expected));
        DestroyIcon(expected);
    }
    // The two getters must show different pictures, not the same group twice.
    EXPECT_NE(shown[0], shown[1]);
}

std::u16string server_path(IKernelInformation* info)
{
    bstr path;
    EXPECT_EQ(info->get_ServerPath(path.put()), S_OK);
    return std::u16string(path.view());
}

TEST(ServerPath, IsTheFolderOfTheRegisteredModule)
{
    auto info = create<IKernelInformation>(module_classes[0].clsid);
    ASSERT_TRUE(info);
    // The folder of the module the registry names.
    const std::wstring folder = program_folder();
    EXPECT_EQ(server_path(info.get()), std::u16string(folder.begin(), folder.end()));
}

TEST(ServerPath, ModuleInADriveRootKeepsTheBackslash)
{
    // A copy in a drive root, where the module's folder is the root itself.
    const wchar_t* copy = L"C:\\ZEBQRN.dll";
    ASSERT_TRUE(CopyFileW(module_path().c_str(), copy, FALSE));
    // The copy is loaded directly and its class object is taken from its own DllGetClassObject.
    // This bypasses the registry, which still names the original file.
    HMODULE module = LoadLibraryW(copy);
    ASSERT_NE(module, nullptr);
    {
        auto get_class_object = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
            reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
        ASSERT_NE(get_class_object, nullptr);
        com_ptr<IClassFactory> factory;
        ASSERT_EQ(get_class_object(module_classes[0].clsid, iid_of<IClassFactory>, factory.put_void()), S_OK);
        com_ptr<IKernelInformation> info;
        ASSERT_EQ(factory->CreateInstance(nullptr, iid_of<IKernelInformation>, info.put_void()), S_OK);
        // For a module in a drive root, the server path keeps its trailing backslash.
        EXPECT_EQ(server_path(info.get()), u"C:\\");
    }
    FreeLibrary(module);
    DeleteFileW(copy);
}

TEST(Exports, EntryPointsByOrdinalAndName)
{
    // The module may not be loaded yet if this test runs alone, so it is loaded by path in that
    // case.
    HMODULE module = GetModuleHandleW(L"ZEBQRN.dll");
    if (module == nullptr) {
        module = LoadLibraryW(module_path().c_str());
    }
    ASSERT_NE(module, nullptr);
    const char* names[] = {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"};
    // Ordinals 1 to 4 must reach the same entry points as the four names, in the listed order. The
    // check after the loop shows there is no fifth ordinal.
    for (WORD ordinal = 1; ordinal <= 4; ++ordinal) {
        SCOPED_TRACE(names[ordinal - 1]);
        FARPROC by_name = GetProcAddress(module, names[ordinal - 1]);
        EXPECT_NE(by_name, nullptr);
        EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(ordinal)), by_name);
    }
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(5)), nullptr);
}

class Resources : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loaded as a data file, so the resource tests run none of the module's code.
        m_module = LoadLibraryExW(module_path().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_module, nullptr);
    }
    void TearDown() override { FreeLibrary(m_module); }

    // The bytes of one resource of the given language, or none if there is no such resource.
    std::vector<BYTE> bytes(LPCWSTR type, LPCWSTR name, WORD language) const
    {
        // Looks up the exact language given. A missing resource gives an empty vector, which some
        // tests check for.
        HRSRC found = FindResourceExW(m_module, type, name, language);
        if (found == nullptr) {
            return {};
        }
        const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(m_module, found)));
        return std::vector<BYTE>(data, data + SizeofResource(m_module, found));
    }

    HMODULE m_module = nullptr;
};

// Icons, strings and the version block are looked up as US English. The interface id resources and
// the type library are looked up as language-neutral.
constexpr WORD neutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
constexpr WORD us_english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
// Resource types by number: the system's RT_ names are narrow strings in this build.
const LPCWSTR icon_image = MAKEINTRESOURCEW(3);
const LPCWSTR string_block = MAKEINTRESOURCEW(6);
const LPCWSTR icon_group = MAKEINTRESOURCEW(14);
const LPCWSTR version_block = MAKEINTRESOURCEW(16);

TEST_F(Resources, IconGroupsHoldTheirSixteenColourImages)
{
    struct Image {
        int size;
        WORD id;
    };
    struct Group {
        WORD id;
        std::vector<Image> images;
    };
    // Group 100 holds one 32-pixel image, id 1. Group 101 holds a 32-pixel image, id 2, and a
    // 16-pixel image, id 3.
    const Group groups[] = {{100, {{32, 1}}}, {101, {{32, 2}, {16, 3}}}};
    for (const auto& group : groups) {
        SCOPED_TRACE("group " + std::to_string(group.id));
        const auto dir = bytes(icon_group, MAKEINTRESOURCEW(group.id), us_english);
        // A 6-byte header followed by one 14-byte entry per image. For group 101 that is 6 + 2 *
        // 14 = 34 bytes.
        ASSERT_EQ(dir.size(), 6 + 14 * group.images.size());
        // Reads a little-endian 16-bit value at byte `at`.
        auto u16 = [&](std::size_t at) { return dir[at] | (dir[at + 1] << 8); };
        EXPECT_EQ(u16(2), 1);  // icons, not cursors
        ASSERT_EQ(u16(4), static_cast<int>(group.images.size()));
        for (std::size_t i = 0; i < group.images.size(); ++i) {
            // Within an entry, byte 0 is the width, byte 1 the height and byte 2 the colour count.
            // The bit count is at offset 6 and the image's resource id at offset 12.
            const std::size_t entry = 6 + 14 * i;
            const Image& image = group.images[i];
            EXPECT_EQ(dir[entry], image.size);
            EXPECT_EQ(dir[entry + 1], image.size);
            EXPECT_EQ(dir[entry + 2], 16);  // colours
            EXPECT_EQ(u16(entry + 6), 4);   // bits per pixel
            EXPECT_EQ(u16(entry + 12), image.id);
            const auto bitmap = bytes(icon_image, MAKEINTRESOURCEW(image.id), us_english);
            ASSERT_GE(bitmap.size(), sizeof(BITMAPINFOHEADER));
            BITMAPINFOHEADER header;
            std::memcpy(&header, bitmap.data(), sizeof header);
            EXPECT_EQ(header.biWidth, image.size);
            EXPECT_EQ(header.biHeight, 2 * image.size);  // the image and its mask
            EXPECT_EQ(header.biBitCount, 4);
        }
    }
}

TEST_F(Resources, DefaultInterfaceIdsTypeLibraryAndString)
{
    // Each resource type is named by a string, with one resource of id 1 in the neutral language.
    const std::pair<const wchar_t*, const module_class*> ids[] = {{L"_IID_KERNELINFORMATION", &module_classes[0]},
                                                                  {L"_IID_DDDATAMODEL", &module_classes[1]}};
    for (const auto& [type, c] : ids) {
        SCOPED_TRACE(c->name);
        const auto data = bytes(type, MAKEINTRESOURCEW(1), neutral);
        // Each id resource is 20 bytes: a little-endian count of 16, followed by the 16 bytes of
        // the class's default interface id.
        ASSERT_EQ(data.size(), 20u);
        const std::vector<BYTE> count = {16, 0, 0, 0};
        EXPECT_EQ(std::vector<BYTE>(data.begin(), data.begin() + 4), count);
        EXPECT_EQ(std::memcmp(data.data() + 4, &c->default_interface, 16), 0);
    }
    EXPECT_FALSE(bytes(L"TYPELIB", MAKEINTRESOURCEW(1), neutral).empty());
    // String tables hold 16 strings per block, and blocks are numbered from 1. String 1000
    // therefore lives in block 1000 / 16 + 1 = 63.
    EXPECT_FALSE(bytes(string_block, MAKEINTRESOURCEW(1000 / 16 + 1), us_english).empty());
    wchar_t text[32] = {};
    // LoadStringW returns the number of characters copied, not counting the terminator.
    EXPECT_EQ(LoadStringW(m_module, 1000, text, 32), 7);
    EXPECT_EQ(std::wstring(text), L"WUXHART");
    EXPECT_FALSE(bytes(version_block, MAKEINTRESOURCEW(1), us_english).empty());
}

TEST(Version, EveryFieldOfTheBlockThroughTheVersionApi)
{
    const std::wstring path = module_path();
    DWORD ignored = 0;
    std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // Each version is packed as two 16-bit parts per DWORD. For example, 1.4 gives (1 << 16) | 4 =
    // 0x00010004.
    EXPECT_EQ(fixed->dwFileVersionMS, (1u << 16) | 4u);  // 1.4.188.0
    EXPECT_EQ(fixed->dwFileVersionLS, (188u << 16) | 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, (1u << 16) | 4u);  // 1.4.0.188
    EXPECT_EQ(fixed->dwProductVersionLS, (0u << 16) | 188u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);

    WORD* translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // One translation of two 16-bit values: the language 0x0409 and the code page 1200.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"CompanyName", L"Quelvardine"},  {L"ProductName", L"Brenvistor-M"}, {L"FileVersion", L"1.04.0188"},
        {L"ProductVersion", L"1.4.188.0"}, {L"InternalName", L"ZEBQRN"},      {L"OriginalFilename", L"ZEBQRN.dll"},
        {L"OLESelfRegister", L""},
    };
    for (const auto& [name, expected] : strings) {
        SCOPED_TRACE(to_utf8(std::u16string(name, name + std::wcslen(name))));
        wchar_t* value = nullptr;
        // The block name 040904B0 joins the language 0409 with the code page 04B0, which is
        // hexadecimal for 1200.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(std::wstring(value), expected);
    }
}

}  // namespace
}  // namespace zeb::windows_testing
