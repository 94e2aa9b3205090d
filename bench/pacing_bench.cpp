// The pacing wait sets the animation's speed: each step of a run spends 279,999 additions and
// comparisons of dynamic numbers. Its cost is compared here with the same count on a plain
// integer, the floor no dynamic number can beat. Target: within 2.5 times the floor.
#include "pacing.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace dorvanel {
namespace {

using dorvanel::DynamicNumber;

void BM_PacingWait(benchmark::State& state) {
    for (auto _ : state) {
        DynamicNumber pause = DynamicNumber::fromInt16(1);
        dorvanel::pacingWait(pause);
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

// Prints as usual and keeps each benchmark's median, for the ratio printed at the end.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    [[nodiscard]] double median(const std::string& name) const {
        const auto found = medians_.find(name);
        return found == medians_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double wait = reporter.median("BM_PacingWait");
    const double floor = reporter.median("BM_PacingWaitPlainInt");
    if (wait > 0 && floor > 0) {
        std::printf("\nBM_PacingWait / BM_PacingWaitPlainInt = %.2f (target: at most %.1f) %s\n",
                    wait / floor, kTargetRatio, wait / floor <= kTargetRatio ? "met" : "MISSED");
    }
    return 0;
}
