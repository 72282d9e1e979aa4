// The host's side of a method run: the local-string class and a builtins object that
// answers as a script says. A test states what the user picks and types, what the
// device answers and when the run is aborted; it then reads the log of builtin calls.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "standin/automation.h"
#include "standin/items.h"

namespace zeb::standin {

class LocalString final : public host_object<LocalString, ILocalString> {
public:
    explicit LocalString(Host& host) : host_object(host, "LocalString") {}
    HRESULT STDMETHODCALLTYPE put_Size(LONG size) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Value(BSTR* result) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Value(BSTR value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Char(LONG index, BYTE* result) noexcept override;
    std::string describe() const override;

    LONG size = -1;  // -1: never sized
    // What the local holds; a text longer than the size is kept whole.
    std::u16string value;
};

// The host aborts the run during the nth call of a builtin ("Acknowledge", "Send", ...).
struct Abort {
    std::string builtin;
    int nth = 1;
};

// The answers of one run, used in order. A builtin that needs an answer the script does
// not hold fails with E_UNEXPECTED and is noted in MethodBuiltins::unanswered, so that a
// method that would wait or repeat for ever ends instead. A value read as a 16-bit
// integer that is no such number fails with DISP_E_OVERFLOW, noted there too.
struct Script {
    std::vector<LONG> choices = {};                         // SelectFromList
    std::vector<FLOAT> entries = {};                        // GetDevVarValue, GetLocalVarValue
    std::map<LONG, std::vector<BYTE>> response_codes = {};  // Send, per command
    std::vector<BYTE> more_status = {};                     // GetMoreStatus: the response code of each
    std::vector<Abort> aborts = {};
    bool aborted = false;                            // the run is aborted before the body starts
    std::vector<std::u16string> abort_methods = {};  // the list as the host hands it over
    std::map<std::u16string, DOUBLE> values = {};    // current values of variables
    std::map<std::u16string, SHORT> ids = {};        // VarId; any other name gets 0
    // SendCommand: the values that the reply of a command brings into the host, as the
    // device holds them (a test's device; an answers file gives none).
    std::map<LONG, std::map<std::u16string, DOUBLE>> replies = {};
};

// The builtins by the names that the call log and an answers file's aborts give them.
// clang-format off
inline constexpr auto builtin_names = std::to_array<std::string_view>({
    "get_Aborted", "get_AbortMethods", "SetDeviceStatusAction", "SetResponseCodesAction",
    "SetXmtrDeviceStatusAction", "SetXmtrResponseCodesAction", "Acknowledge", "AddAbortMethod",
    "AssignFloat", "Delay", "DisplayResponseStatus", "GetFloatValue",
    "GetDevVarValue", "GetLocalVarValue", "GetMoreStatus", "AssignInt",
    "GetIntValue", "GetIntVarValue", "ProcessAbort", "PutMessage",
    "RemoveAbortMethod", "GetLong", "SelectFromList", "Send",
    "SendCommand", "SendCommandTrans", "VarId", "GetLocalizedText",
    "putref_Locals"});
// clang-format on

// The run's abort-method list as the host hands it out: a collection of method
// references, walked with the standard enumeration.
class AbortMethodList final : public host_object<AbortMethodList, IDispatch> {
public:
    explicit AbortMethodList(Host& host) : host_object(host, "AbortMethodList") {}
    // Answers the enumerator member only.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO*, UINT*) noexcept override;

    std::vector<ItemRef*> entries;
};

class MethodBuiltins final : public host_object<MethodBuiltins, IMethodBuiltins, IMethodBuiltins2> {
public:
    explicit MethodBuiltins(Host& host) : host_object(host, "MethodBuiltins") {}

    // Starts a new run with these answers.
    void load(Script script);

    HRESULT STDMETHODCALLTYPE get_Aborted(VARIANT_BOOL* result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_AbortMethods(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE SetDeviceStatusAction(BYTE mask, LONG action) noexcept override;
    HRESULT STDMETHODCALLTYPE SetResponseCodesAction(LONG action) noexcept override;
    HRESULT STDMETHODCALLTYPE SetXmtrDeviceStatusAction(BYTE mask, LONG action) noexcept override;
    HRESULT STDMETHODCALLTYPE SetXmtrResponseCodesAction(LONG action) noexcept override;
    HRESULT STDMETHODCALLTYPE Acknowledge(BSTR prompt, VARIANT* ids, LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE AddAbortMethod(BSTR name, VARIANT_BOOL* result) noexcept override;
    HRESULT STDMETHODCALLTYPE AssignFloat(BSTR name, FLOAT value, VARIANT_BOOL* result) noexcept override;
    HRESULT STDMETHODCALLTYPE Delay(LONG seconds, BSTR prompt, VARIANT* ids) noexcept override;
    HRESULT STDMETHODCALLTYPE DisplayResponseStatus(LONG command, SHORT code) noexcept override;
    HRESULT STDMETHODCALLTYPE GetFloatValue(BSTR name, DOUBLE* result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetDevVarValue(BSTR prompt, VARIANT* ids, BSTR name, LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetLocalVarValue(BSTR prompt, VARIANT* ids, VARIANT* local,
                                               LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetMoreStatus(ILocalString** status, ILocalString** more_status,
                                            LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE AssignInt(BSTR name, SHORT value, VARIANT_BOOL* result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetIntValue(BSTR name, SHORT* result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetIntVarValue(BSTR name, SHORT* result) noexcept override;
    HRESULT STDMETHODCALLTYPE ProcessAbort() noexcept override;
    HRESULT STDMETHODCALLTYPE PutMessage(BSTR prompt, VARIANT* ids) noexcept override;
    HRESULT STDMETHODCALLTYPE RemoveAbortMethod(BSTR name, VARIANT_BOOL* result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetLong(LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE SelectFromList(BSTR prompt, VARIANT* ids, BSTR options, LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE Send(LONG command, ILocalString** status, LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE SendCommand(LONG command, LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE SendCommandTrans(LONG command, LONG transaction, LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE VarId(BSTR name, SHORT* result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetLocalizedText(BSTR text, BSTR* result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Locals(IKeyedCollection** locals) noexcept override;

    // --- the run as the host sees it ---
    bool aborted = false;
    std::vector<std::u16string> abort_methods;
    std::map<std::u16string, DOUBLE> values;
    std::vector<std::string> unanswered;  // builtins the script held no answer for
    // Each prompt as the host showed it: the builtin, its text, and the locals it read
    // from the latest MethodLocals at that moment.
    struct Prompt {
        std::string builtin;
        std::u16string text;
        std::string locals;
    };
    std::vector<Prompt> prompts;

private:
    // One builtin: logged, subject to the failure plan, counted for the script's aborts.
    template <class F>
    HRESULT builtin(const char* name, std::vector<std::string> args, F&& body) noexcept;
    template <class T>
    T next_answer(std::vector<T>& answers, const std::string& what);
    void show(const char* builtin, BSTR text);
    // A variable's current value (from the script or assigned by the run); a name without
    // one fails the call and is noted in `unanswered`.
    DOUBLE current_value(const char* builtin, BSTR name);
    SHORT current_int(const char* builtin, BSTR name);

    Script m_script;
    std::map<std::string, int> m_calls;
    KeyedCollection* m_locals = nullptr;  // the latest MethodLocals handed over
};

// The log of a method run as a test compares it: the builtin calls (without their
// interface's name), the local-string operations, each GetBuiltins and each diagnostic.
std::vector<std::string> method_log(const Host& host);

// The locals of a MethodLocals collection as the log shows them: key:&TYPE=value.
std::string locals_text(const KeyedCollection& locals);

}  // namespace zeb::standin
