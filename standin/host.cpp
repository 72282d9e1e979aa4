#include "standin/host.h"

#include <algorithm>

#include "standin/automation.h"
#include "standin/builtins.h"
#include "standin/commands.h"
#include "standin/context.h"
#include "standin/format.h"
#include "standin/methods.h"
#include "standin/presentation.h"
#include "standin/variables.h"

namespace zeb::standin {

// Arguments are joined with commas, e.g. op "Lookup" with args {"a","b"} gives Lookup(a, b).
std::string Call::text() const
{
    std::string out = op + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        out += (i == 0 ? "" : ", ") + args[i];
    }
    return out + ")";
}

// --- HostObject ---

HostObject::HostObject(Host& host, std::string class_name)
    : m_host(host), m_class(std::move(class_name)), m_id(host.next_object_id())
{
}

// Pointers that do not belong to a host object give null, as does a null pointer.
HostObject* HostObject::of(IUnknown* p) noexcept { return p == nullptr ? nullptr : dynamic_cast<HostObject*>(p); }

ULONG HostObject::add_ref() noexcept { return static_cast<ULONG>(++m_refs); }

// The count never goes below zero; an extra release is recorded as a violation and returns 0.
// Release never frees the object, which is what lets `begin_operation` catch calls made after the
// last release.
ULONG HostObject::release() noexcept
{
    if (m_refs == 0) {
        m_host.report_violation(*this, "released once too often");
        return 0;
    }
    return static_cast<ULONG>(--m_refs);
}

// `*ppv` is cleared before the logged operation, so a planned failure leaves it null. `found` is
// the interface already resolved for `iid`, and null means it is not supported.
HRESULT HostObject::query(REFIID iid, void** ppv, void* found) noexcept
{
    if (ppv == nullptr) {
        return E_POINTER;
    }
    *ppv = nullptr;
    return op("QueryInterface", {describe(), interface_name(iid)}, [&] {
        if (found == nullptr) {
            throw_hresult(E_NOINTERFACE);
        }
        add_ref();
        *ppv = found;
    });
}

// --- class factories ---

namespace {

using Maker = HostObject& (*)(Host&);

// The hosts alive, the latest last, and the class objects registered with the COM runtime
// while any of them lives. Creations reach the latest host, as a test may make a new host
// before the last one ends; the system runtime, unlike ours, keeps the first registration
// of a class id, so the classes are registered once, not once per host.
struct class_registrations {
    // Live hosts, newest last.
    std::vector<Host*> hosts;
    // Cookies from `CoRegisterClassObject`, revoked when the last host ends.
    std::vector<DWORD> cookies;
};

class_registrations& registrations()
{
    static class_registrations instance;
    return instance;
}

class factory final : public implements<factory, IClassFactory> {
public:
    factory(std::string class_name, Maker maker) : m_class(std::move(class_name)), m_maker(maker) {}

    // Aggregation is refused. A planned failure returns before any object is made. The returned
    // interface is `AddRef`'d, so the caller holds one reference.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** ppv) noexcept override
    {
        if (ppv == nullptr) {
            return E_POINTER;
        }
        *ppv = nullptr;
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        // Class objects are registered only while a host lives, so `hosts` is not empty here.
        Host& host = *registrations().hosts.back();
        const HRESULT planned = host.begin_operation(nullptr, "CoCreateInstance", {m_class, interface_name(iid)});
        if (FAILED(planned)) {
            return planned;
        }
        HostObject& object = m_maker(host);
        void* found = object.interface_for(iid);
        if (found == nullptr) {
            return E_NOINTERFACE;
        }
        static_cast<IUnknown*>(found)->AddRef();
        *ppv = found;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) noexcept override { return S_OK; }

private:
    std::string m_class;
    Maker m_maker;
};

template <class T>
HostObject& make_object(Host& host)
{
    return host.make<T>();
}

struct creatable {
    const CLSID& clsid;
    const char* name;
    Maker maker;
};

#define ZEB_CREATABLE(T)             \
    {                                \
        clsid::T, #T, make_object<T> \
    }
// Each class id maps to a log name and a maker. `KeyedCollection` is logged as "Collection".
const creatable creatable_classes[] = {
    ZEB_CREATABLE(VarAttrs),
    ZEB_CREATABLE(CmdAttrs),
    ZEB_CREATABLE(MenuAttrs),
    ZEB_CREATABLE(EditDisplayAttrs),
    ZEB_CREATABLE(MethodAttrs),
    ZEB_CREATABLE(RefreshSpecifier),
    ZEB_CREATABLE(UnitSpecifier),
    ZEB_CREATABLE(WriteAsOneSpecifier),
    ZEB_CREATABLE(ArrayAttrs),
    ZEB_CREATABLE(CollectionAttrs),
    ZEB_CREATABLE(ItemRef),
    ZEB_CREATABLE(ReferenceList),
    ZEB_CREATABLE(VarType),
    ZEB_CREATABLE(EnumEntry),
    ZEB_CREATABLE(BitEnumEntry),
    ZEB_CREATABLE(StatusClasses),
    ZEB_CREATABLE(OutputClassList),
    ZEB_CREATABLE(OutputClass),
    ZEB_CREATABLE(IndexValueList),
    ZEB_CREATABLE(Transaction),
    ZEB_CREATABLE(DataItemList),
    ZEB_CREATABLE(DataItem),
    ZEB_CREATABLE(ResponseCodeList),
    ZEB_CREATABLE(ResponseCode),
    ZEB_CREATABLE(MenuItemList),
    ZEB_CREATABLE(MenuItem),
    ZEB_CREATABLE(EditDisplayItemList),
    ZEB_CREATABLE(EditDisplayItem),
    ZEB_CREATABLE(ArrayElementList),
    ZEB_CREATABLE(ArrayElement),
    ZEB_CREATABLE(CollectionMemberList),
    ZEB_CREATABLE(CollectionMember),
    ZEB_CREATABLE(RelationRefList),
    ZEB_CREATABLE(WriteAsOneItemList),
    ZEB_CREATABLE(WriteAsOneItem),
    ZEB_CREATABLE(LocalString),
    {clsid::KeyedCollection, "Collection", make_object<KeyedCollection>},
};
#undef ZEB_CREATABLE

}  // namespace

// --- Host ---

Host::Host()
{
    // The item collection and diagnostics are made before the component model, which keeps
    // references to both. Registration comes last, after the host is fully built.
    m_items = &make<ItemCollection>();
    auto& diagnostics = make<Diagnostics>();
    m_model = &make<ComponentModel>(*m_items, diagnostics);
    m_kernel = &make<Kernel>();
    register_classes();
}

Host::~Host()
{
    auto& r = registrations();
    // When the last host goes, every class object is revoked, so creations then fail at the
    // runtime.
    r.hosts.erase(std::find(r.hosts.begin(), r.hosts.end(), this));
    if (r.hosts.empty()) {
        for (DWORD cookie : r.cookies) {
            CoRevokeClassObject(cookie);
        }
        r.cookies.clear();
    }
    // This runs in the destructor body, so the plug-in is let go while every host object still
    // exists.
    m_plugin = nullptr;
}

void Host::register_classes()
{
    auto& r = registrations();
    r.hosts.push_back(this);
    // Later hosts only join the list, because the factories already send creations to the newest
    // host.
    if (r.hosts.size() > 1) {
        return;
    }
    for (const auto& entry : creatable_classes) {
        auto object = zeb::make<IClassFactory, factory>(entry.name, entry.maker);
        DWORD cookie = 0;
        // `REGCLS_MULTIPLEUSE` lets one class object serve any number of creations.
        check(CoRegisterClassObject(entry.clsid, object.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
        r.cookies.push_back(cookie);
    }
}

MethodBuiltins& Host::builtins()
{
    // The builtins are made on first request and then reused for every later method run.
    if (m_builtins == nullptr) {
        m_builtins = &make<MethodBuiltins>();
    }
    return *m_builtins;
}

void Host::attach(com_ptr<IDDDataModel> plugin) { m_plugin = std::move(plugin); }

std::vector<std::string> Host::log_texts() const
{
    std::vector<std::string> texts;
    texts.reserve(m_log.size());
    for (const auto& call : m_log) {
        texts.push_back(call.text());
    }
    return texts;
}

void Host::fail(FailurePlan plan)
{
    // Both counters are reset, so "nth" counts from this call on.
    m_plan = std::move(plan);
    m_counted = 0;
    m_named_count = 0;
}

// The quiet level nests and is restored when `work` throws too. Inside it, operations are neither
// counted, failed nor logged, but calls made after the last release are still reported.
void Host::quietly(const std::function<void()>& work)
{
    ++m_quiet;
    try {
        work();
    } catch (...) {
        --m_quiet;
        throw;
    }
    --m_quiet;
}

HRESULT Host::begin_operation(const HostObject* object, std::string_view name, std::vector<std::string> args)
{
    // This counts quiet operations too, unlike `m_counted`.
    ++m_all_operations;
    if (object != nullptr && object->refs() == 0) {
        report_violation(*object, "called after its last release: " + std::string(name));
    }
    if (quiet()) {
        return S_OK;
    }
    ++m_counted;
    HRESULT result = S_OK;
    // With an unnamed plan and nth 3, the third counted operation of any name fails. With op
    // "Lookup" and nth 2, the second Lookup fails. The named count rises only on a matching name.
    if (m_plan) {
        if (m_plan->op.empty()) {
            if (m_counted == m_plan->nth) {
                result = m_plan->code;
            }
        } else if (m_plan->op == name && ++m_named_count == m_plan->nth) {
            result = m_plan->code;
        }
    }
    if (m_logging) {
        // The log records the planned code, so a failed call shows in the log beside its
        // arguments.
        m_log.push_back({std::string(name), std::move(args), result});
    }
    return result;
}

Host::Snapshot Host::snapshot() const
{
    Snapshot result;
    // Counts are kept by position in `m_objects`, which `reference_changes` relies on.
    result.reserve(m_objects.size());
    for (const auto& object : m_objects) {
        result.push_back(object->refs());
    }
    return result;
}

std::vector<std::string> Host::reference_changes(const Snapshot& before) const
{
    std::vector<std::string> changes;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        const HostObject& object = *m_objects[i];
        // Objects made after the snapshot count as 0 before, e.g. "#7: 0 -> 1".
        const long was = i < before.size() ? before[i] : 0;
        if (object.refs() != was) {
            changes.push_back(object.describe() + " #" + std::to_string(object.id()) + ": " + std::to_string(was) +
                              " -> " + std::to_string(object.refs()));
        }
    }
    return changes;
}

void Host::report_violation(const HostObject& object, std::string what)
{
    // Each violation names the object with its id, so entries stay distinct when descriptions
    // repeat.
    m_violations.push_back({object.describe() + " #" + std::to_string(object.id()), std::move(what)});
}

}  // namespace zeb::standin
