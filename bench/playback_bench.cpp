// A run played slowly in the window, on a real display (make bench runs this under xvfb-run):
// - a playback frame's cost on the window's thread, at the stored size and at 1920 × 1080, the
//   median over a 10 s playback, against the minimal widget repainting a picture of the same
//   size at the same moments: at most 1.5 times;
// - the refreshes during a playback that were due a new picture and got none: at most 2 %;
// - what a playback holds beyond the recording it plays: at most two pictures of the window.
#include "click.h"
#include "form_window.h"
#include "harness.h"
#include "median.h"
#include "picture_widget.h"
#include "run_frames.h"
#include "run_recording.h"
#include "slow_motion.h"
#include "window_settings.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <malloc.h>
#include <thread>
#include <vector>

namespace dorvanel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLength = 10s;
constexpr double kFrameTarget = 1.5;
constexpr double kMissedTarget = 0.02;
constexpr double kMemoryTarget = 2.0;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

Clock::duration refreshInterval(const QWidget& widget) {
    const double rate = widget.screen() && widget.screen()->refreshRate() > 1.0
                            ? widget.screen()->refreshRate()
                            : 60.0;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

// The window at the size, with its runs recorded and played slowly, after one run.
struct PlayedWindow {
    explicit PlayedWindow(QSize size)
        : window(kDorvanelWindow, Click), recording(window),
          slowMotion(window, kDorvanelWindow, recording) {
        slowMotion.setLength(std::chrono::duration_cast<std::chrono::seconds>(kLength));
        window.setMinimumSize(0, 0);
        window.resize(size);
        window.show();
        shown = QTest::qWaitForWindowExposed(&window) && window.size() == size;
        if (shown)
            window.runs().click();
    }

    FormWindow window;
    RunRecording recording;
    SlowMotion slowMotion;
    bool shown = false;
};

// Each refresh of a playback shown there and then, timed, as the window's update requests show
// them; then the minimal widget repainting the window's picture at the same moments.
void measureFrames(benchmark::State& state, QSize size) {
    PlayedWindow played(size);
    if (!played.shown || !played.recording.lastRun()) {
        state.SkipWithError("the window never showed at its size; run this under xvfb-run");
        return;
    }
    const Clock::duration interval = refreshInterval(played.window);
    const int refreshes = static_cast<int>(kLength / interval);
    const auto atRefreshes = [&](const std::function<void()>& show) {
        std::vector<double> costs;
        const auto start = Clock::now();
        for (int refresh = 1; refresh < refreshes; ++refresh) {
            std::this_thread::sleep_until(start + refresh * interval);
            const auto before = Clock::now();
            show();
            costs.push_back(seconds(Clock::now() - before));
        }
        return costs;
    };
    for (auto _ : state) {
        played.slowMotion.watchRunAgain();
        PlaybackView& view = played.slowMotion.view();
        const std::vector<double> frames = atRefreshes([&] { view.showNow(); });
        const QImage picture = played.window.grab().toImage();
        played.slowMotion.stop();

        PictureWidget minimal(picture);
        minimal.resize(size);
        minimal.show();
        (void)QTest::qWaitForWindowExposed(&minimal);
        const std::vector<double> floor = atRefreshes([&] { minimal.repaint(); });
        state.SetIterationTime(median(frames));
        state.counters["frame_us"] = 1e6 * median(frames);
        state.counters["minimal_repaint_us"] = 1e6 * median(floor);
        state.counters["frame_ratio"] = median(frames) / median(floor);
    }
}

// A whole playback as the window paces it: the refreshes on which a new step was due, against
// the new pictures shown.
void BM_Pacing(benchmark::State& state) {
    PlayedWindow played(QSize(1016, 741));
    if (!played.shown || !played.recording.lastRun()) {
        state.SkipWithError("the window never showed; run this under xvfb-run");
        return;
    }
    const int steps = played.recording.lastRun()->steps();
    const Clock::duration interval = refreshInterval(played.window);
    for (auto _ : state) {
        played.slowMotion.watchRunAgain();
        const auto start = Clock::now();
        (void)QTest::qWaitFor([&] { return !played.slowMotion.isPlaying(); }, 60'000);
        const Clock::duration lasted = Clock::now() - start;
        const auto length = std::chrono::duration_cast<std::chrono::microseconds>(kLength).count();
        int due = 0;
        int shown = 0;
        for (Clock::duration at = interval; at <= lasted; at += interval) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(at).count();
            const int now = stepsShownAt(elapsed, length, steps);
            due += now != shown;
            shown = now;
        }
        const int pictures = played.slowMotion.view().picturesShown();
        state.SetIterationTime(seconds(lasted));
        state.counters["refreshes_due"] = due;
        state.counters["pictures"] = pictures;
        state.counters["missed_share"] = due > 0 ? std::max(0.0, 1.0 - double(pictures) / due) : 1;
    }
}

// What the heap holds, large blocks included, which malloc maps apart.
double heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

// What the heap holds more once a playback shows, against one picture of the window.
void BM_Memory(benchmark::State& state) {
    PlayedWindow played(QSize(1016, 741));
    if (!played.shown || !played.recording.lastRun()) {
        state.SkipWithError("the window never showed; run this under xvfb-run");
        return;
    }
    const double picture = static_cast<double>(played.window.grab().toImage().sizeInBytes());
    for (auto _ : state) {
        const double before = heapBytes();
        played.slowMotion.watchRunAgain();
        played.slowMotion.view().showNow();
        const double during = heapBytes();
        played.slowMotion.stop();
        const double held = during - before;
        state.SetIterationTime(0.001);
        state.counters["held_bytes"] = held;
        state.counters["held_over_picture"] = held / picture;
    }
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    QApplication application(argc, argv);
    if (!parseBenchmarkFlags(argc, argv, 0,
                             "usage: playback_bench [benchmark flags] (under an X server of at "
                             "least 1920 x 1080)\n"))
        return 2;
    registerMeasurement("BM_FramesStoredSize",
                        [](benchmark::State& state) { measureFrames(state, QSize(1016, 741)); });
    registerMeasurement("BM_Frames1080p",
                        [](benchmark::State& state) { measureFrames(state, QSize(1920, 1080)); });
    registerMeasurement("BM_Pacing", BM_Pacing);
    registerMeasurement("BM_Memory", BM_Memory);
    return runBenchmarks({
        {"a playback frame / the minimal widget's repaint, 1016 x 741, medians",
         counterOf("BM_FramesStoredSize", "frame_ratio"), kFrameTarget},
        {"a playback frame / the minimal widget's repaint, 1920 x 1080, medians",
         counterOf("BM_Frames1080p", "frame_ratio"), kFrameTarget},
        {"refreshes due a new picture that got none, share (X11)",
         counterOf("BM_Pacing", "missed_share"), kMissedTarget},
        {"a playback's memory beyond the recording / one picture of the window",
         counterOf("BM_Memory", "held_over_picture"), kMemoryTarget},
    });
}
