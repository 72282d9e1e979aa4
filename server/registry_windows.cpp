// Self-registration: both classes as in-process servers in this module with the
// apartment threading model, and the module's type library, through which the
// classes' default interfaces are marshalled.
#include <cwchar>
#include <string>

#include "com/bstr.h"
#include "server/module.h"
#include "server/server.h"
#include "server/win32.h"

namespace zeb {

namespace {

void check_status(LSTATUS status)
{
    if (status != ERROR_SUCCESS) {
        throw_hresult(HRESULT_FROM_WIN32(status));
    }
}

std::wstring text_of(const GUID& guid) { return wide(to_utf16(to_string(guid))); }

std::wstring class_key(const CLSID& clsid) { return L"CLSID\\" + text_of(clsid); }

// The registry key of one version of a type library; the registry writes versions in hexadecimal.
std::wstring library_key(const TLIBATTR& lib)
{
    wchar_t version[16];
    swprintf(version, sizeof version / sizeof version[0], L"%x.%x", lib.wMajorVerNum, lib.wMinorVerNum);
    return L"TypeLib\\" + text_of(lib.guid) + L"\\" + version;
}

void set_text(const std::wstring& key, const wchar_t* name, const std::wstring& value)
{
    HKEY handle = nullptr;
    check_status(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                                 nullptr, &handle, nullptr));
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LSTATUS status = RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
    RegCloseKey(handle);
    check_status(status);
}

// Removes a key with everything below it; a key that is not there is removed already.
void delete_tree(const std::wstring& key)
{
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND) {
        check_status(status);
    }
}

bool key_exists(const std::wstring& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(handle);
    return true;
}

com_ptr<ITypeLib> own_type_library(const std::wstring& path)
{
    com_ptr<ITypeLib> library;
    check(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.put()));
    return library;
}

}  // namespace

}  // namespace zeb

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    return zeb::guarded([] {
        auto path = zeb::wide(zeb::module_file());
        for (const auto& entry : zeb::server_classes) {
            const auto key = zeb::class_key(entry.clsid);
            zeb::set_text(key, nullptr, zeb::wide(entry.name));
            zeb::set_text(key + L"\\InprocServer32", nullptr, path);
            zeb::set_text(key + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
        }
        zeb::check(RegisterTypeLib(zeb::own_type_library(path).get(), path.data(), nullptr));
    });
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    return zeb::guarded([] {
        auto library = zeb::own_type_library(zeb::wide(zeb::module_file()));
        TLIBATTR* attr = nullptr;
        zeb::check(library->GetLibAttr(&attr));
        const TLIBATTR lib = *attr;
        library->ReleaseTLibAttr(attr);
        const HRESULT hr = UnRegisterTypeLib(lib.guid, lib.wMajorVerNum, lib.wMinorVerNum, lib.lcid, lib.syskind);
        // A library that is not registered is unregistered already.
        if (FAILED(hr) && zeb::key_exists(zeb::library_key(lib))) {
            zeb::throw_hresult(hr);
        }
        for (const auto& entry : zeb::server_classes) {
            zeb::delete_tree(zeb::class_key(entry.clsid));
        }
    });
}
