// Every method body driven by the host's answers, all of them from the fuzzer: the
// user's choices and entries, the variables' values and ids (not-a-number, the
// infinities and the extremes among them), the response codes 0 to 255 of each command
// and of the more-status read, aborts during any builtin call, a run aborted before it
// starts, the abort-method list, and InAbort both ways. A run must end (the stand-in
// fails a builtin whose answer the script does not hold), leave no reference behind and
// release none twice, hand the host only names of the device's items, and answer S_OK,
// the code of the builtin that had no answer, or an overflow or a division by zero of
// the method's own arithmetic on what it was given.
// fuzz/seeds.py writes the seed corpus in the order this target reads its input.
#include <cstdint>
#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "standin/builtins.h"
#include "standin/commands.h"
#include "standin/context.h"
#include "standin/items.h"
#include "standin/methods.h"
#include "standin/presentation.h"
#include "standin/variables.h"
#include "tests/support.h"

namespace zeb::fuzzing {

namespace {

// The builtins a script can abort the run during, as the stand-in names them.
// clang-format off
constexpr const char* builtins[] = {
    "Acknowledge", "AddAbortMethod", "AssignFloat", "AssignInt", "Delay", "DisplayResponseStatus",
    "GetDevVarValue", "GetFloatValue", "GetIntValue", "GetIntVarValue", "GetLocalVarValue", "GetLocalizedText",
    "GetLong", "GetMoreStatus", "ProcessAbort", "PutMessage", "RemoveAbortMethod", "SelectFromList", "Send",
    "SendCommand", "SendCommandTrans", "SetDeviceStatusAction", "SetResponseCodesAction",
    "SetXmtrDeviceStatusAction", "SetXmtrResponseCodesAction", "VarId", "get_Aborted", "get_AbortMethods",
    "putref_Locals",
};
// clang-format on

// Up to `most` values, each made by `make`.
template <class T, class Make>
std::vector<T> some(FuzzedDataProvider& input, std::size_t most, Make&& make)
{
    std::vector<T> values(input.ConsumeIntegralInRange<std::size_t>(0, most));
    for (T& value : values) {
        value = make();
    }
    return values;
}

// A choice from a list: mostly one of the first entries, sometimes any number at all.
LONG choice(FuzzedDataProvider& input)
{
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<LONG>(-1, 8) : input.ConsumeIntegral<LONG>();
}

const std::u16string& name_of_kind(FuzzedDataProvider& input, const std::vector<Item>& items, ItemKind kind)
{
    std::vector<const Item*> of_kind;
    for (const Item& item : items) {
        if (item.kind == kind) {
            of_kind.push_back(&item);
        }
    }
    return of_kind[input.ConsumeIntegralInRange<std::size_t>(0, of_kind.size() - 1)]->name;
}

standin::Script script_of(FuzzedDataProvider& input, const std::vector<Item>& items)
{
    standin::Script script;
    script.aborted = input.ConsumeIntegralInRange(0, 7) == 0;
    script.choices = some<LONG>(input, 12, [&] { return choice(input); });
    script.entries = some<FLOAT>(input, 12, [&] { return edgy_float(input); });
    for (std::size_t n = input.ConsumeIntegralInRange<std::size_t>(0, 4); n > 0; --n) {
        auto& codes = script.response_codes[input.ConsumeIntegral<std::uint8_t>()];
        for (BYTE code : some<BYTE>(input, 8, [&] { return input.ConsumeIntegral<BYTE>(); })) {
            codes.push_back(code);
        }
    }
    script.more_status = some<BYTE>(input, 4, [&] { return input.ConsumeIntegral<BYTE>(); });
    script.aborts = some<standin::Abort>(input, 2, [&] {
        return standin::Abort{input.PickValueInArray(builtins), input.ConsumeIntegralInRange(1, 8)};
    });
    script.abort_methods = some<std::u16string>(input, 3, [&] { return name_of_kind(input, items, ItemKind::METHOD); });
    for (std::size_t n = input.ConsumeIntegralInRange<std::size_t>(0, 6); n > 0; --n) {
        const std::u16string& name = name_of_kind(input, items, ItemKind::VARIABLE);
        script.values[name] = edgy_double(input);
    }
    for (std::size_t n = input.ConsumeIntegralInRange<std::size_t>(0, 2); n > 0; --n) {
        const std::u16string& name = name_of_kind(input, items, ItemKind::VARIABLE);
        script.ids[name] = input.ConsumeIntegral<SHORT>();
    }
    return script;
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
    const std::u16string method = name_of_kind(input, items, ItemKind::METHOD);
    const bool in_abort = input.ConsumeBool();
    if (input.ConsumeBool()) {
        zeb::testing::hold_device_variable_0(*session);  // the arrays as the device description has them
    }
    session->host.builtins().load(script_of(input, items));
    const std::string request = "ExecuteMethodBody(" + to_utf8(method) + (in_abort ? ", InAbort)" : ")");

    session->host.clear_log();
    const auto before = session->host.snapshot();
    const HRESULT hr = session->execute(method, in_abort);
    if (showing()) {
        for (const std::string& line : standin::method_log(session->host)) {
            std::fprintf(stderr, "  %s\n", line.c_str());
        }
    }
    show(request, hr);
    require_no_leaks(session->host, before, request);
    const auto& unanswered = session->host.builtins().unanswered;
    if (!unanswered.empty()) {
        // A script value read as an integer that no 16-bit integer holds fails with the
        // overflow; a builtin without an answer fails with E_UNEXPECTED.
        const bool no_integer = unanswered.front().find("is no 16-bit whole number") != std::string::npos;
        if (hr != (no_integer ? DISP_E_OVERFLOW : E_UNEXPECTED)) {
            fail(request, unanswered.front() + " had no answer, yet the run answered " + hex(hr));
        }
    }
    if (unanswered.empty() && hr != S_OK && hr != DISP_E_OVERFLOW && hr != DISP_E_DIVBYZERO) {
        fail(request, "answered " + hex(hr));
    }
    for (const std::string& name : zeb::testing::names_not_in_catalogue(session->host.log())) {
        fail(request, "handed the host " + name + ", no item of the device");
    }
    return 0;
}
