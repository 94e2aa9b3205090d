// Start-up time and peak memory of dorvanel against a minimal Qt Widgets program showing the same
// picture, run in turns on the same X server (make bench runs this under xvfb-run).
//
// Start-up is from the spawn to the moment the window is mapped and shows the picture's pixel at
// the clock tower; peak memory is the largest resident size the kernel saw, read when the program
// has closed.
#include "child_process.h"
#include "harness.h"
#include "median.h"
#include "window_settings.h"
#include "x_client.h"

#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace dorvanel {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRounds = 21;
constexpr double kStartUpTarget = 1.05;
constexpr double kMemoryTarget = 1.15;
// A pixel of the clock tower, in the picture and so in the window.
constexpr QPoint kTowerPixel{670, 500};

struct Sample {
    double milliseconds;
    double residentMiB;
};

bool runOnce(XClient& x, const std::string& executable, QRgb towerPixel, Sample& sample) {
    x.watchMaps();
    const auto start = Clock::now();
    ChildProcess program(executable);
    const auto window = x.nextMappedWindow(10s);
    if (!window)
        return false;
    while (x.pixel(*window, kTowerPixel) != towerPixel) {
        if (Clock::now() - start > 10s)
            return false;
    }
    sample.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    x.askToClose(*window);
    if (!program.waitForExit(10s))
        return false;
    sample.residentMiB = program.peakResidentKiB() / 1024.0;
    return true;
}

// The programs: dorvanel, then the minimal window.
void BM_StartUpAgainstMinimalWindow(benchmark::State& state,
                                    const std::vector<std::string>& programs) {
    XClient x;
    if (!x.isOpen()) {
        state.SkipWithError("no X server; run it under xvfb-run");
        return;
    }
    const QRgb towerPixel = QImage(QString::fromUtf8(kDorvanelWindow.picture)).pixel(kTowerPixel);
    for (auto _ : state) {
        std::vector<double> times[2], memory[2];
        for (int round = 0; round < kRounds; ++round) {
            for (int which = 0; which < 2; ++which) {
                Sample sample{};
                if (!runOnce(x, programs[which], towerPixel, sample)) {
                    const std::string why = programs[which] + " did not start";
                    state.SkipWithError(why.c_str());
                    return;
                }
                times[which].push_back(sample.milliseconds);
                memory[which].push_back(sample.residentMiB);
            }
        }
        state.SetIterationTime(median(times[0]) / 1e3);
        state.counters["rounds"] = kRounds;
        state.counters["dorvanel_ms"] = median(times[0]);
        state.counters["minimal_ms"] = median(times[1]);
        state.counters["time_ratio"] = median(times[0]) / median(times[1]);
        state.counters["dorvanel_MiB"] = median(memory[0]);
        state.counters["minimal_MiB"] = median(memory[1]);
        state.counters["memory_ratio"] = median(memory[0]) / median(memory[1]);
    }
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv); // for the picture's image plugin
    const char* const name = "BM_StartUpAgainstMinimalWindow";
    return dorvanel::measurePrograms(
        argc, argv,
        {.name = name,
         .usage = "usage: startup_bench [benchmark flags] DORVANEL MINIMAL_WINDOW "
                  "(under an X server)\n",
         .programs = 2,
         .measure = dorvanel::BM_StartUpAgainstMinimalWindow},
        {
            {"start-up time, dorvanel / minimal window, medians",
             dorvanel::counterOf(name, "time_ratio"), dorvanel::kStartUpTarget},
            {"peak memory, dorvanel / minimal window, medians",
             dorvanel::counterOf(name, "memory_ratio"), dorvanel::kMemoryTarget},
        });
}
