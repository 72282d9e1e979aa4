// The module's two classes, their default interfaces and the server's object count.
#pragma once

#include <atomic>

#include "com/object.h"
#include "host/plugin.h"

// The default interfaces of the two classes: automation dispatch interfaces without
// members of their own.
struct _KernelInformation : IDispatch {};
ZEB_DECLARE_IID(_KernelInformation, "A5579222-50E0-4128-B69F-E914B4A556F8");
struct _DDDataModel : IDispatch {};
ZEB_DECLARE_IID(_DDDataModel, "1B0C5C39-2245-44E4-B199-80B8FA7834D0");

namespace zeb {

namespace clsid {
inline constexpr CLSID KernelInformation = make_guid("8593C20A-D2BB-444C-A29A-7AB382AEB0C6");
inline constexpr CLSID DDDataModel = make_guid("C8ADCE63-8A0F-4415-9DCB-6A17EADB49AB");
}  // namespace clsid

inline constexpr GUID type_library_id = make_guid("8FAECC40-86BB-4BC3-9615-723308D91479");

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
