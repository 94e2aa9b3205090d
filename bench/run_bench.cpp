// A whole run on the offscreen window with the pacing wait left out, against the floor: the same
// ellipse outlines drawn by the same drawing surface, and nothing else. Target: within 1.5 times
// the floor, for the sampling, the printed lines and the fields that a run adds to its ellipses.
//
// And what recording a run for its movie costs: whole runs, wait included, recorded as the
// window's menu records them and not, in turns within one process. Target: within 1.02 times.
#include "click.h"
#include "drawing_surface.h"
#include "form_window.h"
#include "forwarding_form.h"
#include "median.h"
#include "offscreen_measurement.h"
#include "pacing.h"
#include "qt_conversions.h"
#include "run_recorder.h"
#include "window_settings.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <vector>

namespace dorvanel {
namespace {

constexpr double kTargetRatio = 1.5;
constexpr int kRecordingPairs = 31; // a pair differs by a few percent either way
constexpr double kRecordingTarget = 1.02;

void noWait(DynamicNumber&) {}

struct Ellipse {
    QPointF centre;
    double horizontal;
    double vertical;
    QColor colour;
};

// Passes every call on to the window's form and keeps the ellipses the run draws.
class EllipseRecorder final : public ForwardingForm {
public:
    using ForwardingForm::ForwardingForm;
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override {
        const Radii radii = ellipseRadii(radius, aspect);
        ellipses.push_back({QPointF(x, y), radii.horizontal, radii.vertical, toQColor(colour)});
        ForwardingForm::Circle(x, y, radius, colour, aspect);
    }

    std::vector<Ellipse> ellipses;
};

std::vector<Ellipse> runEllipses() {
    FormWindow window(kDorvanelWindow, nullptr);
    window.show();
    EllipseRecorder recorder(window.form());
    runAnimation(recorder, noWait);
    return recorder.ellipses;
}

void BM_RunWithoutWait(benchmark::State& state) {
    FormWindow window(kDorvanelWindow, nullptr);
    window.show();
    const QSize size = clientSize(kDorvanelWindow);
    for (auto _ : state) {
        window.resize(size + QSize(0, 1)); // a fresh picture for every run
        window.resize(size);
        runAnimation(window.form(), noWait);
    }
}
BENCHMARK(BM_RunWithoutWait)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_EllipsesOnly(benchmark::State& state) {
    static const std::vector<Ellipse> ellipses = runEllipses();
    DrawingSurface surface(QImage(QString::fromUtf8(kDorvanelWindow.picture)),
                           drawingStyle(kDorvanelWindow));
    const QSize size = clientSize(kDorvanelWindow);
    for (auto _ : state) {
        surface.fit(QSize(), 1.0); // a fresh picture for every run
        surface.fit(size, 1.0);
        for (const Ellipse& e : ellipses)
            surface.drawEllipse(e.centre, e.horizontal, e.vertical, e.colour);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_EllipsesOnly)->Unit(benchmark::kMillisecond)->Repetitions(5);

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A whole run on a fresh picture, in seconds of this thread's processor time; recorded, it is kept
// as the window's menu keeps the last, which lets the one before go.
double processorSecondsOfARun(FormWindow& window, bool recorded,
                              std::unique_ptr<RecordedRun>& kept) {
    const QSize size = clientSize(kDorvanelWindow);
    window.resize(size + QSize(0, 1));
    window.resize(size);
    const double start = threadSeconds();
    if (recorded) {
        RunRecorder recorder(window.form(), runStartOf(window));
        runAnimation(recorder, pacingWait);
        kept = recorder.take();
    } else {
        runAnimation(window.form(), pacingWait);
    }
    return threadSeconds() - start;
}

// Within one process, since a run's processor time differs by a tenth or more from one start of
// the program to the next (where its busy-wait's number lies, among other things); each pair of
// runs in turn goes recorded first, then unrecorded first.
void BM_RecordedRun(benchmark::State& state) {
    FormWindow window(kDorvanelWindow, nullptr);
    window.show();
    std::unique_ptr<RecordedRun> kept;
    // A pair first, for what the first runs of a process pay alone.
    processorSecondsOfARun(window, true, kept);
    processorSecondsOfARun(window, false, kept);
    for (auto _ : state) {
        std::vector<double> ratios, recordedRuns;
        for (int pair = 0; pair < kRecordingPairs; ++pair) {
            const bool recordedFirst = pair % 2 == 0;
            const double first = processorSecondsOfARun(window, recordedFirst, kept);
            const double second = processorSecondsOfARun(window, !recordedFirst, kept);
            const double recorded = recordedFirst ? first : second;
            ratios.push_back(recorded / (recordedFirst ? second : first));
            recordedRuns.push_back(recorded);
        }
        state.SetIterationTime(median(recordedRuns));
        state.counters["recorded_over_unrecorded"] = median(ratios);
    }
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    return measureOffscreen(
        argc, argv, "usage: run_bench [benchmark flags]\n", "BM_RecordedRun", BM_RecordedRun,
        {{"BM_RunWithoutWait / BM_EllipsesOnly, medians",
          medianRatio("BM_RunWithoutWait", "BM_EllipsesOnly"), kTargetRatio},
         {"a run's processor time, recorded / unrecorded, median of the pairs' ratios",
          counterOf("BM_RecordedRun", "recorded_over_unrecorded"), kRecordingTarget}});
}
