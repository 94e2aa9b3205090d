// One clicked run of the built program on X11 and on Wayland, timed from outside as a user
// sees it, in turns within one benchmark run: Xvfb (make bench runs this under xvfb-run) against
// sway on its headless backend, started here. Each is set against the floor measured in the same
// rounds: the run's waits as plain-integer loops, everything else left out. The share of a
// run its presents take comes from present_bench, run on each desktop in turn, on Wayland once
// wayvnc, which the clicks need, no longer mirrors the screen.
//
// A run is timed as the program's main thread sees it, from outside: the spell it runs flat out
// after the click, since the run's busy-waits keep it on the processor and an idle window hardly
// uses it. The click's way to the program is left out, alike on both. The presents' share is
// present_bench's for a first run in a fresh window, as each run timed here is.
#include "child_process.h"
#include "click.h"
#include "harness.h"
#include "median.h"
#include "plain_wait.h"
#include "processor_time.h"
#include "program.h"
#include "qt_conversions.h"
#include "test_facts.h"
#include "wayland_session.h"
#include "window_settings.h"
#include "x_client.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dorvanel {
namespace {

// Rounds of one run on each desktop; how many more may be tried for rounds that could not measure
// (a spell cut short by the machine), and the fewest that make a figure. Then the most a Wayland
// run may take against an X11 one, a run against its floor, the presents of a run on X11, and a
// repaint against the minimal widget's on the same desktop.
constexpr int kRounds = 15;
constexpr int kMostLeftOut = 10;
constexpr int kLeastRounds = 10;
constexpr double kWaylandTarget = 1.15;
constexpr double kFloorTarget = 2.0;
constexpr double kPresentShareTarget = 0.05;
constexpr double kRepaintTarget = 1.0;
constexpr int kRecordingPairs = 7; // pairs of rounds on X11, one of each order

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The main thread's spell of running flat out that starts now or soon after, once it has rested
// for a while after it: its length in seconds. A spell shorter than `floor` is no run: a pause
// in it (the machine busy elsewhere) cut it short, and it is no figure either.
std::optional<double> busySpell(pid_t pid, double floor) {
    const auto spell =
        spellBeforeARest(pid, {.rest = 150ms, .share = 0.5, .patience = 60s, .awaitRun = true});
    if (!spell)
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(spell->ended - spell->began).count();
    return seconds < floor ? std::nullopt : std::optional(seconds);
}

// Ratios of rounds taken in pairs, each pair once in either order: the geometric mean of each
// pair, in which the place in the round cancels out.
std::vector<double> pairedRatios(const std::vector<double>& ratios) {
    std::vector<double> paired;
    for (std::size_t round = 0; round + 1 < ratios.size(); round += 2)
        paired.push_back(std::sqrt(ratios[round] * ratios[round + 1]));
    return paired;
}

struct Desktop {
    const char* name;
    std::function<std::optional<double>(double floor)> run;
    std::vector<std::string> environment; // for present_bench
};

// The floor of a run: its waits on a plain integer, in seconds.
double floorOfARun() {
    const int steps = stepsOfARun(clientSize(kDorvanelWindow).width());
    const auto start = Clock::now();
    for (int step = 0; step < steps; ++step)
        benchmark::DoNotOptimize(plainWait());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// present_bench's figures on the desktop the environment names: the share of its first run spent
// presenting (the first run in a fresh window, as every run timed here is), and a repaint against
// the minimal widget's. Nothing if it measured nothing; a target it missed is judged here.
std::optional<QJsonObject> presentFigures(const std::string& presentBench,
                                          const std::vector<std::string>& environment) {
    const QTemporaryDir folder;
    const QString out = folder.filePath("present.json");
    // Its own report goes to the file; its console stays in what ChildProcess keeps of it, out of
    // this program's output, and its verdicts out of make bench's table, which has them from its
    // own run and gets them here as this program's.
    std::vector<std::string> quiet = environment;
    quiet.push_back("DORVANEL_BENCH_SUMMARY");
    ChildProcess bench(presentBench,
                       {"--benchmark_out_format=json", "--benchmark_out=" + out.toStdString()},
                       quiet);
    QFile file(out);
    const auto status = bench.waitForExit(120s);
    if (!(exitedWith(status, 0) || exitedWith(status, 1)) || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "present_bench failed: %s\n", bench.errorOutput().c_str());
        return std::nullopt;
    }
    const QJsonArray runs =
        QJsonDocument::fromJson(file.readAll()).object()["benchmarks"].toArray();
    if (runs.isEmpty() || !runs.first().toObject().contains("first_run_present_share"))
        return std::nullopt;
    return runs.first().toObject();
}

// A clicked run on X11, in seconds; with its time on the main thread's processor, from the click
// to the rest after the run, in `processorSeconds` if asked.
std::optional<double> onX11(XClient& x, const std::string& program, double floor,
                            double* processorSeconds = nullptr) {
    ChildProcess process(program);
    const auto window = x.findMappedWindow(kDorvanelWindow.caption, 10s);
    if (!window)
        return std::nullopt;
    std::this_thread::sleep_for(300ms); // the first frame
    const auto before = mainThreadOnProcessor(process.pid());
    // xdotool lingers after its click: the spell is watched from its start.
    ChildProcess click("xdotool", {"mousemove", "--window", std::to_string(*window),
                                   std::to_string(kClickPoint.x()), std::to_string(kClickPoint.y()),
                                   "click", "1"});
    const auto seconds = busySpell(process.pid(), floor);
    const auto after = mainThreadOnProcessor(process.pid());
    if (processorSeconds && before && after)
        *processorSeconds = static_cast<double>(*after - *before) / 1e9;
    x.askToClose(*window);
    return click.waitForExit(10s) && process.waitForExit(30s) ? seconds : std::nullopt;
}

std::optional<double> onWayland(WaylandSession& session, const std::string& program, double floor) {
    ChildProcess process(program, {}, session.clientEnvironment());
    const auto window = session.findWindow(kAppId, 10s);
    if (!window)
        return std::nullopt;
    std::this_thread::sleep_for(300ms); // the first frame
    if (!session.click(window->topLeft() + kClickPoint))
        return std::nullopt;
    const auto seconds = busySpell(process.pid(), floor);
    return session.pressCloseKey() && process.waitForExit(30s) ? seconds : std::nullopt;
}

// A clicked run's processor time on X11, the program against the one without the recorder, in
// pairs after the rounds: each pair's two runs take turns at going first, since whichever goes
// first ran slower, by some 8 % here. Processor time, since what recording costs is work on the
// main thread, which the clock tells less closely.
std::vector<double> recordedAgainstUnrecorded(XClient& x, const std::string& program,
                                              const std::string& unrecorded) {
    std::vector<double> ratios;
    for (int tries = 0; static_cast<int>(ratios.size()) < kRecordingPairs * 2 &&
                        tries < (kRecordingPairs + kMostLeftOut) * 2;
         ++tries) {
        const double floor = floorOfARun();
        const bool unrecordedFirst = ratios.size() % 2 == 1; // the pair's second round
        double processor[2] = {};                            // recorded, unrecorded
        const auto first = onX11(x, unrecordedFirst ? unrecorded : program, floor,
                                 &processor[unrecordedFirst ? 1 : 0]);
        const auto second = first ? onX11(x, unrecordedFirst ? program : unrecorded, floor,
                                          &processor[unrecordedFirst ? 0 : 1])
                                  : std::nullopt;
        if (second && processor[1] > 0)
            ratios.push_back(processor[0] / processor[1]);
    }
    return ratios;
}

// The rounds take turns, so that each round's two runs are moments apart and their ratio is free
// of the machine's drift; the figure is the median of those ratios.
// The programs: dorvanel, present_bench, then dorvanel without its runs recorded.
void BM_ClickedRunOnEachDesktop(benchmark::State& state, const std::vector<std::string>& programs) {
    const std::string& program = programs[0];
    const std::string& presentBench = programs[1];
    const std::string& unrecorded = programs[2];
    XClient x;
    WaylandSession wayland;
    if (!x.isOpen() || !wayland.failure().empty()) {
        const std::string why =
            "needs an X server (run it under xvfb-run) and sway: " + wayland.failure();
        state.SkipWithError(why.c_str());
        return;
    }
    std::vector<std::string> waylandEnvironment = wayland.clientEnvironment();
    waylandEnvironment.push_back("QT_QPA_PLATFORM=wayland");
    const Desktop desktops[] = {
        {"X11 (Xvfb)",
         [&](double floor) { return onX11(x, program, floor); },
         {"QT_QPA_PLATFORM=xcb"}},
        {"Wayland (sway)", [&](double floor) { return onWayland(wayland, program, floor); },
         waylandEnvironment},
    };
    for (auto _ : state) {
        std::vector<double> runs[2], overFloor[2], ratios, floors;
        int leftOut = 0;
        while (static_cast<int>(ratios.size()) < kRounds && leftOut < kMostLeftOut) {
            const double floor = floorOfARun();
            std::optional<double> run[2];
            run[0] = desktops[0].run(floor);
            if (run[0])
                run[1] = desktops[1].run(floor);
            if (!run[1]) {
                std::fprintf(stderr, "a round left out: no whole run on %s\n",
                             desktops[run[0] ? 1 : 0].name);
                ++leftOut;
                continue;
            }
            floors.push_back(floor);
            for (int which = 0; which < 2; ++which) {
                runs[which].push_back(*run[which]);
                overFloor[which].push_back(*run[which] / floor);
            }
            ratios.push_back(*run[1] / *run[0]);
        }
        if (static_cast<int>(ratios.size()) < kLeastRounds) {
            const std::string why = "only " + std::to_string(ratios.size()) + " rounds measured, " +
                                    std::to_string(leftOut) + " left out";
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(median(runs[1]));
        state.counters["rounds"] = static_cast<double>(ratios.size());
        state.counters["rounds_left_out"] = leftOut;
        state.counters["floor_ms"] = 1e3 * median(floors);
        state.counters["x11_ms"] = 1e3 * median(runs[0]);
        state.counters["wayland_ms"] = 1e3 * median(runs[1]);
        state.counters["x11_over_floor"] = median(overFloor[0]);
        state.counters["wayland_over_floor"] = median(overFloor[1]);
        state.counters["wayland_over_x11"] = median(ratios);
        state.counters["recorded_over_unrecorded"] =
            median(pairedRatios(recordedAgainstUnrecorded(x, program, unrecorded)));
        wayland.stopMirroring();
        const char* desktopNames[] = {"x11", "wayland"};
        for (int which = 0; which < 2; ++which) {
            const auto figures = presentFigures(presentBench, desktops[which].environment);
            if (!figures)
                continue;
            const std::string name = desktopNames[which];
            state.counters[name + "_present_share"] =
                figures->value("first_run_present_share").toDouble();
            state.counters[name + "_repaint_ratio"] = figures->value("repaint_ratio").toDouble();
        }
    }
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    QCoreApplication application(argc, argv);
    const char* const name = "BM_ClickedRunOnEachDesktop";
    const auto counter = [name](const char* counterName) { return counterOf(name, counterName); };
    return measurePrograms(
        argc, argv,
        {.name = name,
         .usage = "usage: desktop_run_bench [benchmark flags] DORVANEL PRESENT_BENCH "
                  "DORVANEL_UNRECORDED (under an X server)\n",
         .programs = 3,
         .measure = BM_ClickedRunOnEachDesktop},
        {
            {"rounds measured", counter("rounds")},
            {"rounds left out", counter("rounds_left_out")},
            {"a clicked run, Wayland / X11, median of the rounds' ratios",
             counter("wayland_over_x11"), kWaylandTarget},
            // From one start of a program to the next, a run's processor time differs by a tenth
            // or more, which hides a cost of a few percent: run_bench holds the recorder to its
            // target within one process; this is the figure as users' programs show it.
            {"a clicked run's processor time on X11, recorded / unrecorded, median of paired "
             "rounds",
             counter("recorded_over_unrecorded")},
            {"a clicked run on X11 / its floor, median of the rounds' ratios",
             counter("x11_over_floor"), kFloorTarget},
            {"a clicked run on Wayland / its floor, median of the rounds' ratios",
             counter("wayland_over_floor"), kFloorTarget},
            {"presents' share of a first run on X11", counter("x11_present_share"),
             kPresentShareTarget},
            // On Wayland every Qt 6.4 repaint copies the whole window into a new buffer while the
            // compositor holds the last, which any Qt widget pays alike: the share is printed, and
            // the repaint against the minimal widget's is the target.
            {"presents' share of a first run on Wayland", counter("wayland_present_share")},
            {"a repaint on X11 / the minimal widget's, medians", counter("x11_repaint_ratio"),
             kRepaintTarget},
            {"a repaint on Wayland / the minimal widget's, medians",
             counter("wayland_repaint_ratio"), kRepaintTarget},
        });
}
