// Benchmarks of the plug-in module as a host loads it, against the stand-in host with its
// call log off: a full device build (the eight Init operations, then every item built
// once), the same build cut after the first N items, and the longest method run.
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "server/server.h"
#include "standin/builtins.h"
#include "standin/module_loader.h"
#include "standin/session.h"
#include "tests/method_scripts.h"

namespace {

using namespace zeb;
using standin::Session;

const standin::PluginModule& plugin_module()
{
    static const standin::PluginModule module(ZEB_PLUGIN_MODULE);
    return module;
}

std::unique_ptr<Session> new_session()
{
    auto session = std::make_unique<Session>(plugin_module().create<IDDDataModel>(clsid::DDDataModel));
    session->host.set_logging(false);
    return session;
}

// Registers every item, then has the first `count` items built in registration order,
// each once: an item the host has already had built for another's reference is not
// built again. Gives the number of items built by request.
int build_device(Session& session, std::size_t count)
{
    check(session.init_all());
    int built = 0;
    std::size_t n = 0;
    for (standin::ModelItem* entry : session.host.items().entries) {
        if (n++ == count) {
            break;
        }
        if (!entry->attrs.built) {
            check(session.compute(entry->attrs));
            ++built;
        }
    }
    if (!session.host.diagnostics().empty()) {
        throw std::runtime_error("a clean build posted a diagnostic");
    }
    return built;
}

// The host calls per iteration and the time per host call.
void count_calls(benchmark::State& state, long long calls)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["host_calls"] = static_cast<double>(calls) / iterations;
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Arg: how many items of the catalogue are built after the Init operations.
void BM_DeviceBuild(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    long long calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = new_session();
        const long long before = session->host.all_operations();
        state.ResumeTiming();
        build_device(*session, count);
        state.PauseTiming();
        calls += session->host.all_operations() - before;
        session.reset();
        state.ResumeTiming();
    }
    count_calls(state, calls);
    state.counters["items"] = static_cast<double>(count);
}
BENCHMARK(BM_DeviceBuild)->Arg(315)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeviceBuild)->DenseRange(0, 300, 50)->Unit(benchmark::kMillisecond);

// The method whose main run makes the most host calls, and the calls of one run.
std::pair<const testing::MethodScript*, long long> longest_method()
{
    const testing::MethodScript* longest = nullptr;
    long long most = 0;
    for (const auto& script : testing::method_scripts()) {
        auto session = new_session();
        check(session->init_all());
        session->host.builtins().load(script.main);
        session->execute(script.method);  // the first run has the host build the arrays it reads
        session->host.builtins().load(script.main);
        const long long before = session->host.all_operations();
        check(session->execute(script.method));
        const long long calls = session->host.all_operations() - before;
        if (calls > most) {
            longest = &script;
            most = calls;
        }
    }
    return {longest, most};
}

void BM_LongestMethodRun(benchmark::State& state)
{
    static const auto [script, calls_per_run] = longest_method();
    state.SetLabel(to_utf8(script->method));
    std::unique_ptr<Session> session;
    int runs = 0;
    long long calls = 0;
    for (auto _ : state) {
        // A new session now and then: every run leaves its local strings and lists in the host.
        if (runs++ % 1000 == 0) {
            state.PauseTiming();
            session = new_session();
            check(session->init_all());
            session->host.builtins().load(script->main);
            session->execute(script->method);
            state.ResumeTiming();
        }
        session->host.builtins().load(script->main);
        const long long before = session->host.all_operations();
        check(session->execute(script->method));
        calls += session->host.all_operations() - before;
    }
    if (calls != calls_per_run * state.iterations()) {
        state.SkipWithError("the runs differ");
    }
    count_calls(state, calls);
}
BENCHMARK(BM_LongestMethodRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
