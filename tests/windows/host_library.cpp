// The stand-in host library's module: it registers and unregisters the type library it
// carries, so that the plug-in's type library finds the host interfaces it imports.
#include <string>

#include "com/ptr.h"

namespace {

std::wstring own_file()
{
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH] = {};
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&own_file), &module) ||
        GetModuleFileNameW(module, path, MAX_PATH) == 0) {
        zeb::throw_hresult(E_FAIL);
    }
    return path;
}

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    return zeb::guarded([] {
        zeb::com_ptr<ITypeLib> library;
        zeb::check(LoadTypeLibEx(own_file().c_str(), REGKIND_REGISTER, library.put()));
    });
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    return zeb::guarded([] {
        zeb::com_ptr<ITypeLib> library;
        zeb::check(LoadTypeLibEx(own_file().c_str(), REGKIND_NONE, library.put()));
        TLIBATTR* attr = nullptr;
        zeb::check(library->GetLibAttr(&attr));
        const TLIBATTR lib = *attr;
        library->ReleaseTLibAttr(attr);
        zeb::check(UnRegisterTypeLib(lib.guid, lib.wMajorVerNum, lib.wMinorVerNum, lib.lcid, lib.syskind));
    });
}
