// The device's identity answers: constants of the device description, the module's
// icons and its folder.
#include <optional>
#include <string_view>

#include "com/bstr.h"
#include "server/automation.h"
#include "server/identity.h"
#include "server/module.h"
#include "server/server.h"

namespace zeb {

namespace {

// u"" joins the macro text into one UTF-16 literal, so ZEB_MANUFACTURER_NAME and the other build
// macros must expand to plain string literals.
constexpr std::u16string_view manufacturer_name = u"" ZEB_MANUFACTURER_NAME;
constexpr std::u16string_view device_name = u"" ZEB_DEVICE_NAME;
constexpr std::u16string_view device_description = u"Level()";
constexpr std::u16string_view server_name = u"" ZEB_SERVER_NAME;
// A leading blank, then the product version.
constexpr std::u16string_view local_version = u" " ZEB_PRODUCT_VERSION_TEXT;

// The menus that stand in for the host's standard menus, by MenuId; an id outside
// the table has no string (a null string).
std::optional<std::u16string_view> standard_menu(LONG menu_id)
{
    // Ids 1 and 2 share a menu, as do 4 and 5. Ids 7 through 12 get an empty but present string,
    // which get_StdMenuEntry copies out. Any other id, such as 0 or 13, gives nullopt and leaves
    // the result cleared.
    switch (menu_id) {
        case 1:
        case 2:
            return u"upload_variables";
        case 3:
            return u"root_menu";
        case 4:
        case 5:
            return u"__ZEB__process_variables";
        case 6:
            return u"__ZEB__status_display";
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            return u"";
        default:
            return std::nullopt;
    }
}

// Every property either copies a constant or module data into a new BSTR or loads an icon, so the
// object keeps no state besides m_lock.
class KernelInformation final : public automation_object<KernelInformation, IKernelInformation, _KernelInformation> {
public:
    HRESULT STDMETHODCALLTYPE get_ManufacturerIcon(IPictureDisp** result) noexcept override
    {
        return icon(IconGroup::manufacturer, result);
    }
    HRESULT STDMETHODCALLTYPE get_ManufacturerName(BSTR* result) noexcept override
    {
        return text(manufacturer_name, result);
    }
    HRESULT STDMETHODCALLTYPE get_DeviceIcon(IPictureDisp** result) noexcept override
    {
        return icon(IconGroup::device, result);
    }
    HRESULT STDMETHODCALLTYPE get_DeviceName(BSTR* result) noexcept override { return text(device_name, result); }
    HRESULT STDMETHODCALLTYPE get_DeviceDescription(BSTR* result) noexcept override
    {
        return text(device_description, result);
    }
    // The help file is an empty text copied out like any other value, not a cleared result.
    HRESULT STDMETHODCALLTYPE get_ExternalHelpFile(BSTR* result) noexcept override { return text(u"", result); }
    HRESULT STDMETHODCALLTYPE get_StdMenuEntry(LONG MenuId, BSTR* result) noexcept override
    {
        return guarded([&] {
            clear_out(result);
            // Both branches succeed: an unknown id is not an error, and it only leaves the output
            // as clear_out left it.
            if (auto menu = standard_menu(MenuId)) {
                check(copy_text_to(*menu, result));
            }
        });
    }
    // Every id gets the cleared result and success.
    HRESULT STDMETHODCALLTYPE get_ExtMenuEntry(LONG, BSTR* result) noexcept override
    {
        return guarded([&] { clear_out(result); });
    }
    // Ignores all four arguments and writes nothing to them.
    HRESULT STDMETHODCALLTYPE GetExtMenuDescription(LONG, LONG*, BSTR*, BSTR*) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_ServerPath(BSTR* result) noexcept override
    {
        return guarded([&] {
            clear_out(result);
            // The folder comes from module_folder on each call, not from a constant.
            check(copy_text_to(module_folder(), result));
        });
    }
    HRESULT STDMETHODCALLTYPE get_ServerName(BSTR* result) noexcept override { return text(server_name, result); }
    HRESULT STDMETHODCALLTYPE get_GetLocalVersion(BSTR* result) noexcept override
    {
        return text(local_version, result);
    }

private:
    // Every fixed-text property shares this helper, so all of them clear the output before copying
    // into it.
    static HRESULT text(std::u16string_view value, BSTR* result) noexcept
    {
        return guarded([&] {
            clear_out(result);
            check(copy_text_to(value, result));
        });
    }
    // The icon is loaded on each request, and detach passes the loaded picture's reference to the
    // caller.
    static HRESULT icon(IconGroup group, IPictureDisp** result) noexcept
    {
        return guarded([&] {
            clear_out(result);
            *result = load_icon_picture(group).detach();
        });
    }

    server_lock m_lock;
};

}  // namespace

com_ptr<IKernelInformation> make_kernel_information() { return make<IKernelInformation, KernelInformation>(); }

}  // namespace zeb
