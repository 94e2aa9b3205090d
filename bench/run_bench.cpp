// A whole run on the offscreen window with the pacing wait left out, against the floor: the same
// ellipse outlines drawn with the same pen on the same image, and nothing else.
#include "click.h"
#include "form_window.h"
#include "forwarding_form.h"
#include "window_settings.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace dorvanel {
namespace {

void noWait(DynamicNumber&) {}

struct Ellipse {
    QPointF centre;
    double horizontal;
    double vertical;
    QColor colour;
};

// Passes every call on to the window and keeps the ellipses the run draws.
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
    EllipseRecorder recorder(window);
    runClick(recorder, noWait);
    return recorder.ellipses;
}

void BM_RunWithoutWait(benchmark::State& state) {
    FormWindow window(kDorvanelWindow, nullptr);
    window.show();
    for (auto _ : state) {
        window.resize(1016, 742); // a fresh picture for every run
        window.resize(1016, 741);
        runClick(window, noWait);
    }
}
BENCHMARK(BM_RunWithoutWait)->Unit(benchmark::kMillisecond);

void BM_EllipsesOnly(benchmark::State& state) {
    static const std::vector<Ellipse> ellipses = runEllipses();
    const QImage picture(QStringLiteral(":/night.jpg"));
    for (auto _ : state) {
        QImage image = picture.copy(0, 0, 1016, 741);
        QPainter painter(&image);
        painter.setBrush(Qt::NoBrush);
        for (const Ellipse& e : ellipses) {
            painter.setPen(QPen(e.colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            if (e.vertical == 0)
                painter.drawLine(e.centre - QPointF(e.horizontal, 0),
                                 e.centre + QPointF(e.horizontal, 0));
            else
                painter.drawEllipse(e.centre, e.horizontal, e.vertical);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_EllipsesOnly)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
