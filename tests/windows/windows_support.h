// What the Windows tests share: where the module lies, its two classes with the ids the
// module declares (server/server.h), and reading the registry.
#pragma once

#include <optional>
#include <string>

#include "com/guid.h"
#include "host/plugin.h"
#include "server/server.h"

namespace zeb::windows_testing {

// The folder of this test program; the build puts the module beside it.
inline std::wstring program_folder()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

inline std::wstring module_path() { return program_folder() + L"\\ZEBQRN.dll"; }

inline std::wstring text_of(const GUID& guid)
{
    const std::string text = to_string(guid);
    return {text.begin(), text.end()};
}

// The module's classes, each with its host interface and its default interface.
struct module_class {
    const char* name;
    CLSID clsid;
    IID host_interface;
    IID default_interface;
};
inline const module_class module_classes[] = {
    {"KernelInformation", clsid::KernelInformation, iid_of<IKernelInformation>, iid_of<_KernelInformation>},
    {"DDDataModel", clsid::DDDataModel, iid_of<IDDDataModel>, iid_of<_DDDataModel>},
};

// A text value under HKEY_CLASSES_ROOT (the key's default value when `name` is null), or
// nothing when the key or the value is missing.
inline std::optional<std::wstring> registry_text(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t value[1024] = {};
    DWORD bytes = sizeof value - sizeof value[0];
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(value);
}

inline bool key_exists(const std::wstring& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(handle);
    return true;
}

}  // namespace zeb::windows_testing
