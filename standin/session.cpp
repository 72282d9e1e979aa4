/*
 * Drives a plug-in data model against the host and formats result codes as text. The constructor
 * attaches the plug-in and makes two reference lists, and every init operation receives the host
 * model and these same two lists. init_all runs the operations in order and stops at the first
 * failure. build_once builds an item through the plug-in only the first time; after that it
 * reports the failure the kernel recorded for it, if any. execute looks up a method item by name
 * and calls the plug-in's method body with it.
 */
#include "standin/session.h"

#include <cstdio>

#include "host/kinds.h"
#include "standin/context.h"

namespace zeb::standin {

namespace {

// Pairs each code with its own spelling through the # operator; the braces make each expansion one
// pair initializer.
#define ZEB_CODE(code) \
    {                  \
        code, #code    \
    }
const std::pair<HRESULT, const char*> known_codes[] = {
    ZEB_CODE(S_OK),
    ZEB_CODE(S_FALSE),
    ZEB_CODE(E_NOTIMPL),
    ZEB_CODE(E_NOINTERFACE),
    ZEB_CODE(E_POINTER),
    ZEB_CODE(E_ABORT),
    ZEB_CODE(E_FAIL),
    ZEB_CODE(E_UNEXPECTED),
    ZEB_CODE(E_ACCESSDENIED),
    ZEB_CODE(E_OUTOFMEMORY),
    ZEB_CODE(E_INVALIDARG),
    ZEB_CODE(CLASS_E_NOAGGREGATION),
    ZEB_CODE(CLASS_E_CLASSNOTAVAILABLE),
    ZEB_CODE(REGDB_E_CLASSNOTREG),
    ZEB_CODE(DISP_E_UNKNOWNINTERFACE),
    ZEB_CODE(DISP_E_MEMBERNOTFOUND),
    ZEB_CODE(DISP_E_PARAMNOTFOUND),
    ZEB_CODE(DISP_E_TYPEMISMATCH),
    ZEB_CODE(DISP_E_UNKNOWNNAME),
    ZEB_CODE(DISP_E_BADVARTYPE),
    ZEB_CODE(DISP_E_EXCEPTION),
    ZEB_CODE(DISP_E_OVERFLOW),
    ZEB_CODE(DISP_E_BADINDEX),
    ZEB_CODE(DISP_E_ARRAYISLOCKED),
    ZEB_CODE(DISP_E_BADPARAMCOUNT),
    ZEB_CODE(DISP_E_DIVBYZERO),
    ZEB_CODE(SELFREG_E_CLASS),
};
#undef ZEB_CODE

}  // namespace

// A listed code comes back as its name followed by its hex, for example "S_OK (0x00000000)". An
// unlisted value such as 0x12345678 comes back as the bare hex. The 16-byte buffer holds the 10
// characters plus the terminator.
std::string hresult_text(HRESULT hr)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
    for (const auto& [code, name] : known_codes) {
        if (code == hr) {
            return std::string(name) + " (" + text + ")";
        }
    }
    return text;
}

Session::Session(com_ptr<IDDDataModel> plugin_)
    : plugin(std::move(plugin_)), command_list(host.make<ReferenceList>()), relation_list(host.make<ReferenceList>())
{
    // The plug-in is attached only after both lists exist.
    host.attach(plugin);
}

// Init is a pointer to a member function of the plug-in. The com_ptr locals keep the three
// interfaces referenced for the whole call.
HRESULT Session::init(Init operation)
{
    auto model = host.model().ref<IComponentModel>();
    auto commands = command_list.ref<IReferenceList>();
    auto relations = relation_list.ref<IReferenceList>();
    return (plugin.get()->*operation)(model.get(), commands.get(), relations.get());
}

HRESULT Session::init_all()
{
    for (Init operation : init_operations) {
        const HRESULT hr = init(operation);
        // FAILED treats S_FALSE as success, so only error codes stop the loop, and the remaining
        // operations are then not run.
        if (FAILED(hr)) {
            return hr;
        }
    }
    return S_OK;
}

// A linear search by name alone, ignoring kind. The first match wins, and nullptr is returned when
// nothing matches.
AttrsObject* Session::find(std::u16string_view name) const
{
    for (ModelItem* item : host.items().entries) {
        if (item->attrs.name() == name) {
            return &item->attrs;
        }
    }
    return nullptr;
}

HRESULT Session::compute(AttrsObject& item)
{
    // built is set before the build, so a failed build still counts as done. A later build_once
    // then reads the failure from the kernel instead of building again.
    item.built = true;
    return build_through_plugin(host, item);
}

HRESULT Session::build_once(AttrsObject& item)
{
    if (!item.built) {
        return compute(item);
    }
    // The recorded failure must match both name and kind. With no match, an item that is already
    // built gives S_OK.
    for (const auto& failed : host.kernel().failed_builds) {
        if (failed.name == item.name() && failed.kind == item.kind()) {
            return failed.result;
        }
    }
    return S_OK;
}

HRESULT Session::execute(std::u16string_view name, bool in_abort)
{
    auto kernel = host.kernel().ref<IKernel>();
    auto model = host.model().ref<IComponentModel>();
    // Looks up only items of the method kind. When none is found, an empty IModelItem pointer is
    // passed to the plug-in.
    const AttrsObject* method = host.items().find(name, static_cast<LONG>(ItemKind::METHOD));
    auto obj = method != nullptr ? method->model_item->ref<IModelItem>() : com_ptr<IModelItem>();
    bstr method_name(name);
    // The flag is passed by address, so the plug-in can write to it, but the value is not read
    // after the call.
    VARIANT_BOOL aborting = in_abort ? VARIANT_TRUE : VARIANT_FALSE;
    return plugin->ExecuteMethodBody(kernel.get(), model.get(), method_name.address(), obj.address(), &aborting);
}

}  // namespace zeb::standin
