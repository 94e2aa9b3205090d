// A whole run on the offscreen window with the pacing wait left out, against the floor: the same
// ellipse outlines drawn with the same pen on the same image, and nothing else.
#include "click.h"
#include "form_window.h"
#include "window_settings.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace dorvanel;

void noWait(DynamicNumber&) {}

struct Ellipse {
    QPointF centre;
    double horizontal;
    double vertical;
    QColor colour;
};

// Passes every call on to the window and keeps the ellipses the run draws.
class EllipseRecorder final : public Form {
public:
    explicit EllipseRecorder(FormWindow& window) : window_(window) {}
    float ScaleWidth() const override { return window_.ScaleWidth(); }
    float ScaleHeight() const override { return window_.ScaleHeight(); }
    ColourValue Point(float x, float y) override { return window_.Point(x, y); }
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override {
        const double a = aspect;
        ellipses.push_back({QPointF(x, y), a < 1 ? radius : radius / a, a < 1 ? radius * a : radius,
                            toQColor(colour)});
        window_.Circle(x, y, radius, colour, aspect);
    }
    void Print(DynamicNumber value) override { window_.Print(value); }
    TextField& Text1() override { return window_.Text1(); }
    TextField& Text2() override { return window_.Text2(); }
    void present() override { window_.present(); }

    std::vector<Ellipse> ellipses;

private:
    FormWindow& window_;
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
