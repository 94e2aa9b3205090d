// A run recorded as the window draws it, and shown again from the recording, offscreen.
#include "pixels.h"
#include "qt_conversions.h"
#include "recorded_window_run.h"
#include "run_frames.h"
#include "window_settings.h"

#include <gtest/gtest.h>

namespace dorvanel {
namespace {

using RecordedRunTest = RecordedWindowRun;

TEST_F(RecordedRunTest, TheRecordingGivesBackTheWindowBeforeAndAfterTheRun) {
    ASSERT_NE(recording_->lastRun(), nullptr) << "no run kept";
    EXPECT_EQ(run().steps(), 2033);
    const FieldLooks looks(kDorvanelWindow, run(), 1.0);
    RunFrames frames(run(), looks, drawingStyle(kDorvanelWindow));
    const QImage first = frames.after(0);
    EXPECT_EQ(first.size(), before_->size());
    EXPECT_EQ(pixelsUnlike(first, *before_), 0) << "frame 0 is not the window before the run";

    // One step in, the fields show what the handler wrote at the end of that step.
    const QImage oneStep = frames.after(1);
    EXPECT_EQ(pixelsUnlike(oneStep, *after_, QRegion(oneStep.rect()) - fieldsRegion()), 0)
        << "the fields do not show the run's texts";
    EXPECT_GT(pixelsUnlike(oneStep, *before_), 0) << "the first step drew nothing";

    const QImage last = frames.after(run().steps());
    EXPECT_EQ(pixelsUnlike(last, *after_), 0) << "the last frame is not the window after the run";

    // Going back starts again from the run's start, and lands on the same pictures.
    EXPECT_EQ(pixelsUnlike(frames.after(1), oneStep), 0) << "a step back is not the step";
    EXPECT_EQ(pixelsUnlike(frames.after(0), first), 0) << "back to the start is not the start";
}

TEST_F(RecordedRunTest, TheRecordingHoldsLittleBeyondOnePicture) {
    const auto picture = static_cast<double>(after_->sizeInBytes());
    EXPECT_LT(static_cast<double>(run().memoryBytes()), 1.5 * picture);
}

// A movie's frame k of n is the moment k of n - 1; a playback's moment is its time in
// milliseconds of its length.
TEST(StepsShownAt, SpreadsTheStepsEvenlyRoundingHalfUp) {
    struct Case {
        long long elapsed, length;
        int steps, shown;
    };
    for (const Case c :
         {Case{0, 599, 2033, 0}, Case{599, 599, 2033, 2033}, Case{1, 599, 2033, 3},
          Case{1, 2, 5, 3}, Case{1, 4, 2, 1}, Case{0, 0, 2033, 2033}, Case{7199, 7199, 2033, 2033},
          Case{1, 7199, 2033, 0}, Case{5000, 10000, 2033, 1017}, Case{-3, 10000, 2033, 0},
          Case{12000, 10000, 2033, 2033}}) {
        EXPECT_EQ(stepsShownAt(c.elapsed, c.length, c.steps), c.shown)
            << c.elapsed << " of " << c.length << " over " << c.steps << " steps";
    }
}

} // namespace
} // namespace dorvanel
