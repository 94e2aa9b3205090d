// One clicked run of the built program on X11 and on Wayland, timed from outside as a user
// sees it, in turns within one benchmark run: Xvfb (make bench runs this under xvfb-run) against
// sway on its headless backend, started here.
//
// A run is timed as the program's main thread sees it, from outside: the spell it runs flat out
// after the click, since the run's busy-waits keep it on the processor and an idle window hardly
// uses it. The click's way to the program is left out, alike on both.
#include "child_process.h"
#include "median.h"
#include "target_reporter.h"
#include "wayland_session.h"
#include "x_client.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dorvanel {
namespace {

// Rounds of one run on each desktop, and the most a Wayland run may take against an X11 one.
constexpr int kRounds = 15;
constexpr double kWaylandTarget = 1.15;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Nanoseconds the thread has spent on a processor.
std::optional<long long> onProcessor(pid_t pid) {
    const std::string task = std::to_string(pid);
    std::ifstream schedstat("/proc/" + task + "/task/" + task + "/schedstat");
    long long nanoseconds = 0;
    if (!(schedstat >> nanoseconds))
        return std::nullopt;
    return nanoseconds;
}

// The main thread's spell of running flat out that starts now or soon after, once it has rested
// for a while after it: its length in seconds.
std::optional<double> busySpell(pid_t pid) {
    constexpr auto kRest = 150ms;
    const auto deadline = Clock::now() + 60s;
    auto before = onProcessor(pid);
    auto then = Clock::now();
    std::optional<Clock::time_point> firstBusy, lastBusy;
    while (before && Clock::now() < deadline) {
        std::this_thread::sleep_for(500us);
        const auto now = Clock::now();
        const auto busy = onProcessor(pid);
        if (!busy)
            break;
        if (*busy - *before > std::chrono::nanoseconds(now - then).count() / 2) {
            firstBusy = firstBusy.value_or(then);
            lastBusy = now;
        } else if (lastBusy && now - *lastBusy > kRest) {
            return std::chrono::duration<double>(*lastBusy - *firstBusy).count();
        }
        before = busy;
        then = now;
    }
    return std::nullopt;
}

struct Desktop {
    const char* name;
    std::function<std::optional<double>()> run;
};

std::optional<double> onX11(XClient& x, const std::string& program) {
    ChildProcess process(program);
    const auto window = x.findMappedWindow("dorvanel", 10s);
    if (!window)
        return std::nullopt;
    std::this_thread::sleep_for(300ms); // the first frame
    // xdotool lingers after its click: the spell is watched from its start.
    ChildProcess click(
        "xdotool", {"mousemove", "--window", std::to_string(*window), "500", "400", "click", "1"});
    const auto seconds = busySpell(process.pid());
    x.askToClose(*window);
    return click.waitForExit(10s) && process.waitForExit(30s) ? seconds : std::nullopt;
}

std::optional<double> onWayland(WaylandSession& session, const std::string& program) {
    ChildProcess process(program, {}, session.clientEnvironment());
    const auto window = session.findWindow("dorvanel", 10s);
    if (!window)
        return std::nullopt;
    std::this_thread::sleep_for(300ms); // the first frame
    if (!session.click(window->topLeft() + QPoint(500, 400)))
        return std::nullopt;
    const auto seconds = busySpell(process.pid());
    return session.askToClose("dorvanel") && process.waitForExit(30s) ? seconds : std::nullopt;
}

// The rounds take turns, so that each round's two runs are moments apart and their ratio is free
// of the machine's drift; the figure is the median of those ratios.
void BM_ClickedRunWaylandAgainstX11(benchmark::State& state, const std::string& program) {
    XClient x;
    WaylandSession wayland;
    if (!x.isOpen() || !wayland.failure().empty()) {
        const std::string why =
            "needs an X server (run it under xvfb-run) and sway: " + wayland.failure();
        state.SkipWithError(why.c_str());
        return;
    }
    const Desktop desktops[] = {
        {"X11 (Xvfb)", [&] { return onX11(x, program); }},
        {"Wayland (sway)", [&] { return onWayland(wayland, program); }},
    };
    for (auto _ : state) {
        std::vector<double> runs[2], ratios;
        for (int round = 0; round < kRounds; ++round) {
            for (int which = 0; which < 2; ++which) {
                const auto run = desktops[which].run();
                if (!run) {
                    const std::string why = std::string("no run on ") + desktops[which].name;
                    state.SkipWithError(why.c_str());
                    return;
                }
                runs[which].push_back(*run);
            }
            ratios.push_back(runs[1].back() / runs[0].back());
        }
        state.SetIterationTime(median(runs[1]));
        state.counters["rounds"] = kRounds;
        state.counters["x11_ms"] = 1e3 * median(runs[0]);
        state.counters["wayland_ms"] = 1e3 * median(runs[1]);
        state.counters["wayland_over_x11"] = median(ratios);
    }
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    QCoreApplication application(argc, argv);
    if (!parseBenchmarkFlags(
            argc, argv, 1,
            "usage: desktop_run_bench [benchmark flags] DORVANEL (under an X server)\n"))
        return 2;
    const std::string program = argv[1];
    registerMeasurement("BM_ClickedRunWaylandAgainstX11", [&](benchmark::State& state) {
        BM_ClickedRunWaylandAgainstX11(state, program);
    });
    return runBenchmarks({{"a clicked run, Wayland / X11, median of the rounds' ratios",
                           [](const TargetReporter& reporter) {
                               return reporter.counter("BM_ClickedRunWaylandAgainstX11",
                                                       "wayland_over_x11");
                           },
                           kWaylandTarget}});
}
