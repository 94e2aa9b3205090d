// The pacing wait sets the animation's speed: each step of a run spends kPacingAdditions
// additions and comparisons of dynamic numbers. Its cost is compared here with the same count on a
// plain integer, the floor no dynamic number can beat. Target: within 1.15 times the floor.
#include "harness.h"
#include "pacing.h"
#include "plain_wait.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace dorvanel {
namespace {

void BM_PacingWait(benchmark::State& state) {
    for (auto _ : state) {
        DynamicNumber pause = DynamicNumber::fromInt16(1);
        pacingWait(pause);
        benchmark::DoNotOptimize(pause);
    }
    state.SetItemsProcessed(state.iterations() * kPacingAdditions);
}
BENCHMARK(BM_PacingWait)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_PacingWaitPlainInt(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(plainWait());
    state.SetItemsProcessed(state.iterations() * kPacingAdditions);
}
BENCHMARK(BM_PacingWaitPlainInt)->Unit(benchmark::kMicrosecond)->Repetitions(5);

constexpr double kTargetRatio = 1.15;

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    if (!parseBenchmarkFlags(argc, argv, 0, "usage: pacing_bench [benchmark flags]\n"))
        return 2;
    return runBenchmarks({{"BM_PacingWait / BM_PacingWaitPlainInt, medians",
                           medianRatio("BM_PacingWait", "BM_PacingWaitPlainInt"), kTargetRatio}});
}
