// The stand-in host: the host side that the closed component library provides on a
// real system, written from what the plug-in expects of it, with three test
// facilities: a log of every host operation, failure injection, and reference tracking.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "com/object.h"
#include "host/host.h"

namespace zeb::standin {

class Host;

// One logged host operation. Creations and interface queries count as operations.
struct Call {
    std::string op;                 // "IVarAttrs.put_Label", "CoCreateInstance", "QueryInterface"
    std::vector<std::string> args;  // formatted arguments
    HRESULT result = S_OK;
    std::string text() const;  // op(arg, arg, ...)
};

// The non-COM side of every stand-in object: its host, its class and its references.
class HostObject {
public:
    HostObject(Host& host, std::string class_name);
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    virtual ~HostObject() = default;

    Host& host() const noexcept { return m_host; }
    const std::string& class_name() const noexcept { return m_class; }
    int id() const noexcept { return m_id; }
    long refs() const noexcept { return m_refs; }

    // How the object appears in the log and the dump: its class, and for item
    // references and attribute objects the item they name.
    virtual std::string describe() const { return m_class; }

    // The object behind an interface pointer, if it is one of ours.
    static HostObject* of(IUnknown* p) noexcept;

    // The object's interface with this id, without a logged query or a reference.
    virtual void* interface_for(REFIID iid) noexcept = 0;

protected:
    ULONG add_ref() noexcept;
    ULONG release() noexcept;
    HRESULT query(REFIID iid, void** ppv, void* found) noexcept;

    // Runs one host operation: logs it, checks the caller still holds a reference, and
    // fails it when the failure plan says so; otherwise runs `body`.
    template <class F>
    HRESULT op(std::string_view name, std::vector<std::string> args, F&& body) noexcept;

    // A getter: nulls the out parameter, then runs the operation, which hands out the
    // reference `produce` gives (nothing included).
    template <class T, class F>
    HRESULT get(std::string_view name, T** result, F&& produce) noexcept
    {
        if (result != nullptr) {
            *result = nullptr;
        }
        return op(name, {}, [&] {
            if (result == nullptr) {
                throw_hresult(E_POINTER);
            }
            *result = produce().detach();
        });
    }

private:
    Host& m_host;
    std::string m_class;
    int m_id;
    long m_refs = 0;
};

template <class... Interfaces>
class unknown_base : public Interfaces... {
};

// Stand-in objects are called through their interface tables only.
template <class... Interfaces>
using dispatch_base = without_type_info<unknown_base<Interfaces...>>;

template <class... Interfaces>
using interface_base = std::conditional_t<(std::is_base_of_v<IDispatch, Interfaces> && ...),
                                          dispatch_base<Interfaces...>, unknown_base<Interfaces...>>;

// Objects are owned by their Host and live as long as it does; the COM count only
// tracks the references held outside the host, so that a leak or an extra release
// shows instead of freeing memory.
template <class Self, class... Interfaces>
class host_object : public HostObject, public interface_base<Interfaces...> {
public:
    using HostObject::HostObject;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) noexcept override
    {
        return query(iid, ppv, interface_list<Interfaces...>::find(static_cast<Self*>(this), iid));
    }
    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return add_ref(); }
    ULONG STDMETHODCALLTYPE Release() noexcept override { return release(); }

    void* interface_for(REFIID iid) noexcept override
    {
        return interface_list<Interfaces...>::find(static_cast<Self*>(this), iid);
    }

    // A new outside reference to this object as interface I.
    template <class I>
    com_ptr<I> ref()
    {
        return com_ptr<I>::copy_from(static_cast<I*>(static_cast<Self*>(this)));
    }
};

// A fault of the plug-in's reference handling, seen by the host.
struct Violation {
    std::string object;
    std::string what;
};

// When to fail: the Nth operation from now, or the Nth call of one named operation.
struct FailurePlan {
    int nth = 0;
    std::string op;  // empty: count every operation
    HRESULT code = E_FAIL;
};

class ComponentModel;
class Kernel;
class ItemCollection;
class MethodBuiltins;

class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The plug-in the host builds referenced items through (Kernel resolves by name).
    void attach(com_ptr<IDDDataModel> plugin);
    IDDDataModel* plugin() const noexcept { return m_plugin.get(); }

    // Creates an object of a stand-in class as the host itself would: not logged.
    template <class T, class... Args>
    T& make(Args&&... args)
    {
        auto object = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& result = *object;
        m_objects.push_back(std::move(object));
        return result;
    }

    // --- the host's context objects ---
    Kernel& kernel() const noexcept { return *m_kernel; }
    ComponentModel& model() const noexcept { return *m_model; }
    ItemCollection& items() const noexcept { return *m_items; }
    const std::vector<std::u16string>& diagnostics() const noexcept { return m_diagnostics; }
    // The builtins object that GetBuiltins hands to every method body, abort methods
    // included; a test loads its script (standin/builtins.h).
    MethodBuiltins& builtins();
    void post_diagnostic(std::u16string text) { m_diagnostics.push_back(std::move(text)); }
    // Forgets the diagnostics received after the first `count`.
    void forget_diagnostics_after(std::size_t count) { m_diagnostics.resize(std::min(count, m_diagnostics.size())); }

    // --- call log ---
    const std::vector<Call>& log() const noexcept { return m_log; }
    std::vector<std::string> log_texts() const;
    void clear_log() { m_log.clear(); }
    // With the log off nothing is recorded; operations are still counted and failed as planned.
    void set_logging(bool on) noexcept { m_logging = on; }
    // Every operation since the host was made, those of its own quiet work included.
    long long all_operations() const noexcept { return m_all_operations; }

    // --- failure injection ---
    void fail(FailurePlan plan);
    void fail_operation(int nth, HRESULT code) { fail({nth, {}, code}); }
    void fail_call(std::string op, int nth, HRESULT code) { fail({nth, std::move(op), code}); }
    void clear_failure() { m_plan.reset(); }
    // How many operations have been counted since the last fail() or clear_log().
    int operations() const noexcept { return m_counted; }

    // Runs `work` as the host's own work: not logged, not counted, never failed.
    void quietly(const std::function<void()>& work);
    bool quiet() const noexcept { return m_quiet > 0; }

    // --- reference tracking ---
    // The outside references of every object, in the order made: objects are never removed.
    using Snapshot = std::vector<long>;
    Snapshot snapshot() const;
    // Objects whose outside references changed since `before` (new objects count from 0).
    std::vector<std::string> reference_changes(const Snapshot& before) const;
    const std::vector<Violation>& violations() const noexcept { return m_violations; }
    void report_violation(const HostObject& object, std::string what);
    const std::vector<std::unique_ptr<HostObject>>& objects() const noexcept { return m_objects; }

    // Called by every operation (HostObject::op) before it runs.
    HRESULT begin_operation(const HostObject* object, std::string_view name, std::vector<std::string> args);
    int next_object_id() noexcept { return ++m_last_id; }

private:
    void register_classes();

    std::vector<std::unique_ptr<HostObject>> m_objects;
    std::vector<Call> m_log;
    std::vector<Violation> m_violations;
    std::vector<std::u16string> m_diagnostics;
    std::optional<FailurePlan> m_plan;
    int m_counted = 0;
    int m_named_count = 0;
    int m_quiet = 0;
    int m_last_id = 0;
    bool m_logging = true;
    long long m_all_operations = 0;
    com_ptr<IDDDataModel> m_plugin;
    Kernel* m_kernel = nullptr;
    ComponentModel* m_model = nullptr;
    ItemCollection* m_items = nullptr;
    MethodBuiltins* m_builtins = nullptr;
};

template <class F>
HRESULT HostObject::op(std::string_view name, std::vector<std::string> args, F&& body) noexcept
{
    try {
        const HRESULT planned = m_host.begin_operation(this, name, std::move(args));
        if (FAILED(planned)) {
            return planned;
        }
        body();
        return S_OK;
    } catch (...) {
        return to_hresult();
    }
}

}  // namespace zeb::standin
