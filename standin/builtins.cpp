/*
 * Plays the host's method builtins for tests from a Script that load installs. Answers to prompts,
 * menu choices and response codes are taken from the front of their queues in the script. Named
 * values live in a map that assignments and replies to commands update and that reads consult.
 * Each builtin call runs through builtin, which counts calls per name so that the script's abort
 * rules can set aborted after the nth call. Prompts are recorded with a picture of the locals, and
 * whatever the script could not answer is noted in unanswered. locals_text and method_log turn
 * this state and the host's call log into text for checks.
 */
#include "standin/builtins.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zeb::standin {

namespace {

std::u16string text_of(BSTR text) { return std::u16string(bstr_view(text)); }

// A local's text as the log shows it: quoted, with control characters (a response code
// in a status local) written as \xNN.
std::string local_text(std::u16string_view text)
{
    // Control characters show in uppercase hex, so a response code of 5 appears as \x05. Quotes
    // and backslashes get a backslash in front, so the text stays readable between its quotes.
    std::string out = "\"";
    for (char16_t c : text) {
        if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
            out += escaped;
        } else if (c == u'"' || c == u'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += to_utf8(std::u16string_view(&c, 1));
        }
    }
    return out + "\"";
}

// Nine significant digits are enough to tell any two floats apart; 0.1f prints as 0.100000001.
std::string real(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Reads only the first dimension's element count and treats the data as LONGs. It is called only
// on arrays that is_id_array accepted.
std::string elements_of(const SAFEARRAY* array)
{
    std::string out = "[";
    for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i) {
        out += (i == 0 ? "" : ", ") + std::to_string(static_cast<const LONG*>(array->pvData)[i]);
    }
    return out + "]";
}

// Only a by-reference I4 array whose reference and array pointers are both set counts as an id
// array.
bool is_id_array(const VARIANT* v)
{
    return v != nullptr && v->vt == (VT_BYREF | VT_ARRAY | VT_I4) && v->pparray != nullptr && *v->pparray != nullptr;
}

// An id array by reference shows its elements; no ids shows as the 16-bit 0 it is.
std::string ids_arg(const VARIANT* ids)
{
    // Ids 3 and 7 show as &ARRAY|I4[3, 7]; anything else falls back to the variant's own text.
    return is_id_array(ids) ? "&ARRAY|I4" + elements_of(*ids->pparray) : variant_arg(ids);
}

// One local as the host reads it through the collection: by reference, or not.
std::string local_arg(const VARIANT& item)
{
    // A by-reference dispatch that is a LocalString shows its quoted text, and any other object
    // shows as "object". An I4 holding 5 shows as &I4=5, and a value not passed by reference shows
    // as = followed by its variant text.
    switch (item.vt) {
        case VT_BYREF | VT_DISPATCH: {
            const auto* local = item.ppdispVal != nullptr ? object_of<LocalString>(*item.ppdispVal) : nullptr;
            return "&DISPATCH=" + (local != nullptr ? local_text(local->value) : std::string("object"));
        }
        case VT_BYREF | VT_I4:
            return "&I4=" + std::to_string(*item.plVal);
        case VT_BYREF | VT_R4:
            return "&R4=" + real(*item.pfltVal);
        case VT_BYREF | VT_UI1:
            return "&UI1=" + std::to_string(*item.pbVal);
        default:
            if (is_id_array(&item)) {
                return "&ARRAY|I4=" + elements_of(*item.pparray);
            }
            return "=" + variant_arg(&item);
    }
}

// The text in the language the host shows: the stand-in shows the default, English part.
std::u16string english_part(std::u16string_view text)
{
    // The English part ends at the first '|' that has another '|' three characters later.
    // "ab|xy|cd" gives "ab", while "a|b" has no such pair and comes back whole.
    for (std::size_t at = text.find(u'|'); at != std::u16string_view::npos; at = text.find(u'|', at + 1)) {
        if (at + 3 < text.size() && text[at + 3] == u'|') {
            return std::u16string(text.substr(0, at));
        }
    }
    return std::u16string(text);
}

LocalString& status_local(ILocalString** status)
{
    // A missing pointer, or an object that object_of does not give back as a LocalString, fails
    // with E_POINTER.
    auto* local = status != nullptr ? object_of<LocalString>(*status) : nullptr;
    if (local == nullptr) {
        throw_hresult(E_POINTER);
    }
    return *local;
}

// The host puts the response code into character 0 of the status local.
void put_response_code(ILocalString** status, BYTE code)
{
    LocalString& local = status_local(status);
    // An empty local is first filled with as many NULs as its declared size, and at least one, so
    // character 0 exists. A size of 0 gives one character and a size of 4 gives four.
    if (local.value.empty()) {
        local.value.assign(static_cast<std::size_t>(std::max<LONG>(local.size, 1)), u'\0');
    }
    local.value[0] = code;
}

template <class T>
void give(T* out, T value)
{
    // Every builtin that returns a value through give fails with E_POINTER when the caller passed
    // no place for it.
    if (out == nullptr) {
        throw_hresult(E_POINTER);
    }
    *out = value;
}

}  // namespace

// --- LocalString ---

HRESULT STDMETHODCALLTYPE LocalString::put_Size(LONG new_size) noexcept
{
    // Only the declared size is recorded; the text is not resized here, and put_response_code uses
    // the size later.
    return op("ILocalString.put_Size", {number_arg(new_size)}, [&] { size = new_size; });
}

HRESULT STDMETHODCALLTYPE LocalString::get_Value(BSTR* result) noexcept
{
    // Clearing the result first means a failed copy leaves the caller no stale string.
    if (result != nullptr) {
        *result = nullptr;
    }
    return op("ILocalString.get_Value", {}, [&] { check(copy_text_to(value, result)); });
}

HRESULT STDMETHODCALLTYPE LocalString::put_Value(BSTR text) noexcept
{
    return op("ILocalString.put_Value", {text_arg(text)}, [&] { value = text_of(text); });
}

HRESULT STDMETHODCALLTYPE LocalString::get_Char(LONG index, BYTE* result) noexcept
{
    return op("ILocalString.get_Char", {number_arg(index)}, [&] {
        // Negative positions are rejected, and positions past the end read as 0. A character is
        // cut to its low 8 bits, so u'\x1234' reads as 0x34.
        if (index < 0) {
            throw_hresult(E_INVALIDARG);
        }
        const auto at = static_cast<std::size_t>(index);
        give(result, static_cast<BYTE>(at < value.size() ? value[at] : 0));
    });
}

std::string LocalString::describe() const { return "LocalString[" + std::to_string(size) + "]"; }

// --- the abort-method list ---

HRESULT STDMETHODCALLTYPE AbortMethodList::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                                                  EXCEPINFO*, UINT*) noexcept
{
    // Only enumeration is supported. Any other member fails before the call is logged.
    if (member != DISPID_NEWENUM) {
        return DISP_E_MEMBERNOTFOUND;
    }
    if (result != nullptr) {
        VariantInit(result);
    }
    return op("IDispatch.Invoke", {"DISPID_NEWENUM", number_arg(flags)}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        std::vector<variant> items;
        for (ItemRef* entry : entries) {
            items.push_back(variant::object(entry->ref<IDispatch>()));
        }
        result->vt = VT_UNKNOWN;
        // The new enumerator is returned as VT_UNKNOWN, and its reference goes to the caller
        // through detach.
        result->punkVal = host().make<Enumerator>(std::move(items)).ref<IUnknown>().detach();
    });
}

// --- the builtins ---

void MethodBuiltins::load(Script script)
{
    // The script's starting values are copied out because builtins change these copies, while the
    // answer queues are taken straight from m_script. Call counts, prompts, unanswered reads and
    // the locals link are reset, so abort rules count afresh for each loaded script.
    m_script = std::move(script);
    aborted = m_script.aborted;
    abort_methods = m_script.abort_methods;
    values = m_script.values;
    unanswered.clear();
    prompts.clear();
    m_calls.clear();
    m_locals = nullptr;
}

template <class F>
HRESULT MethodBuiltins::builtin(const char* name, std::vector<std::string> args, F&& body) noexcept
{
    return op(std::string("IMethodBuiltins.") + name, std::move(args), [&] {
        // Calls are counted per name from 1, before the body runs. A body that throws still
        // counts, but then its abort rules are not checked.
        const int nth = ++m_calls[name];
        body();
        // Abort rules are checked after the body. With a rule for the second Send, that Send still
        // runs and then sets aborted.
        for (const Abort& abort : m_script.aborts) {
            if (abort.builtin == name && abort.nth == nth) {
                aborted = true;
            }
        }
    });
}

template <class T>
T MethodBuiltins::next_answer(std::vector<T>& answers, const std::string& what)
{
    // An exhausted queue records what asked for an answer and fails the builtin with E_UNEXPECTED.
    // Otherwise answers are taken first in, first out.
    if (answers.empty()) {
        unanswered.push_back(what);
        throw_hresult(E_UNEXPECTED);
    }
    T answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

DOUBLE MethodBuiltins::current_value(const char* builtin, BSTR name)
{
    const auto it = values.find(text_of(name));
    // A name with no value is noted as the builtin and the name's text, then fails with
    // E_UNEXPECTED.
    if (it == values.end()) {
        unanswered.push_back(std::string(builtin) + "(" + text_arg(name) + ")");
        throw_hresult(E_UNEXPECTED);
    }
    return it->second;
}

// A value read as a 16-bit integer: one that is no such number fails the call rather than
// reach the method wrapped or cut.
SHORT MethodBuiltins::current_int(const char* builtin, BSTR name)
{
    // 2.5 and 40000 are rejected, while -32768 and 12 pass.
    const DOUBLE value = current_value(builtin, name);
    if (value != std::trunc(value) || value < std::numeric_limits<SHORT>::min() ||
        value > std::numeric_limits<SHORT>::max()) {
        unanswered.push_back(std::string(builtin) + "(" + text_arg(name) + "): " + real(value) +
                             " is no 16-bit whole number");
        throw_hresult(DISP_E_OVERFLOW);
    }
    return static_cast<SHORT>(value);
}

// The host reads the latest locals while it prompts, as a real host fills placeholders.
void MethodBuiltins::show(const char* builtin, BSTR text)
{
    // The locals are turned into text at prompt time, so each prompt keeps the values it was shown
    // with. Before putref_Locals the text is empty.
    prompts.push_back({builtin, text_of(text), m_locals != nullptr ? locals_text(*m_locals) : std::string()});
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::get_Aborted(VARIANT_BOOL* result) noexcept
{
    // An abort rule on get_Aborted fires after the value has been read, so this call returns false
    // and the next one returns true.
    return builtin("get_Aborted", {}, [&] { give(result, aborted ? VARIANT_TRUE : VARIANT_FALSE); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::get_AbortMethods(IDispatch** result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    return builtin("get_AbortMethods", {}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        // A new list is built on each call from the current names, with one ItemRef of the METHOD
        // kind for each name.
        auto& list = host().make<AbortMethodList>();
        for (const auto& name : abort_methods) {
            auto& ref = host().make<ItemRef>();
            ref.name = name;
            ref.kind = static_cast<LONG>(ItemKind::METHOD);
            list.entries.push_back(&ref);
        }
        *result = list.ref<IDispatch>().detach();
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::SetDeviceStatusAction(BYTE mask, LONG action) noexcept
{
    // Has no effect beyond being logged and counted, so abort rules can still match it.
    return builtin("SetDeviceStatusAction", {number_arg(mask), number_arg(action)}, [] {});
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::SetResponseCodesAction(LONG action) noexcept
{
    return builtin("SetResponseCodesAction", {number_arg(action)}, [] {});
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::SetXmtrDeviceStatusAction(BYTE mask, LONG action) noexcept
{
    return builtin("SetXmtrDeviceStatusAction", {number_arg(mask), number_arg(action)}, [] {});
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::SetXmtrResponseCodesAction(LONG action) noexcept
{
    return builtin("SetXmtrResponseCodesAction", {number_arg(action)}, [] {});
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::Acknowledge(BSTR prompt, VARIANT* ids, LONG* result) noexcept
{
    return builtin("Acknowledge", {text_arg(prompt), ids_arg(ids)}, [&] {
        show("Acknowledge", prompt);
        // Every acknowledgement reports 0.
        give(result, LONG{0});
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::AddAbortMethod(BSTR name, VARIANT_BOOL* result) noexcept
{
    return builtin("AddAbortMethod", {text_arg(name)}, [&] {
        // Names are appended even when already present.
        abort_methods.push_back(text_of(name));
        give(result, VARIANT_TRUE);
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::AssignFloat(BSTR name, FLOAT value, VARIANT_BOOL* result) noexcept
{
    return builtin("AssignFloat", {text_arg(name), real(value)}, [&] {
        // The float is widened to double and replaces any earlier value under the name.
        values[text_of(name)] = value;
        give(result, VARIANT_TRUE);
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::Delay(LONG seconds, BSTR prompt, VARIANT* ids) noexcept
{
    // Logged, never waited for.
    return builtin("Delay", {number_arg(seconds), text_arg(prompt), ids_arg(ids)}, [&] { show("Delay", prompt); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::DisplayResponseStatus(LONG command, SHORT code) noexcept
{
    // Nothing is shown or stored; the call is only logged and counted.
    return builtin("DisplayResponseStatus", {number_arg(command), number_arg(code)}, [] {});
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::GetFloatValue(BSTR name, DOUBLE* result) noexcept
{
    return builtin("GetFloatValue", {text_arg(name)}, [&] { give(result, current_value("GetFloatValue", name)); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::GetDevVarValue(BSTR prompt, VARIANT* ids, BSTR name, LONG* result) noexcept
{
    return builtin("GetDevVarValue", {text_arg(prompt), ids_arg(ids), text_arg(name)}, [&] {
        show("GetDevVarValue", prompt);
        // The prompt is recorded before the answer is taken, so it appears even when the queue is
        // empty. The answer is stored under the name, and a later GetFloatValue returns it.
        values[text_of(name)] = next_answer(m_script.entries, "GetDevVarValue");
        give(result, LONG{0});
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::GetLocalVarValue(BSTR prompt, VARIANT* ids, VARIANT* local,
                                                           LONG* result) noexcept
{
    return builtin("GetLocalVarValue", {text_arg(prompt), ids_arg(ids), variant_arg(local)}, [&] {
        // The local must be a float passed by reference, because the answer is written through
        // that pointer.
        if (local == nullptr || local->vt != (VT_BYREF | VT_R4) || local->pfltVal == nullptr) {
            throw_hresult(DISP_E_TYPEMISMATCH);
        }
        show("GetLocalVarValue", prompt);
        *local->pfltVal = next_answer(m_script.entries, "GetLocalVarValue");
        give(result, LONG{0});
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::GetMoreStatus(ILocalString** status, ILocalString** more_status,
                                                        LONG* result) noexcept
{
    return builtin("GetMoreStatus", {object_arg(status), object_arg(more_status)}, [&] {
        // The second local only has to be a valid LocalString. The response code from the
        // more_status queue goes into character 0 of the first.
        status_local(more_status);
        put_response_code(status, next_answer(m_script.more_status, "GetMoreStatus"));
        give(result, LONG{0});
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::AssignInt(BSTR name, SHORT value, VARIANT_BOOL* result) noexcept
{
    return builtin("AssignInt", {text_arg(name), number_arg(value)}, [&] {
        // Integers are stored as doubles in the same map that GetIntValue reads back through
        // current_int.
        values[text_of(name)] = value;
        give(result, VARIANT_TRUE);
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::GetIntValue(BSTR name, SHORT* result) noexcept
{
    return builtin("GetIntValue", {text_arg(name)}, [&] { give(result, current_int("GetIntValue", name)); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::GetIntVarValue(BSTR name, SHORT* result) noexcept
{
    return builtin("GetIntVarValue", {text_arg(name)}, [&] { give(result, current_int("GetIntVarValue", name)); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::ProcessAbort() noexcept
{
    return builtin("ProcessAbort", {}, [&] { aborted = true; });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::PutMessage(BSTR prompt, VARIANT* ids) noexcept
{
    return builtin("PutMessage", {text_arg(prompt), ids_arg(ids)}, [&] { show("PutMessage", prompt); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::RemoveAbortMethod(BSTR name, VARIANT_BOOL* result) noexcept
{
    return builtin("RemoveAbortMethod", {text_arg(name)}, [&] {
        // Only the first matching name is removed. A name that is absent still reports success.
        const auto it = std::find(abort_methods.begin(), abort_methods.end(), text_of(name));
        if (it != abort_methods.end()) {
            abort_methods.erase(it);
        }
        give(result, VARIANT_TRUE);
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::GetLong(LONG* result) noexcept
{
    return builtin("GetLong", {}, [&] { give(result, LONG{0}); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::SelectFromList(BSTR prompt, VARIANT* ids, BSTR options, LONG* result) noexcept
{
    return builtin("SelectFromList", {text_arg(prompt), ids_arg(ids), text_arg(options)}, [&] {
        show("SelectFromList", prompt);
        // The options text is only logged, and the choice is the next one from the script's queue.
        give(result, next_answer(m_script.choices, "SelectFromList"));
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::Send(LONG command, ILocalString** status, LONG* result) noexcept
{
    return builtin("Send", {number_arg(command), object_arg(status)}, [&] {
        // The status local is checked before the queue is touched, so a bad local does not use up
        // a response code. The label Send(n) in unanswered names the command whose queue ran out.
        status_local(status);
        put_response_code(status, next_answer(m_script.response_codes[command], "Send(" + number_arg(command) + ")"));
        give(result, LONG{0});
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::SendCommand(LONG command, LONG* result) noexcept
{
    return builtin("SendCommand", {number_arg(command)}, [&] {
        // A command's replies are read without being consumed, so each send of that command sets
        // the same values again.
        for (const auto& [name, value] : m_script.replies[command]) {
            values[name] = value;
        }
        give(result, LONG{0});
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::SendCommandTrans(LONG command, LONG transaction, LONG* result) noexcept
{
    return builtin("SendCommandTrans", {number_arg(command), number_arg(transaction)}, [&] { give(result, LONG{0}); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::VarId(BSTR name, SHORT* result) noexcept
{
    return builtin("VarId", {text_arg(name)}, [&] {
        // Ids only mark which variables a prompt shows: a name the script gives none gets 0.
        const auto it = m_script.ids.find(text_of(name));
        give(result, it != m_script.ids.end() ? it->second : SHORT{0});
    });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::GetLocalizedText(BSTR text, BSTR* result) noexcept
{
    // The result is cleared before the call, as in get_Value. A text without a '|' pair comes back
    // whole.
    if (result != nullptr) {
        *result = nullptr;
    }
    return builtin("GetLocalizedText", {text_arg(text)},
                   [&] { check(copy_text_to(english_part(bstr_view(text)), result)); });
}

HRESULT STDMETHODCALLTYPE MethodBuiltins::putref_Locals(IKeyedCollection** locals) noexcept
{
    // The log shows the collection's contents when it is a KeyedCollection. A missing or unknown
    // object sets m_locals to null, and later prompts then show no locals.
    KeyedCollection* collection = locals != nullptr ? object_of<KeyedCollection>(*locals) : nullptr;
    return builtin("putref_Locals", {collection != nullptr ? locals_text(*collection) : object_arg(locals)},
                   [&] { m_locals = collection; });
}

// --- views for tests and the demo host ---

std::string locals_text(const KeyedCollection& locals)
{
    std::string out = "[";
    for (std::size_t i = 0; i < locals.entries.size(); ++i) {
        // A local under key x holding I4 5 shows as [x:&I4=5].
        out += (i == 0 ? "" : ", ") + to_utf8(locals.entries[i].key) + ":" + local_arg(*locals.entries[i].item.get());
    }
    return out + "]";
}

std::vector<std::string> method_log(const Host& host)
{
    const std::string builtins = "IMethodBuiltins.";
    std::vector<std::string> log;
    for (const Call& call : host.log()) {
        // Each builtin's entry loses as many leading characters as the prefix has. LocalString
        // calls, diagnostics reports and GetBuiltins requests are kept, and every other call is
        // left out.
        if (call.op.starts_with(builtins)) {
            log.push_back(call.text().substr(builtins.size()));
        } else if (call.op.starts_with("ILocalString.") || call.op == "IDiagnostics.Report") {
            log.push_back(call.text());
        } else if (call.op == "IComponentModel.GetBuiltins") {
            log.push_back(call.text().substr(std::string("IComponentModel.").size()));
        }
    }
    return log;
}

}  // namespace zeb::standin
