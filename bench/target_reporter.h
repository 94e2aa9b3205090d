#pragma once

// Google Benchmark's own output, whichever its flags choose (--benchmark_format, --benchmark_out),
// with the figures kept for the targets, whose verdicts go to stderr after the run, out of the
// machine-readable output.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dorvanel {

class TargetReporter final : public benchmark::BenchmarkReporter {
public:
    TargetReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            failed_ = failed_ || run.error_occurred;
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration) {
                for (const auto& [counter, value] : run.counters)
                    counters_[name][counter] = value;
            } else if (run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
            }
        }
        display_->ReportRuns(runs);
    }

    void Finalize() override { display_->Finalize(); }

    // A counter of a benchmark's last run, or NaN where it has none.
    [[nodiscard]] double counter(const std::string& benchmark, const std::string& name) const {
        const auto found = counters_.find(benchmark);
        if (found == counters_.end() || !found->second.contains(name))
            return std::numeric_limits<double>::quiet_NaN();
        return found->second.at(name);
    }

    // The median real time of a repeated benchmark, in its unit, or NaN.
    [[nodiscard]] double medianTime(const std::string& benchmark) const {
        const auto found = medians_.find(benchmark);
        return found == medians_.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
    }

    // Whether a benchmark stopped with an error.
    [[nodiscard]] bool failed() const noexcept { return failed_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::map<std::string, std::map<std::string, double>> counters_;
    std::map<std::string, double> medians_;
    bool failed_ = false;
};

// One target's verdict, on stderr: the figure, the most it may be, and whether it is met.
inline void reportTarget(const char* figureName, double figure, double atMost) {
    std::fflush(stdout);
    if (std::isnan(figure)) {
        std::fprintf(stderr, "%s: no figure (target: at most %.2f)\n", figureName, atMost);
        return;
    }
    std::fprintf(stderr, "%s = %.3f (target: at most %.2f) %s\n", figureName, figure, atMost,
                 figure <= atMost ? "met" : "MISSED");
}

// A figure with no target, on stderr beside the verdicts.
inline void reportFigure(const char* figureName, double figure) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s = %.3f\n", figureName, figure);
}

} // namespace dorvanel
