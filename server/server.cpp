// The in-process server: the four exports and the class objects behind them.
#include "server/server.h"

#if defined(_WIN32)
#define ZEB_EXPORT extern "C"
#else
#define ZEB_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace zeb {

std::atomic<long>& server_lock::count() noexcept
{
    static std::atomic<long> objects{0};
    return objects;
}

namespace {

using Maker = com_ptr<IUnknown> (*)();

// A class object; every creation through it gives a new object.
class class_factory final : public implements<class_factory, IClassFactory> {
public:
    explicit class_factory(Maker maker) : m_maker(maker) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** ppv) noexcept override
    {
        if (ppv == nullptr) {
            return E_POINTER;
        }
        *ppv = nullptr;
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        return guarded([&] { check(m_maker()->QueryInterface(iid, ppv)); });
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) noexcept override
    {
        if (lock) {
            ++server_lock::count();
        } else {
            --server_lock::count();
        }
        return S_OK;
    }

private:
    Maker m_maker;
    server_lock m_lock;  // a class object held by the host keeps the module loaded
};

template <class I>
com_ptr<IUnknown> as_unknown(com_ptr<I> object)
{
    return com_ptr<IUnknown>::attach(object.detach());
}

}  // namespace

const server_class server_classes[2] = {
    {clsid::KernelInformation, u"KernelInformation", [] { return as_unknown(make_kernel_information()); }},
    {clsid::DDDataModel, u"DDDataModel", [] { return as_unknown(make_data_model()); }},
};

}  // namespace zeb

ZEB_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (ppv == nullptr) {
        return E_POINTER;
    }
    *ppv = nullptr;
    for (const auto& entry : zeb::server_classes) {
        if (entry.clsid == rclsid) {
            return zeb::guarded([&] {
                auto factory = zeb::make<IClassFactory, zeb::class_factory>(entry.make);
                zeb::check(factory->QueryInterface(riid, ppv));
            });
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

ZEB_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() { return zeb::server_lock::count() == 0 ? S_OK : S_FALSE; }

#if !defined(_WIN32)
// There is no registry here: the module is found by its path, not registered.
ZEB_EXPORT HRESULT STDAPICALLTYPE DllRegisterServer() { return E_NOTIMPL; }
ZEB_EXPORT HRESULT STDAPICALLTYPE DllUnregisterServer() { return E_NOTIMPL; }
#endif
