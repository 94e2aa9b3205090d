// One whole run of the real window on a real X server (make bench runs this under xvfb-run),
// started by a click, with the wall time split into the pacing waits, the drawing calls and the
// presents. Presenting is set against its floor: a synchronous repaint of the same rectangles in
// a minimal Qt widget that holds the same picture.
#include "click.h"
#include "form_window.h"
#include "forwarding_form.h"
#include "median.h"
#include "pacing.h"
#include "window_settings.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace dorvanel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPresentTarget = 1.0;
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

// Passes every call on to the window, timing the drawing calls and the presents.
class TimedForm final : public ForwardingForm {
public:
    explicit TimedForm(FormWindow& window) : ForwardingForm(window), window_(window) {}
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
        rects.push_back(window_.pendingRect());
        const auto start = Clock::now();
        ForwardingForm::present();
        presents.push_back(seconds(Clock::now() - start));
        presenting += presents.back();
    }

    double drawing = 0;
    double presenting = 0;
    std::vector<double> presents;
    std::vector<QRect> rects;

private:
    FormWindow& window_;
};

class PictureWidget final : public QWidget {
public:
    PictureWidget() : picture_(QStringLiteral(":/night.jpg")) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect(), picture_, event->rect());
    }

private:
    QImage picture_;
};

// The same rectangles repainted at the same pace: each after a pacing wait, as in a run, so that
// the X server and the caches are in the same state for both.
std::vector<double> minimalRepaints(const std::vector<QRect>& rects) {
    PictureWidget widget;
    widget.resize(1016, 741);
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    std::vector<double> times;
    for (const QRect& rect : rects) {
        DynamicNumber pause = DynamicNumber::fromInt16(1);
        pacingWait(pause);
        const auto start = Clock::now();
        widget.repaint(rect);
        times.push_back(seconds(Clock::now() - start));
    }
    return times;
}

double sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    QApplication application(argc, argv);
    std::unique_ptr<TimedForm> timed;
    double wall = 0;
    FormWindow window(kDorvanelWindow, [&](Form&) {
        const auto start = Clock::now();
        runClick(*timed, timedWait);
        wall = seconds(Clock::now() - start);
    });
    timed = std::make_unique<TimedForm>(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fputs("present_bench: the window never showed; run it under xvfb-run\n", stderr);
        return 2;
    }
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(500, 400));

    const auto steps = static_cast<double>(timed->rects.size());
    const std::vector<double> floor = minimalRepaints(timed->rects);
    const double parts = waitSeconds + timed->drawing + timed->presenting;
    std::printf("one run under Xvfb, %.0f steps, per step:\n", steps);
    std::printf("  pacing wait          %8.1f us\n", 1e6 * waitSeconds / steps);
    std::printf("  drawing calls        %8.1f us\n", 1e6 * timed->drawing / steps);
    std::printf("  present              %8.1f us  (median %.1f us)\n",
                1e6 * timed->presenting / steps, 1e6 * median(timed->presents));
    std::printf("  minimal repaint      %8.1f us  (median %.1f us; same rectangles and pace)\n",
                1e6 * sum(floor) / steps, 1e6 * median(floor));
    std::printf("  present / minimal    %8.3f     (medians; target %.2f)\n",
                median(timed->presents) / median(floor), kPresentTarget);
    std::printf("run wall time %.3f s, sum of the parts %.3f s, ratio %.3f (target %.2f)\n", wall,
                parts, wall / parts, kWallTarget);
    return 0;
}
