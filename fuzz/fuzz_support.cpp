/*
 * Builds new host sessions with every Init operation run and lists the items that they registered.
 * It also supplies the failure reporting, the leak checks and the edge-value generators that the
 * fuzz targets share. fail prints to stderr and aborts, and registered_session and
 * require_no_leaks report through it. show prints only when ZEB_FUZZ_SHOW was set when first read.
 */
#include "fuzz/fuzz_support.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "standin/commands.h"
#include "standin/context.h"
#include "standin/items.h"
#include "standin/methods.h"
#include "standin/presentation.h"
#include "standin/variables.h"

namespace zeb {
// This is the factory whose object each new Session wraps.
com_ptr<IDDDataModel> make_data_model();
}

namespace zeb::fuzzing {

std::unique_ptr<Session> registered_session()
{
    auto session = std::make_unique<Session>(make_data_model());
    HRESULT hr = S_OK;
    session->host.quietly([&] { hr = session->init_all(); });
    // Any code other than exactly S_OK, including other success codes, aborts the run.
    if (hr != S_OK) {
        fail("registration", "the Init operations answered " + hex(hr));
    }
    return session;
}

std::vector<Item> registered_items(const Session& session)
{
    std::vector<Item> items;
    for (const standin::ModelItem* entry : session.host.items().entries) {
        // Name and kind are copied out, so the list outlives a session that is only a temporary.
        items.push_back({entry->attrs.name(), entry->attrs.kind()});
    }
    return items;
}

void fail(std::string_view request, const std::string& what)
{
    std::fprintf(stderr, "\n*** %.*s: %s\n", static_cast<int>(request.size()), request.data(), what.c_str());
    // Aborting, rather than returning, makes libFuzzer treat the input as a crash and keep it.
    std::abort();
}

void require_no_leaks(const Host& host, const Host::Snapshot& before, std::string_view request)
{
    // Because fail aborts, only the first change or violation is ever reported.
    for (const std::string& change : host.reference_changes(before)) {
        fail(request, "reference left behind: " + change);
    }
    for (const standin::Violation& violation : host.violations()) {
        fail(request, "reference fault on " + violation.object + ": " + violation.what);
    }
}

namespace {

template <class T, class Bits>
T edgy(FuzzedDataProvider& input)
{
    using limits = std::numeric_limits<T>;
    // clang-format off
    const T edges[] = {
        T(0), -T(0), T(1), T(-1), T(4), T(20),
        limits::max(), limits::lowest(), limits::min(), limits::denorm_min(), -limits::min(),
        limits::quiet_NaN(), -limits::quiet_NaN(), limits::infinity(), -limits::infinity(),
        T(32767), T(32768), T(-32769), T(2147483648.0), T(-2147483649.0),
    };
    // clang-format on
    if (input.ConsumeBool()) {
        // Half the time one of the 20 listed values; 32768, -32769 and the two 2^31 neighbours lie
        // just outside the 16-bit and 32-bit integer ranges.
        return input.PickValueInArray(edges);
    }
    // Otherwise any bit pattern of the same width, so any NaN payload, subnormal or exponent can
    // appear; Bits must match the size of T for bit_cast.
    return std::bit_cast<T>(input.ConsumeIntegral<Bits>());
}

}  // namespace

float edgy_float(FuzzedDataProvider& input) { return edgy<float, std::uint32_t>(input); }
double edgy_double(FuzzedDataProvider& input) { return edgy<double, std::uint64_t>(input); }

std::string hex(HRESULT hr) { return standin::hresult_text(hr); }

bool showing()
{
    // This is read once per process, so changing the variable during a run has no effect.
    static const bool set = std::getenv("ZEB_FUZZ_SHOW") != nullptr;
    return set;
}

void show(std::string_view request, HRESULT hr)
{
    if (showing()) {
        std::fprintf(stderr, "%.*s -> %s\n", static_cast<int>(request.size()), request.data(), hex(hr).c_str());
    }
}

}  // namespace zeb::fuzzing
