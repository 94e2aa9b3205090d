#include "pacing.h"

#include <gtest/gtest.h>

namespace dorvanel {
namespace {

TEST(PacingWait, CountsFromOneToTheLimitAndEndsAsA32BitInteger) {
    DynamicNumber pause = DynamicNumber::fromInt16(1);
    pacingWait(pause);
    EXPECT_TRUE(pause.isInt32());
    EXPECT_EQ(pause.asInt32(), 280000);
}

// The test follows the addition: a count already at or past the limit still takes one step.
TEST(PacingWait, AlwaysAddsAtLeastOnce) {
    DynamicNumber pause = DynamicNumber::fromInt32(280000);
    pacingWait(pause);
    EXPECT_EQ(pause.asInt32(), 280001);
}

} // namespace
} // namespace dorvanel
