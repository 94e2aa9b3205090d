// A recorded run played over time, offscreen: the picture at each moment, and the controls.
#include "pixels.h"
#include "playback.h"
#include "qt_conversions.h"
#include "recorded_window_run.h"
#include "run_frames.h"
#include "window_settings.h"

#include <gtest/gtest.h>

namespace dorvanel {
namespace {

using namespace std::chrono_literals;
using Clock = Playback::Clock;

class PlaybackTest : public RecordedWindowRun {
protected:
    [[nodiscard]] static Playback playbackOver(std::chrono::milliseconds length) {
        return Playback(recording_->lastRun(), kDorvanelWindow, length, start_);
    }

    [[nodiscard]] static QImage painted(Playback& playback, int steps) {
        QImage picture(after_->size(), QImage::Format_RGB32);
        picture.setDevicePixelRatio(after_->devicePixelRatio());
        QPainter painter(&picture);
        playback.paint(painter, steps);
        return picture;
    }

    static inline const Clock::time_point start_ = Clock::now();
};

// A movie of n frames shows frame k at the share k / (n - 1) of the run; a playback as long in
// milliseconds as the movie has frames less one shows the same share at k milliseconds.
TEST_F(PlaybackTest, ThePictureAtEachMomentIsTheMoviesFrameForTheSameShare) {
    const int frames = 600; // 10 s at 60 frames a second
    Playback playback = playbackOver(std::chrono::milliseconds(frames - 1));
    const FieldLooks looks(kDorvanelWindow, run(), after_->devicePixelRatio());
    RunFrames movie(run(), looks, drawingStyle(kDorvanelWindow));
    for (const int frame : {0, 1, 2, 150, 298, 299, 300, 598, 599}) {
        SCOPED_TRACE(frame);
        const int steps = playback.stepsAt(start_ + std::chrono::milliseconds(frame));
        EXPECT_EQ(steps, stepsShownAt(frame, frames - 1, run().steps()));
        EXPECT_EQ(pixelsUnlike(painted(playback, steps), movie.after(steps)), 0);
    }
    EXPECT_EQ(pixelsUnlike(painted(playback, run().steps()), *after_), 0)
        << "the last picture is not the window as the run left it";
    EXPECT_TRUE(playback.isOverAt(start_ + 599ms));
    EXPECT_FALSE(playback.isOverAt(start_ + 598ms));
}

TEST_F(PlaybackTest, PauseStepStartAndEndDoWhatTheySay) {
    Playback playback = playbackOver(10s);
    const int steps = run().steps();
    const auto at = [](std::chrono::milliseconds t) { return start_ + t; };
    const int atOneSecond = stepsShownAt(1000, 10000, steps);

    playback.togglePause(at(1s));
    EXPECT_TRUE(playback.isPaused());
    EXPECT_EQ(playback.stepsAt(at(9s)), atOneSecond) << "a paused playback moved on";
    EXPECT_FALSE(playback.isOverAt(at(60s))) << "a paused playback ended";

    playback.step(1, at(9s));
    EXPECT_EQ(playback.stepsAt(at(9s)), atOneSecond + 1);
    playback.step(-1, at(9s));
    playback.step(-1, at(9s));
    EXPECT_EQ(playback.stepsAt(at(9s)), atOneSecond - 1);

    // Resumed, it goes on from where it stood, at its pace.
    playback.togglePause(at(9s));
    EXPECT_FALSE(playback.isPaused());
    EXPECT_NEAR(playback.stepsAt(at(10s)), stepsShownAt(2000, 10000, steps) - 1, 1);

    playback.goToStart(at(10s));
    EXPECT_EQ(playback.stepsAt(at(10s)), 0);
    playback.goToEnd(at(10s));
    EXPECT_EQ(playback.stepsAt(at(10s)), steps);
    EXPECT_TRUE(playback.isOverAt(at(10s)));

    // Stepping holds at either end, and a step from a playing playback pauses it.
    playback.step(1, at(11s));
    EXPECT_EQ(playback.stepsAt(at(11s)), steps);
    EXPECT_TRUE(playback.isPaused());
    playback.goToStart(at(11s));
    playback.step(-1, at(11s));
    EXPECT_EQ(playback.stepsAt(at(11s)), 0);
    for (int n = 1; n <= 3; ++n) {
        playback.step(1, at(11s));
        EXPECT_EQ(playback.stepsAt(at(20s)), n) << "every step shows, one at a time";
    }
}

} // namespace
} // namespace dorvanel
