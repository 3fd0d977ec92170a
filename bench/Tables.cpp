#include <benchmark/benchmark.h>

#include <chrono>

#include "core/base/Settings.h"
#include "data/TableSet.h"
#include "data/TableSource.h"
#include "engine/base/Log.h"

namespace tarnvale {
namespace {

/// The sample package, step by step as the loading bar runs it. Each step gets a frame of its own, so the slowest one
/// is what the player sees.
void LoadingSteps(benchmark::State& state) {
    Log::SetPrintThreshold(LogType::Exception);
    const TableSource source = TableSource::Folder(DefaultAssetFolder() / "package");
    double slowest = 0;
    uint32_t slowestStep = 0;
    for (auto _ : state) {
        TableSet tables;
        for (uint32_t step = 0; step < TableSet::kLoadingSteps; ++step) {
            const auto start = std::chrono::steady_clock::now();
            tables.LoadStep(step, source);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms > slowest) slowest = ms, slowestStep = step;
        }
    }
    state.counters["slowest_step_ms"] = slowest;
    state.counters["slowest_step"] = slowestStep;
}
BENCHMARK(LoadingSteps)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnvale
