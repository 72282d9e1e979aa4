// What both fuzz targets share: a host session over the plug-in with every item
// registered, the checks that stop a run with a report, and typed values at the edges
// of their ranges.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "standin/session.h"

namespace zeb::fuzzing {

using standin::Host;
using standin::Session;

// A session over a new plug-in object whose eight Init operations have run.
std::unique_ptr<Session> registered_session();

// One registered item: its name and kind.
struct Item {
    std::u16string name;
    ItemKind kind;
};
// Every item the host holds, in registration order.
std::vector<Item> registered_items(const Session& session);

// Stops the run, naming the request and what went wrong; libFuzzer keeps the input.
[[noreturn]] void fail(std::string_view request, const std::string& what);
// The plug-in holds no reference it took since `before` and made no reference fault.
void require_no_leaks(const Host& host, const Host::Snapshot& before, std::string_view request);

// A float or double as a host or user may hand it over: now and then one of the edges
// (zeros, the extremes, the smallest, not-a-number, the infinities), else any bit pattern.
float edgy_float(FuzzedDataProvider& input);
double edgy_double(FuzzedDataProvider& input);

std::string hex(HRESULT hr);

// With ZEB_FUZZ_SHOW set, a target prints what an input does: each request and its code.
bool showing();
void show(std::string_view request, HRESULT hr);

}  // namespace zeb::fuzzing
