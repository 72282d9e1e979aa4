// IDispatch of the module's two classes. On Windows late-bound calls go through the type
// library: the module's own library names each class's host interface, imported from the
// host library, and the automation runtime finds and calls its members through that
// interface's type information. Elsewhere there is no automation runtime, and hosts call
// through the interface tables.
#pragma once

#include "com/object.h"

namespace zeb {

#if defined(_WIN32)

// The type information of the host interface `iid` as a class of the module's own type
// library implements it: the interface-table side, which the runtime calls through.
com_ptr<ITypeInfo> host_interface_type_info(REFIID iid);

template <class Self, class HostInterface, class... Others>
class automation_object : public implements<Self, HostInterface, Others...> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept override
    {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) noexcept override
    {
        if (info == nullptr) {
            return E_POINTER;
        }
        *info = nullptr;
        if (index != 0) {
            return DISP_E_BADINDEX;
        }
        com_ptr<ITypeInfo> found;
        const HRESULT hr = type_info(found);
        *info = found.detach();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) noexcept override
    {
        if (iid != IID_NULL) {
            return DISP_E_UNKNOWNINTERFACE;
        }
        com_ptr<ITypeInfo> info;
        const HRESULT found = type_info(info);
        return FAILED(found) ? found : DispGetIDsOfNames(info.get(), names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* bad_argument) noexcept override
    {
        if (iid != IID_NULL) {
            return DISP_E_UNKNOWNINTERFACE;
        }
        com_ptr<ITypeInfo> info;
        const HRESULT found = type_info(info);
        if (FAILED(found)) {
            return found;
        }
        // The runtime calls the member through this interface table.
        auto* self = static_cast<HostInterface*>(static_cast<Self*>(this));
        return DispInvoke(self, info.get(), member, flags, params, result, exception, bad_argument);
    }

private:
    static HRESULT type_info(com_ptr<ITypeInfo>& info) noexcept
    {
        return guarded([&] { info = host_interface_type_info(iid_of<HostInterface>); });
    }
};

#else

template <class Self, class HostInterface, class... Others>
using automation_object = dispatch_implements<Self, HostInterface, Others...>;

#endif

}  // namespace zeb
