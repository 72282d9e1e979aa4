// The module's two classes, their default interfaces and the server's object count.
#pragma once

#include <atomic>

#include "com/object.h"
#include "host/plugin.h"
#include "server/identity.h"

// The default interfaces of the two classes: automation dispatch interfaces without
// members of their own.
struct _KernelInformation : IDispatch {};
ZEB_DECLARE_IID(_KernelInformation, ZEB_KERNELINFORMATION_IID);
struct _DDDataModel : IDispatch {};
ZEB_DECLARE_IID(_DDDataModel, ZEB_DDDATAMODEL_IID);

namespace zeb {

namespace clsid {
inline constexpr CLSID KernelInformation = make_guid(ZEB_KERNELINFORMATION_CLSID);
inline constexpr CLSID DDDataModel = make_guid(ZEB_DDDATAMODEL_CLSID);
}  // namespace clsid

inline constexpr GUID type_library_id = make_guid(ZEB_TYPE_LIBRARY_ID);

// Live objects and class-object locks: the module may unload when both are zero.
class server_lock {
public:
    server_lock() noexcept { ++count(); }
    server_lock(const server_lock&) noexcept : server_lock() {}
    server_lock& operator=(const server_lock&) = delete;
    ~server_lock() { --count(); }
    static std::atomic<long>& count() noexcept;
};

com_ptr<IKernelInformation> make_kernel_information();
com_ptr<IDDDataModel> make_data_model();

// The module's classes: what DllGetClassObject serves and DllRegisterServer registers.
struct server_class {
    const CLSID& clsid;
    const char16_t* name;
    com_ptr<IUnknown> (*make)();
};
extern const server_class server_classes[2];

}  // namespace zeb
