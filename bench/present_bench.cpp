// Whole runs of the real window on a real display (make bench runs this under xvfb-run, and
// desktop_run_bench on Wayland as well), each started by a click, with the wall time split into
// the pacing waits, the drawing calls and the presents. A present repaints at most once per display
// refresh; the repaints it makes are set against their floor: the same regions, at the same moments
// of the run, repainted by a minimal Qt widget that holds the same picture.
#include "click.h"
#include "form_window.h"
#include "forwarding_form.h"
#include "harness.h"
#include "median.h"
#include "pacing.h"
#include "picture_widget.h"
#include "qt_conversions.h"
#include "test_facts.h"
#include "window_settings.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace dorvanel {
namespace {

using Clock = std::chrono::steady_clock;

// Runs clicked one after the other in the same window: a single run repaints some fifteen times,
// too few for a steady median, and only the first pays for the buffers the windowing system
// allocates for a new window, which the share of the first run shows apart.
constexpr int kRuns = 5;
constexpr double kRepaintTarget = 1.0;
constexpr double kWallTarget = 1.2;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double waitSeconds = 0;

void timedWait(DynamicNumber& pause) {
    const auto start = Clock::now();
    pacingWait(pause);
    waitSeconds += seconds(Clock::now() - start);
}

// The regions the window repaints, and when.
class RepaintWatcher final : public QObject {
public:
    struct Repaint {
        QRegion region;
        Clock::time_point at;
    };

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            repaints.push_back({static_cast<QPaintEvent*>(event)->region(), Clock::now()});
        return QObject::eventFilter(watched, event);
    }

    std::vector<Repaint> repaints;
};

// Passes every call on to the window's form, timing the drawing calls and the presents.
class TimedForm final : public ForwardingForm {
public:
    TimedForm(Form& target, const RepaintWatcher& watcher)
        : ForwardingForm(target), watcher_(watcher) {}
    ColourValue Point(float x, float y) override {
        const auto start = Clock::now();
        const ColourValue colour = ForwardingForm::Point(x, y);
        drawing += seconds(Clock::now() - start);
        return colour;
    }
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override {
        const auto start = Clock::now();
        ForwardingForm::Circle(x, y, radius, colour, aspect);
        drawing += seconds(Clock::now() - start);
    }
    void Print(DynamicNumber value) override {
        const auto start = Clock::now();
        ForwardingForm::Print(value);
        drawing += seconds(Clock::now() - start);
    }
    void present() override {
        const std::size_t repaintsBefore = watcher_.repaints.size();
        const auto start = Clock::now();
        ForwardingForm::present();
        const double took = seconds(Clock::now() - start);
        presenting += took;
        ++presents;
        if (watcher_.repaints.size() > repaintsBefore)
            repaints.push_back(took);
    }

    int presents = 0;
    double drawing = 0;
    double presenting = 0;
    std::vector<double> repaints; // the presents that repainted, each

private:
    const RepaintWatcher& watcher_;
};

// The same regions repainted at the same moments after the start, so that the X server and the
// caches are in the same state for both.
std::vector<double> minimalRepaints(const std::vector<RepaintWatcher::Repaint>& repaints,
                                    Clock::time_point runStart) {
    PictureWidget widget{QImage(QString::fromUtf8(kDorvanelWindow.picture))};
    widget.resize(clientSize(kDorvanelWindow));
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    std::vector<double> times;
    const auto start = Clock::now();
    for (const auto& repaint : repaints) {
        while (Clock::now() - start < repaint.at - runStart) {
        }
        const auto before = Clock::now();
        widget.repaint(repaint.region);
        times.push_back(seconds(Clock::now() - before));
    }
    return times;
}

void BM_ClickedRun(benchmark::State& state) {
    for (auto _ : state) {
        waitSeconds = 0;
        RepaintWatcher watcher;
        Clock::time_point runStart;
        double wall = 0;
        double firstWall = 0;
        double firstPresenting = 0;
        std::unique_ptr<TimedForm> timed;
        FormWindow window(kDorvanelWindow, [&](Form&) {
            runStart = Clock::now();
            watcher.repaints.clear();
            runAnimation(*timed, timedWait);
            wall += seconds(Clock::now() - runStart);
        });
        timed = std::make_unique<TimedForm>(window.form(), watcher);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the window never showed; run this under xvfb-run");
            return;
        }
        std::vector<double> floor;
        for (int run = 0; run < kRuns; ++run) {
            window.installEventFilter(&watcher);
            QTest::mouseClick(&window, Qt::LeftButton, {}, kClickPoint);
            window.removeEventFilter(&watcher);
            if (run == 0) {
                firstWall = wall;
                firstPresenting = timed->presenting;
            }
            // During the run only: the last repaint comes after it, from the window.
            const std::vector<double> runFloor = minimalRepaints(watcher.repaints, runStart);
            floor.insert(floor.end(), runFloor.begin(), runFloor.end());
        }
        if (timed->presents == 0 || timed->repaints.empty()) {
            state.SkipWithError("the click ran no step");
            return;
        }
        state.SetIterationTime(wall / kRuns);

        const double steps = timed->presents;
        const double parts = waitSeconds + timed->drawing + timed->presenting;
        state.counters["runs"] = kRuns;
        state.counters["steps"] = steps / kRuns;
        state.counters["wait_us"] = 1e6 * waitSeconds / steps;
        state.counters["drawing_us"] = 1e6 * timed->drawing / steps;
        state.counters["present_us"] = 1e6 * timed->presenting / steps;
        state.counters["repaints"] = static_cast<double>(timed->repaints.size()) / kRuns;
        state.counters["repaint_us"] = 1e6 * median(timed->repaints);
        state.counters["minimal_repaint_us"] = 1e6 * median(floor);
        state.counters["repaint_ratio"] = median(timed->repaints) / median(floor);
        state.counters["wall_ratio"] = wall / parts;
        state.counters["present_share"] = timed->presenting / wall;
        state.counters["first_run_present_share"] = firstPresenting / firstWall;
    }
}
BENCHMARK(BM_ClickedRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (!dorvanel::parseBenchmarkFlags(
            argc, argv, 0, "usage: present_bench [benchmark flags] (under an X server)\n"))
        return 2;
    return dorvanel::runBenchmarks({
        {"a repaint / the minimal widget's, medians",
         dorvanel::counterOf("BM_ClickedRun", "repaint_ratio"), dorvanel::kRepaintTarget},
        {"run wall time / the sum of its parts", dorvanel::counterOf("BM_ClickedRun", "wall_ratio"),
         dorvanel::kWallTarget},
    });
}
