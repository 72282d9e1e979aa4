/*
 * Opens a plug-in module by path with the platform's loader and looks up its two COM server
 * exports. The constructor throws if either step fails, so a constructed PluginModule always holds
 * both entry points. The destructor asks the module through DllCanUnloadNow and frees it only on
 * S_OK.
 */
#include "standin/module_loader.h"

#include <stdexcept>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zeb::standin {

namespace {

// Resolves an exported function by name, giving null when the module has no such export.
void* symbol(void* handle, const char* name)
{
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
#else
    return dlsym(handle, name);
#endif
}

}  // namespace

PluginModule::PluginModule(const std::string& path)
{
#if defined(_WIN32)
    m_handle = LoadLibraryA(path.c_str());
#else
    // RTLD_NOW resolves every symbol at load time, so a missing dependency fails here rather than
    // at a later call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    if (m_handle == nullptr) {
#if defined(_WIN32)
        throw std::runtime_error("cannot load the plug-in module " + path + " (error " +
                                 std::to_string(GetLastError()) + ")");
#else
        // The loader's own words name what is missing: the file, or a library it needs.
        const char* why = dlerror();
        throw std::runtime_error("cannot load the plug-in module " + path +
                                 (why != nullptr ? ": " + std::string(why) : ""));
#endif
    }
    // Both exports must be present; the check below turns a module lacking either into an error
    // naming the path.
    m_get_class_object = reinterpret_cast<decltype(m_get_class_object)>(symbol(m_handle, "DllGetClassObject"));
    m_can_unload_now = reinterpret_cast<decltype(m_can_unload_now)>(symbol(m_handle, "DllCanUnloadNow"));
    if (m_get_class_object == nullptr || m_can_unload_now == nullptr) {
        throw std::runtime_error("not a COM server module: " + path);
    }
}

PluginModule::~PluginModule()
{
    // A host unloads a module only when the module allows it.
    if (m_can_unload_now() == S_OK) {
#if defined(_WIN32)
        FreeLibrary(static_cast<HMODULE>(m_handle));
#else
        dlclose(m_handle);
#endif
    }
}

}  // namespace zeb::standin
