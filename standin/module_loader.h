// Loads a plug-in module the way a host does: by path, through DllGetClassObject.
#pragma once

#include <string>

#include "com/ptr.h"
#include "host/plugin.h"

namespace zeb::standin {

class PluginModule {
public:
    explicit PluginModule(const std::string& path);
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;
    ~PluginModule();

    // Creates an object of one of the module's classes through its class object.
    template <class I>
    com_ptr<I> create(const CLSID& clsid) const
    {
        com_ptr<IClassFactory> factory;
        check(m_get_class_object(clsid, iid_of<IClassFactory>, factory.put_void()));
        com_ptr<I> object;
        check(factory->CreateInstance(nullptr, iid_of<I>, object.put_void()));
        return object;
    }

    HRESULT can_unload_now() const { return m_can_unload_now(); }
    HRESULT get_class_object(REFCLSID clsid, REFIID iid, void** ppv) const
    {
        return m_get_class_object(clsid, iid, ppv);
    }

private:
    void* m_handle = nullptr;
    HRESULT(STDAPICALLTYPE* m_get_class_object)(REFCLSID, REFIID, void**) = nullptr;
    HRESULT(STDAPICALLTYPE* m_can_unload_now)() = nullptr;
};

}  // namespace zeb::standin
