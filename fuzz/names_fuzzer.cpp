// Names handed to every Compute operation, the validity operations and the method
// dispatch: the device's own names of every kind, near misses of them, the empty and the
// null string, embedded NULs, very long names and any UTF-16 at all. Several requests
// run in one registered session, each checked on its own:
// - a name that names no item of the operation's kind is no request: S_OK, no host
//   operation, Obj as it was and handed back;
// - a name of the kind builds into Obj (E_POINTER when Obj holds nothing) and answers
//   S_OK, the host's own object handed back, with no diagnostic posted;
// - a method body run by name ends (the host holds no answers, so a prompt fails);
// - no reference is left behind or released twice.
// fuzz/seeds.py writes the seed corpus in the order this target reads its input.
#include <algorithm>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "standin/builtins.h"
#include "standin/commands.h"
#include "standin/context.h"
#include "standin/items.h"
#include "standin/methods.h"
#include "standin/presentation.h"
#include "standin/variables.h"

namespace zeb::fuzzing {

namespace {

// The name a request gives, built from the fuzzer's bytes.
std::u16string pick_name(FuzzedDataProvider& input, const std::vector<Item>& items, bool& null_name)
{
    null_name = false;
    const std::u16string& known = items[input.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)].name;
    switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return known;
        case 1: {  // a near miss: one unit changed, dropped or added, or the name cut short
            std::u16string name = known;
            const std::size_t at = input.ConsumeIntegralInRange<std::size_t>(0, name.size());
            const auto unit = static_cast<char16_t>(input.ConsumeIntegral<std::uint16_t>());
            switch (input.ConsumeIntegralInRange(0, 4)) {
                case 0:
                    name.insert(at, 1, unit);
                    break;
                case 1:
                    name.erase(std::min(at, name.size() - 1), 1);
                    break;
                case 2:
                    name[std::min(at, name.size() - 1)] ^= static_cast<char16_t>(input.ConsumeIntegralInRange(1, 0x20));
                    break;
                case 3:
                    name.resize(at);
                    break;
                default:
                    name.insert(at, 1, u'\0');
                    break;
            }
            return name;
        }
        case 2:  // the name, a NUL, and more: equal up to the NUL only
            return known + u'\0' + std::u16string(input.ConsumeIntegralInRange<std::size_t>(0, 2), u'x');
        case 3:
            return u"";
        case 4:
            null_name = true;
            return u"";
        case 5: {  // very long: the name again and again, or one unit up to a megabyte
            std::u16string name;
            const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(known.size(), 1 << 19);
            if (input.ConsumeBool()) {
                while (name.size() < length) {
                    name += known;
                }
            } else {
                name.assign(length, static_cast<char16_t>(input.ConsumeIntegral<std::uint16_t>()));
            }
            return name;
        }
        default: {  // any UTF-16 units, lone surrogates and NULs included
            const auto bytes = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 64));
            std::u16string name;
            for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
                name += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
            }
            return name;
        }
    }
}

// One request's circumstances: the name, what Obj holds, and how the run is checked.
struct Request {
    Session& session;
    bstr name;
    std::string label;
    bool matched;  // the name names an item of the operation's kind
};

// The object a request hands as Obj: nothing, the named item's own object, or the first
// registered object of the kind (a host reusing an object).
standin::AttrsObject* pick_object(FuzzedDataProvider& input, const Request& request, ItemKind kind)
{
    auto& items = request.session.host.items();
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return nullptr;
        case 1:
            if (auto* named = items.find(request.name.view(), static_cast<LONG>(kind))) {
                return named;
            }
            [[fallthrough]];
        default:
            for (standin::ModelItem* entry : items.entries) {
                if (entry->attrs.kind() == kind) {
                    return &entry->attrs;
                }
            }
            return nullptr;
    }
}

void require_no_operation(const Request& request)
{
    if (!request.session.host.log().empty()) {
        fail(request.label,
             "a name that names nothing made host operations, the first " + request.session.host.log().front().text());
    }
}

void require_code(const Request& request, HRESULT actual, HRESULT expected)
{
    if (actual != expected) {
        fail(request.label, "answered " + hex(actual) + ", expected " + hex(expected));
    }
}

template <class K>
void compute(FuzzedDataProvider& input, Request& request, ComputeOperation<typename K::Interface> operation)
{
    using I = typename K::Interface;
    Session& session = request.session;
    standin::AttrsObject* target = pick_object(input, request, K::kind);
    auto obj = target != nullptr ? com_ptr<I>::copy_from(static_cast<I*>(target->dispatch())) : com_ptr<I>();
    I* const handed = obj.get();
    auto kernel = session.host.kernel().ref<IKernel>();
    auto model = session.host.model().ref<IComponentModel>();
    const std::size_t diagnostics = session.host.diagnostics().size();
    session.host.clear_log();
    const auto before = session.host.snapshot();
    com_ptr<I> result;
    const HRESULT hr = (session.plugin.get()->*operation)(kernel.get(), model.get(), request.name.address(),
                                                          obj.address(), result.put());
    show(request.label, hr);
    if (request.matched && handed == nullptr) {
        require_code(request, hr, E_POINTER);
    } else {
        require_code(request, hr, S_OK);
    }
    if (!request.matched) {
        require_no_operation(request);
    }
    if (obj.get() != handed) {
        fail(request.label, "Obj no longer holds the host's object");
    }
    if (SUCCEEDED(hr) && result.get() != handed) {
        fail(request.label, "the result is not the object Obj holds");
    }
    if (session.host.diagnostics().size() != diagnostics) {
        fail(request.label, "posted " + to_utf8(session.host.diagnostics().back()));
    }
    result = nullptr;
    require_no_leaks(session.host, before, request.label);
}

template <class I>
void validity(FuzzedDataProvider& input, Request& request, ItemKind kind,
              HRESULT (STDMETHODCALLTYPE IDDDataModel::*operation)(IKernel*, IComponentModel*, BSTR*, I**,
                                                                   VARIANT_BOOL*))
{
    Session& session = request.session;
    standin::AttrsObject* target = pick_object(input, request, kind);
    auto obj = target != nullptr ? com_ptr<I>::copy_from(static_cast<I*>(target->dispatch())) : com_ptr<I>();
    auto kernel = session.host.kernel().ref<IKernel>();
    auto model = session.host.model().ref<IComponentModel>();
    session.host.clear_log();
    const auto before = session.host.snapshot();
    VARIANT_BOOL valid = 0x5A5A;
    const HRESULT hr =
        (session.plugin.get()->*operation)(kernel.get(), model.get(), request.name.address(), obj.address(), &valid);
    show(request.label, hr);
    require_code(request, hr, request.matched && !obj ? E_POINTER : S_OK);
    if (SUCCEEDED(hr) && valid != VARIANT_TRUE) {
        fail(request.label, "an item is not valid");
    }
    require_no_operation(request);
    require_no_leaks(session.host, before, request.label);
}

void execute(FuzzedDataProvider& input, Request& request)
{
    Session& session = request.session;
    standin::AttrsObject* target = pick_object(input, request, ItemKind::METHOD);
    auto obj = target != nullptr ? target->model_item->ref<IModelItem>() : com_ptr<IModelItem>();
    VARIANT_BOOL in_abort = input.ConsumeBool() ? VARIANT_TRUE : VARIANT_FALSE;
    auto kernel = session.host.kernel().ref<IKernel>();
    auto model = session.host.model().ref<IComponentModel>();
    session.host.builtins().load({});  // no answers: the first prompt that needs one ends the run
    session.host.clear_log();
    const auto before = session.host.snapshot();
    const HRESULT hr =
        session.plugin->ExecuteMethodBody(kernel.get(), model.get(), request.name.address(), obj.address(), &in_abort);
    show(request.label, hr);
    if (!request.matched) {
        require_code(request, hr, S_OK);
        require_no_operation(request);
    } else if (!session.host.builtins().unanswered.empty()) {
        require_code(request, hr, E_UNEXPECTED);
    } else if (FAILED(hr)) {
        fail(request.label, "the run answered " + hex(hr) + " though every builtin had its answer");
    }
    require_no_leaks(session.host, before, request.label);
}

// The operations a name is handed to, with the kind whose names they answer to.
struct Operation {
    const char* name;
    ItemKind kind;
    void (*run)(FuzzedDataProvider&, Request&);
};

template <class K>
constexpr Operation compute_of(const char* name)
{
    return {name, K::kind, [](FuzzedDataProvider& input, Request& request) { compute<K>(input, request, K::compute); }};
}

// clang-format off
const Operation operations[] = {
#define ZEB_COMPUTE_OF(kind, code, I, attrs_class, compute, list) compute_of<kinds::kind>(#compute),
    ZEB_ITEM_KINDS(ZEB_COMPUTE_OF)
#undef ZEB_COMPUTE_OF
    {"ComputeVarType", ItemKind::VARIABLE,
     [](FuzzedDataProvider& input, Request& request) { compute<kinds::Variable>(input, request, &IDDDataModel::ComputeVarType); }},
    {"ComputeVarValidity", ItemKind::VARIABLE,
     [](FuzzedDataProvider& input, Request& request) { validity(input, request, ItemKind::VARIABLE, &IDDDataModel::ComputeVarValidity); }},
    {"ComputeMethodValidity", ItemKind::METHOD,
     [](FuzzedDataProvider& input, Request& request) { validity(input, request, ItemKind::METHOD, &IDDDataModel::ComputeMethodValidity); }},
    {"ExecuteMethodBody", ItemKind::METHOD, execute},
};
// clang-format on

// The label of a request in a report: the operation and the name, shortened.
std::string label_of(const Operation& operation, std::u16string_view name, bool null_name)
{
    std::u16string visible;  // control characters as \xNN, so that a NUL shows
    for (char16_t unit : name.substr(0, 80)) {
        if (unit < 0x20) {
            const char digits[] = "0123456789ABCDEF";
            visible += u"\\x";
            visible += static_cast<char16_t>(digits[unit >> 4]);
            visible += static_cast<char16_t>(digits[unit & 0xF]);
        } else {
            visible += unit;
        }
    }
    std::string shown = null_name ? "null" : standin::quote_text(visible);
    if (name.size() > 80) {
        shown += "... (" + std::to_string(name.size()) + " units)";
    }
    return std::string(operation.name) + "(" + shown + ")";
}

}  // namespace

}  // namespace zeb::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zeb;
    using namespace zeb::fuzzing;
    FuzzedDataProvider input(data, size);
    static const std::vector<Item> items = registered_items(*registered_session());
    const auto session = registered_session();
    for (int n = 0; n < 8 && input.remaining_bytes() > 0; ++n) {
        const Operation& operation = input.PickValueInArray(operations);
        bool null_name = false;
        const std::u16string name = pick_name(input, items, null_name);
        Request request{*session, null_name ? bstr() : bstr(name), label_of(operation, name, null_name),
                        session->host.items().find(name, static_cast<LONG>(operation.kind)) != nullptr && !null_name};
        operation.run(input, request);
    }
    return 0;
}
