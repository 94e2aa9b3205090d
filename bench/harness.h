#pragma once

// What every benchmark program here runs on: Google Benchmark's flags and its own output, whichever
// the flags choose (--benchmark_format, --benchmark_out), and the targets, each a ratio of two
// figures measured in the same run, whose verdicts go to stderr after the run, out of the
// machine-readable output.
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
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

// A figure printed after the run, and the most it may be; NaN for a figure with no target.
struct Verdict {
    const char* figureName;
    std::function<double(const TargetReporter&)> figure;
    double atMost = std::numeric_limits<double>::quiet_NaN();
};

// A verdict's figure: a counter of a benchmark's last run.
[[nodiscard]] inline std::function<double(const TargetReporter&)> counterOf(std::string benchmark,
                                                                            std::string name) {
    return [benchmark = std::move(benchmark), name = std::move(name)](const TargetReporter& r) {
        return r.counter(benchmark, name);
    };
}

// A verdict's figure: the ratio of two repeated benchmarks' median times.
[[nodiscard]] inline std::function<double(const TargetReporter&)>
medianRatio(std::string numerator, std::string denominator) {
    return [numerator = std::move(numerator),
            denominator = std::move(denominator)](const TargetReporter& r) {
        return r.medianTime(numerator) / r.medianTime(denominator);
    };
}

// Takes Google Benchmark's flags out of argv; what is left must be the program's own `arguments`.
[[nodiscard]] inline bool parseBenchmarkFlags(int& argc, char** argv, int arguments,
                                              const char* usage) {
    benchmark::Initialize(&argc, argv);
    if (argc == arguments + 1)
        return true;
    std::fputs(usage, stderr);
    return false;
}

// A measurement made once, in turns inside it where it compares: its figures are counters, its
// time the one it sets.
inline void registerMeasurement(const char* name, std::function<void(benchmark::State&)> measure) {
    benchmark::RegisterBenchmark(name, std::move(measure))
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// A verdict's line: the figure, its target and whether it met it. Each goes to stderr, and to the
// file DORVANEL_BENCH_SUMMARY names, if any, as tab-separated columns: make bench gathers the
// lines of every benchmark program there into one table.
inline void reportVerdict(const char* figureName, double figure, double atMost) {
    const bool hasTarget = !std::isnan(atMost);
    const char* verdict = !hasTarget           ? ""
                          : std::isnan(figure) ? "NOT MEASURED"
                          : figure <= atMost   ? "met"
                                               : "MISSED";
    char target[32] = "";
    if (hasTarget)
        std::snprintf(target, sizeof target, "at most %.2f", atMost);
    char value[32] = "no figure";
    if (!std::isnan(figure))
        std::snprintf(value, sizeof value, figure == std::trunc(figure) ? "%.0f" : "%.3f", figure);
    std::fprintf(stderr, "%s = %s%s%s%s%s\n", figureName, value, hasTarget ? " (target: " : "",
                 target, hasTarget ? ") " : "", verdict);
    if (const char* summary = std::getenv("DORVANEL_BENCH_SUMMARY")) {
        if (std::FILE* file = std::fopen(summary, "a")) {
            std::fprintf(file, "%s\t%s\t%s\t%s\t%s\n", program_invocation_short_name, figureName,
                         value, target, verdict);
            std::fclose(file);
        }
    }
}

// Runs what is registered, with the output the flags choose, then reports the verdicts, out of
// that output. The program's exit status: 1 if a benchmark failed, or a target was missed or got
// no figure, which is never a quiet pass.
[[nodiscard]] inline int runBenchmarks(std::initializer_list<Verdict> verdicts) {
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    bool allMet = true;
    for (const Verdict& verdict : verdicts) {
        const double figure = verdict.figure(reporter);
        reportVerdict(verdict.figureName, figure, verdict.atMost);
        allMet = allMet && (std::isnan(verdict.atMost) || figure <= verdict.atMost);
    }
    return reporter.failed() || !allMet ? 1 : 0;
}

// A benchmark program that makes one measurement of the programs named on its command line.
struct ProgramsMeasurement {
    const char* name;
    const char* usage;
    int programs; // how many paths the command line gives
    void (*measure)(benchmark::State&, const std::vector<std::string>& programs);
};

// The whole of such a program's main, once its Qt application is made.
[[nodiscard]] inline int measurePrograms(int argc, char** argv,
                                         const ProgramsMeasurement& measurement,
                                         std::initializer_list<Verdict> verdicts) {
    if (!parseBenchmarkFlags(argc, argv, measurement.programs, measurement.usage))
        return 2;
    registerMeasurement(
        measurement.name,
        [measure = measurement.measure, programs = std::vector<std::string>(argv + 1, argv + argc)](
            benchmark::State& state) { measure(state, programs); });
    return runBenchmarks(verdicts);
}

} // namespace dorvanel
