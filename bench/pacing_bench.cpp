// The pacing wait sets the animation's speed: each step of a run spends 279,999 additions and
// comparisons of dynamic numbers. Its cost is compared here with the same count on a plain
// integer, the floor no dynamic number can beat. Target: within 2.5 times the floor.
#include "pacing.h"
#include "target_reporter.h"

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
    state.SetItemsProcessed(state.iterations() * 279999);
}
BENCHMARK(BM_PacingWait)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The same loop on an int32_t kept in a register, hidden from the optimiser at every step as the
// wait hides its dynamic number, so that neither can be folded into its result.
void BM_PacingWaitPlainInt(benchmark::State& state) {
    for (auto _ : state) {
        std::int32_t pause = 1;
        do {
            ++pause;
            __asm__ __volatile__("" : "+r"(pause));
        } while (pause < 280000);
        benchmark::DoNotOptimize(pause);
    }
    state.SetItemsProcessed(state.iterations() * 279999);
}
BENCHMARK(BM_PacingWaitPlainInt)->Unit(benchmark::kMicrosecond)->Repetitions(5);

constexpr double kTargetRatio = 2.5;

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    if (!parseBenchmarkFlags(argc, argv, 0, "usage: pacing_bench [benchmark flags]\n"))
        return 2;
    return runBenchmarks({{"BM_PacingWait / BM_PacingWaitPlainInt, medians",
                           [](const TargetReporter& reporter) {
                               return reporter.medianTime("BM_PacingWait") /
                                      reporter.medianTime("BM_PacingWaitPlainInt");
                           },
                           kTargetRatio}});
}
