// What the module knows of itself on Windows: its file, its icon resources and its
// type library.
#include <string>

#include "com/bstr.h"
#include "server/automation.h"
#include "server/module.h"
#include "server/win32.h"

namespace zeb {

namespace {

HMODULE this_module()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&this_module), &module)) {
        throw_last_error();
    }
    return module;
}

// A type's attributes, released when done.
class type_attributes {
public:
    explicit type_attributes(ITypeInfo* info) : m_info(info) { check(info->GetTypeAttr(&m_attr)); }
    type_attributes(const type_attributes&) = delete;
    type_attributes& operator=(const type_attributes&) = delete;
    ~type_attributes() { m_info->ReleaseTypeAttr(m_attr); }
    const TYPEATTR* operator->() const noexcept { return m_attr; }

private:
    ITypeInfo* m_info;
    TYPEATTR* m_attr = nullptr;
};

com_ptr<ITypeInfo> referenced(ITypeInfo* info, HREFTYPE reference)
{
    com_ptr<ITypeInfo> result;
    check(info->GetRefTypeInfo(reference, result.put()));
    return result;
}

// The interface-table side of a dual interface; other interfaces are their own.
com_ptr<ITypeInfo> interface_side(com_ptr<ITypeInfo> info)
{
    bool dual_dispatch = false;
    {
        type_attributes attr(info.get());
        dual_dispatch = attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL) != 0;
    }
    if (!dual_dispatch) {
        return info;
    }
    HREFTYPE reference = 0;
    check(info->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference));
    return referenced(info.get(), reference);
}

}  // namespace

std::u16string module_file()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(this_module(), path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            throw_last_error();
        }
        if (length < path.size()) {
            path.resize(length);
            return {path.begin(), path.end()};
        }
        path.resize(path.size() * 2);  // cut short: try again with more room
    }
}

std::u16string module_folder()
{
    std::u16string path = module_file();
    const auto separator = path.find_last_of(u"\\/");
    if (separator == std::u16string::npos) {
        throw_hresult(E_UNEXPECTED);
    }
    // "C:" alone would name the drive's current folder, so a root folder keeps its backslash.
    const bool drive_root = separator == 2 && path[1] == u':';
    path.erase(drive_root ? separator + 1 : separator);
    return path;
}

com_ptr<IPictureDisp> load_icon_picture(IconGroup group)
{
    // The group's 32x32 image: the size both groups hold.
    auto* icon = static_cast<HICON>(
        LoadImageW(this_module(), MAKEINTRESOURCEW(static_cast<int>(group)), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    if (icon == nullptr) {
        throw_last_error();
    }
    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_ICON;
    description.icon.hicon = icon;
    com_ptr<IPictureDisp> picture;
    // The picture owns the icon from here and destroys it with itself.
    const HRESULT hr = OleCreatePictureIndirect(&description, iid_of<IPictureDisp>, TRUE, picture.put_void());
    if (FAILED(hr)) {
        DestroyIcon(icon);
        throw_hresult(hr);
    }
    return picture;
}

com_ptr<ITypeInfo> host_interface_type_info(REFIID iid)
{
    com_ptr<ITypeLib> library;
    check(LoadTypeLibEx(wide(module_file()).c_str(), REGKIND_NONE, library.put()));
    for (UINT index = 0, count = library->GetTypeInfoCount(); index < count; ++index) {
        TYPEKIND kind = TKIND_MAX;
        check(library->GetTypeInfoType(index, &kind));
        if (kind != TKIND_COCLASS) {
            continue;
        }
        com_ptr<ITypeInfo> coclass;
        check(library->GetTypeInfo(index, coclass.put()));
        const UINT implemented = type_attributes(coclass.get())->cImplTypes;
        for (UINT k = 0; k < implemented; ++k) {
            HREFTYPE reference = 0;
            check(coclass->GetRefTypeOfImplType(k, &reference));
            auto info = referenced(coclass.get(), reference);
            if (type_attributes(info.get())->guid == iid) {
                return interface_side(std::move(info));
            }
        }
    }
    throw_hresult(TYPE_E_ELEMENTNOTFOUND);
}

}  // namespace zeb
