/*
 * Checks that Tan, Cos and Sin, given Int16, Int32, Single, Double and Date arguments, each return
 * a Double equal to std::tan, std::cos or std::sin of the argument's numeric value.
 */
#include "maths.h"

#include <cmath>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

// The functions must be the C library's to the last bit, whatever the argument's kind.
TEST(Maths, TanCosSinGiveTheLibrarysDoubles) {
    const DynamicNumber arguments[] = {
        DynamicNumber::fromInt16(0),       DynamicNumber::fromInt16(-3),
        DynamicNumber::fromInt32(100000),  DynamicNumber::fromSingle(508.0f),
        DynamicNumber::fromSingle(370.5f), DynamicNumber::fromDouble(1e10),
        DynamicNumber::fromDouble(-0.125), DynamicNumber::fromDate(45000.5),
    };
    for (const DynamicNumber& argument : arguments) {
        const double x = argument.numericValue();
        const DynamicNumber results[] = {Tan(argument), Cos(argument), Sin(argument)};
        const double expected[] = {std::tan(x), std::cos(x), std::sin(x)};
        for (int i = 0; i < 3; ++i) {
            // EXPECT_EQ on doubles has no tolerance, so a result computed in single precision or
            // by another formula fails even when it is close.
            EXPECT_TRUE(results[i].isDouble());
            EXPECT_EQ(results[i].asDouble(), expected[i]) << "function " << i << " of " << x;
        }
    }
}

} // namespace
} // namespace dorvanel
