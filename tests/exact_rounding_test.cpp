// Sums of two quotients of singles, rounded once to single.
#include "exact_rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace dorvanel {
namespace {

TEST(SingleOfQuotientSum, RoundsTheExactValueOnce) {
    struct Case {
        const char* name;
        float a, p, b, q;
        float expected;
    };
    const float largest = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"the references of the stored window", 741.0f, 2.0f, 1016.0f, 10.0f, 472.1f},
        {"an exact tie goes to the even neighbour", 16777217.0f, 2.0f, 0.0f, 1.0f, 8388608.0f},
        // Quotients far apart in magnitude, each just beyond a tie between two singles by less
        // than a long double can hold, so that a sum in long double lands on the tie.
        {"far apart 1", 0x1.6dc9b0p+23f, 0x1.204f88p+23f, 0x1.df3f48p+0f, 0x1.42e84cp+22f,
         0x1.44cb62p+0f},
        {"far apart 2", 0x1.3fbcc2p+24f, 0x1.6b7f32p+23f, 0x1.1d6238p+0f, 0x1.896a44p+22f,
         0x1.c25ceep+0f},
        {"far apart 3", 0x1.0b3a8ep+24f, 0x1.0e838ep+23f, 0x1.1d99fep+3f, 0x1.59a568p+22f,
         0x1.f9c85ap+0f},
        {"far apart, at the largest single", largest, 1.0f, 1.0f, 3.0f, largest},
        {"far apart, past it", largest, 0.5f, 1.0f, 3.0f, std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(singleOfQuotientSum(c.a, c.p, c.b, c.q), c.expected) << c.name;
}

} // namespace
} // namespace dorvanel
