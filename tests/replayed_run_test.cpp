// What the display tests compare the screen with: a run replayed under the stopped clock, which
// prints the moment it is stopped at and draws the same picture every time, to the last pixel.
#include "fixed_clock.h"
#include "pixels.h"
#include "replayed_run.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace dorvanel {
namespace {

TEST(ReplayedRun, PrintsTheStoppedMomentAndDrawsTheSamePictureEveryTime) {
    const ReplayedRun first = replayRun();
    const ReplayedRun second = replayRun();
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    ASSERT_TRUE(second.failure.empty()) << second.failure;
    EXPECT_EQ(first.clockTexts, (std::set<std::string>{kFixedTime, kFixedDate}));
    EXPECT_EQ(second.clockTexts, first.clockTexts);
    EXPECT_EQ(first.area.size(), clientSize(kDorvanelWindow));
    EXPECT_EQ(pixelsUnlike(first.area, second.area), 0);
}

} // namespace
} // namespace dorvanel
