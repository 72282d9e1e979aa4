// What the Windows tests share: where the module lies, its two classes as the registry
// and the type library name them, and reading the registry.
#pragma once

#include <optional>
#include <string>

#include "com/guid.h"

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
    {"KernelInformation", make_guid("8593C20A-D2BB-444C-A29A-7AB382AEB0C6"),
     make_guid("4D50156D-83C6-443F-9E64-EA9E2CF0CB36"), make_guid("A5579222-50E0-4128-B69F-E914B4A556F8")},
    {"DDDataModel", make_guid("C8ADCE63-8A0F-4415-9DCB-6A17EADB49AB"),
     make_guid("A2BFC9E3-753C-4753-9783-141CAB744611"), make_guid("1B0C5C39-2245-44E4-B199-80B8FA7834D0")},
};
inline constexpr GUID type_library = make_guid("8FAECC40-86BB-4BC3-9615-723308D91479");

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
