// A whole run on the offscreen window with the pacing wait left out, against the floor: the same
// ellipse outlines drawn by the same drawing surface, and nothing else. Target: within 1.5 times
// the floor, for the sampling, the printed lines and the fields that a run adds to its ellipses.
#include "click.h"
#include "drawing_surface.h"
#include "form_window.h"
#include "forwarding_form.h"
#include "harness.h"
#include "qt_conversions.h"
#include "window_settings.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace dorvanel {
namespace {

constexpr double kTargetRatio = 1.5;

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

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!parseBenchmarkFlags(argc, argv, 0, "usage: run_bench [benchmark flags]\n"))
        return 2;
    return runBenchmarks({{"BM_RunWithoutWait / BM_EllipsesOnly, medians",
                           medianRatio("BM_RunWithoutWait", "BM_EllipsesOnly"), kTargetRatio}});
}
