/*
 * Tests DynamicNumber arithmetic and its result kinds. Tables cover every pair of operand kinds,
 * and further tests cover widening of whole numbers at range edges, rounding to single,
 * conversions, modulo, comparison across kinds, and the RuntimeError code and message each failure
 * raises. Results go through expectSame, which checks kind as well as value, so a right value of
 * the wrong kind still fails.
 */
#include "dynamic_number.h"
#include "number_printer.h"
#include "runtime_error.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace dorvanel {
namespace {

DynamicNumber int16(std::int16_t value) {
    return DynamicNumber::fromInt16(value);
}
DynamicNumber int32(std::int32_t value) {
    return DynamicNumber::fromInt32(value);
}
DynamicNumber single(float value) {
    return DynamicNumber::fromSingle(value);
}
DynamicNumber real(double value) {
    return DynamicNumber::fromDouble(value);
}
DynamicNumber date(double days) {
    return DynamicNumber::fromDate(days);
}

// Same kind and the very same value: == alone would let 3 and 3.0 pass for each other.
void expectSame(DynamicNumber actual, DynamicNumber expected) {
    // EXPECT_EQ on the values is an exact comparison, so a result one rounding step away fails.
    EXPECT_EQ(actual.kind(), expected.kind()) << ::testing::PrintToString(actual);
    EXPECT_EQ(actual.numericValue(), expected.numericValue()) << ::testing::PrintToString(actual);
}

using Operation = std::function<DynamicNumber(DynamicNumber, DynamicNumber)>;
using ResultTable = std::array<std::array<DynamicNumber, 5>, 5>;

// One operand of each kind; every table below gives row op column for all 25 pairs.
const std::array<DynamicNumber, 5> kOperands = {int16(6), int32(100000), single(0.5f), real(0.25),
                                                date(45000)};

// The row gives the left operand and the column the right. SCOPED_TRACE names the pair in any
// failure.
void expectTable(const Operation& operation, const ResultTable& expected) {
    for (std::size_t row = 0; row < kOperands.size(); ++row) {
        for (std::size_t column = 0; column < kOperands.size(); ++column) {
            SCOPED_TRACE(::testing::PrintToString(kOperands[row]) + " op " +
                         ::testing::PrintToString(kOperands[column]));
            expectSame(operation(kOperands[row], kOperands[column]), expected[row][column]);
        }
    }
}

// Int16 + Int16 stays Int16, and a Single beside a whole number gives Single. A Double outranks
// both, and a Date outranks everything: single(0.5) + real(0.25) gives real(0.75).
TEST(DynamicNumberKinds, SumOfEveryPair) {
    expectTable(
        std::plus<>{},
        {{
            {int16(12), int32(100006), single(6.5f), real(6.25), date(45006)},
            {int32(100006), int32(200000), single(100000.5f), real(100000.25), date(145000)},
            {single(6.5f), single(100000.5f), single(1), real(0.75), date(45000.5)},
            {real(6.25), real(100000.25), real(0.75), real(0.5), date(45000.25)},
            {date(45006), date(145000), date(45000.5), date(45000.25), date(90000)},
        }});
}

// The same kinds as the sum, except that Date - Date gives a Double: 45000 - 45000 is real(0).
TEST(DynamicNumberKinds, DifferenceOfEveryPair) {
    expectTable(std::minus<>{},
                {{
                    {int16(0), int32(-99994), single(5.5f), real(5.75), date(-44994)},
                    {int32(99994), int32(0), single(99999.5f), real(99999.75), date(55000)},
                    {single(-5.5f), single(-99999.5f), single(0), real(0.25), date(-44999.5)},
                    {real(-5.75), real(-99999.75), real(-0.25), real(0), date(-44999.75)},
                    {date(44994), date(-55000), date(44999.5), date(44999.75), real(0)},
                }});
}

// A Date makes any product a Double. 100000 × 100000 = 1e10 leaves the Int32 range and becomes a
// Double, while 6 × single 0.5 stays single(3).
TEST(DynamicNumberKinds, ProductOfEveryPair) {
    expectTable(std::multiplies<>{},
                {{
                    {int16(36), int32(600000), single(3), real(1.5), real(270000)},
                    {int32(600000), real(1e10), single(50000), real(25000), real(4.5e9)},
                    {single(3), single(50000), single(0.25f), real(0.125), real(22500)},
                    {real(1.5), real(25000), real(0.125), real(0.0625), real(11250)},
                    {real(270000), real(4.5e9), real(22500), real(11250), real(2.025e9)},
                }});
}

// Whole over whole is always a Double, so 6 / 6 is real(1). A Single over a whole number or a
// Single stays Single: 100000 / 0.5 gives single(200000).
TEST(DynamicNumberKinds, QuotientOfEveryPair) {
    expectTable(std::divides<>{},
                {{
                    {real(1), real(6e-5), single(12), real(24), real(6.0 / 45000)},
                    {real(100000.0 / 6), real(1), single(200000), real(400000), real(100.0 / 45)},
                    {single(static_cast<float>(0.5 / 6)), single(5e-6f), single(1), real(2),
                     real(0.5 / 45000)},
                    {real(0.25 / 6), real(2.5e-6), real(0.5), real(1), real(0.25 / 45000)},
                    {real(7500), real(0.45), real(90000), real(180000), real(1)},
                }});
}

// Each result is computed while the cases array is built, so an exception in any entry fails the
// test before any comparison runs.
struct Case {
    DynamicNumber result;
    DynamicNumber expected;
};

// Whole numbers widen from 16 to 32 bits and from 32 bits to double as they leave each range,
// at either end, and never narrow again on their own.
TEST(DynamicNumberWidening, AtTheEdgesOfEachRange) {
    // The check is on the result, not the operands. 181 × 181 = 32761 stays Int16, but 256 × 128 =
    // 32768 becomes Int32. INT32_MIN + INT32_MAX = -1 stays Int32, and -32768 + -32768 becomes
    // Int32, not Double.
    const Case cases[] = {
        {int16(32766) + int16(1), int16(32767)},
        {int16(32767) + int16(1), int32(32768)},
        {int16(-32768) + int16(-1), int32(-32769)},
        {int16(-32767) - int16(1), int16(-32768)},
        {int16(-32768) - int16(1), int32(-32769)},
        {int16(-32768) * int16(-1), int32(32768)},
        {int16(181) * int16(181), int16(32761)},
        {int16(256) * int16(128), int32(32768)},
        {int32(32768) + int16(-1), int32(32767)},
        {int32(32768) - int32(1), int32(32767)},
        {int32(INT32_MAX) + int16(1), real(2147483648.0)},
        {int32(INT32_MIN) - int16(1), real(-2147483649.0)},
        {int32(INT32_MIN) * int16(-1), real(2147483648.0)},
        {int32(65536) * int32(65536), real(4294967296.0)},
        {int32(INT32_MAX) + int32(INT32_MAX), real(4294967294.0)},
        // Past either end of the 32-bit range, whichever operand is the 16-bit one.
        {int32(INT32_MIN) + int16(-1), real(-2147483649.0)},
        {int16(-1) + int32(INT32_MIN), real(-2147483649.0)},
        {int16(1) + int32(INT32_MAX), real(2147483648.0)},
        {int32(INT32_MIN) + int32(INT32_MIN), real(-4294967296.0)},
        {int32(INT32_MIN) + int32(INT32_MAX), int32(-1)},
        {int16(-32768) + int16(-32768), int32(-65536)},
    };
    for (const Case& c : cases)
        expectSame(c.result, c.expected);
}

// A single result is the single nearest the exact result. Rounding the 32-bit operand to single
// first, or the result to double first, lands on the other side of a tie.
TEST(DynamicNumberRounding, SingleResultsAreRoundedOnceFromTheExactValue) {
    // Near 2^24 a double's spacing is 2^-28. In double, 16777217 + 2^-40 rounds back to 16777217,
    // a tie that goes down to 16777216, so the expected 16777218 needs the exact sum.
    const float tiny = std::ldexp(1.0f, -40);
    const Case cases[] = {
        // 16777217 + 2^-40 lies just above the tie between 16777216 and 16777218.
        {int32(16777217) + single(tiny), single(16777218.0f)},
        {int32(16777217) - single(-tiny), single(16777218.0f)},
        {int32(16777217) - single(tiny), single(16777216.0f)},
        // An exact tie goes to the even neighbour.
        {int32(16777217) * single(1.0f), single(16777216.0f)},
        {int32(16777219) * single(1.0f), single(16777220.0f)},
        {int32(33554435) / single(2.0f), single(16777218.0f)},
        {single(1.0f) / int16(3), single(1.0f / 3.0f)},
    };
    for (const Case& c : cases)
        expectSame(c.result, c.expected);
}

// Int32 to single rounds ties to even, as arithmetic does. Single to double keeps the value
// exactly, so 0.1f becomes the double equal to 0.1f, not 0.1.
TEST(DynamicNumberRounding, ConversionsKeepTheValueOrRoundItOnce) {
    const Case cases[] = {
        {int16(741).toSingle(), single(741)},
        {int32(16777217).toSingle(), single(16777216.0f)},
        {int32(16777219).toSingle(), single(16777220.0f)},
        {real(0.1).toSingle(), single(0.1f)},
        {date(45000.5).toSingle(), single(45000.5f)},
        {single(0.1f).toDouble(), real(static_cast<double>(0.1f))},
        {int32(-7).toDouble(), real(-7)},
        {date(45000.5).toDouble(), real(45000.5)},
    };
    for (const Case& c : cases)
        expectSame(c.result, c.expected);
}

// Both operands round to whole numbers, halves to the even neighbour; the remainder takes the
// dividend's sign.
TEST(DynamicNumberModulo, RoundsHalvesToEvenAndKeepsTheDividendsSign) {
    // For example, 34.5 rounds to 34 and 34 mod 32 is 2. In 7 mod 2.5 the divisor rounds to 2,
    // giving 1. -2147483648.5 rounds to -2147483648, still in range, and gives -8. The date
    // 45000.5 rounds to 45000, and 45000 - 7 × 6428 = 4.
    const Case cases[] = {
        {mod(real(0.5), int16(3)), int32(0)},
        {mod(real(1.5), int16(3)), int32(2)},
        {mod(real(2.5), int16(3)), int32(2)},
        {mod(real(3.5), int16(3)), int32(1)},
        {mod(real(-2.5), int16(3)), int32(-2)},
        {mod(single(0.25f), int16(32)), int32(0)},
        {mod(real(34.5), int16(32)), int32(2)},
        {mod(int16(7), real(2.5)), int32(1)},
        {mod(int16(-7), int16(3)), int16(-1)},
        {mod(int16(7), int16(-3)), int16(1)},
        {mod(int16(-7), int16(-3)), int16(-1)},
        {mod(int16(0), int16(5)), int16(0)},
        {mod(int32(100000), int16(7)), int32(5)},
        {mod(int32(INT32_MIN), int16(-1)), int32(0)},
        {mod(real(-2147483648.5), int16(10)), int32(-8)},
        {mod(date(45000.5), int16(7)), int32(4)},
    };
    for (const Case& c : cases)
        expectSame(c.result, c.expected);
}

// sign is 0 for equal values and otherwise only its sign matters.
struct Order {
    DynamicNumber a;
    DynamicNumber b;
    int sign; // of a - b
};

TEST(DynamicNumberComparison, ComparesValuesWhateverTheKinds) {
    // The values are compared, not converted to a common kind first. Int32 16777217 is above
    // single 16777216, single 0.1f is slightly above double 0.1, and -0.0 equals Int16 0.
    const Order orders[] = {
        {int16(1), int32(1), 0},
        {int16(1), single(1), 0},
        {int32(1), real(1), 0},
        {real(1), date(1), 0},
        {int16(2), single(2.5f), -1},
        {int32(280000), int16(32767), 1},
        {int32(16777217), single(16777216.0f), 1},
        {single(0.1f), real(0.1), 1},
        {real(-0.0), int16(0), 0},
        {date(45000), int32(45001), -1},
        {int32(INT32_MIN), int16(-32768), -1},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(::testing::PrintToString(o.a) + " vs " + ::testing::PrintToString(o.b));
        EXPECT_EQ(o.a < o.b, o.sign < 0);
        EXPECT_EQ(o.a > o.b, o.sign > 0);
        EXPECT_EQ(o.a != o.b, o.sign != 0);
        // Swapping the operands must give the mirror result.
        EXPECT_EQ(o.b<o.a, o.sign> 0); // the same order, asked the other way round
    }
}

// Fails when nothing is raised. An exception other than RuntimeError is not caught and fails the
// test on its own.
void expectRaises(const std::function<void()>& operation, RuntimeError::Code code,
                  const char* message) {
    try {
        operation();
        ADD_FAILURE() << "no error raised, expected " << message;
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), code);
        EXPECT_STREQ(error.what(), message);
    }
}

// Overflow covers infinite double and single results, toSingle past the single range, a Date
// leaving its range, constructing an out-of-range date, and modulo operands that round outside
// Int32. A -0.0 divisor and a modulo divisor of 0.5, which rounds to 0, are divisions by zero. NaN
// raises InvalidCall instead.
TEST(DynamicNumberErrors, RaiseTheRuntimeErrorWithItsMessage) {
    using Code = RuntimeError::Code;
    constexpr double huge = std::numeric_limits<double>::max();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case is held as a std::function, so its operation runs only inside expectRaises and not
    // while the array is built.
    const struct {
        std::function<void()> operation;
        Code code;
        const char* message;
    } cases[] = {
        {[] { (void)(real(huge) + real(huge)); }, Code::Overflow, "Overflow"},
        {[] { (void)(real(-huge) - real(huge)); }, Code::Overflow, "Overflow"},
        {[] { (void)(real(1e306) * int16(1000)); }, Code::Overflow, "Overflow"},
        {[] { (void)(real(1e300) / real(1e-300)); }, Code::Overflow, "Overflow"},
        {[] { (void)(single(3e38f) * int16(2)); }, Code::Overflow, "Overflow"},
        {[] { (void)(single(3e38f) + single(3e38f)); }, Code::Overflow, "Overflow"},
        {[] { (void)real(1e300).toSingle(); }, Code::Overflow, "Overflow"},
        {[] { (void)(date(2958465.5) + int16(1)); }, Code::Overflow, "Overflow"},
        {[] { (void)date(-657435); }, Code::Overflow, "Overflow"},
        {[] { (void)mod(real(2147483647.5), int16(3)); }, Code::Overflow, "Overflow"},
        {[] { (void)mod(int16(3), real(-3e9)); }, Code::Overflow, "Overflow"},
        {[] { (void)real(std::numeric_limits<double>::infinity()); }, Code::Overflow, "Overflow"},
        {[] { (void)(int16(1) / int16(0)); }, Code::DivisionByZero, "Division by zero"},
        {[] { (void)(real(0) / single(0)); }, Code::DivisionByZero, "Division by zero"},
        {[] { (void)(single(1) / real(-0.0)); }, Code::DivisionByZero, "Division by zero"},
        {[] { (void)mod(int16(5), int16(0)); }, Code::DivisionByZero, "Division by zero"},
        {[] { (void)mod(int16(5), real(0.5)); }, Code::DivisionByZero, "Division by zero"},
        {[] { (void)real(nan); }, Code::InvalidCall, "Invalid procedure call or argument"},
        {[] { (void)single(std::nanf("")); }, Code::InvalidCall,
         "Invalid procedure call or argument"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Failures carry the case's index in the array.
        SCOPED_TRACE(i);
        expectRaises(cases[i].operation, cases[i].code, cases[i].message);
    }
}

// x keeps its value because the assignment happens only after operator* returns, and here it
// throws first.
TEST(DynamicNumberErrors, AnOperandIsLeftAsItWasWhenTheOperationFails) {
    DynamicNumber x = single(3e38f);
    EXPECT_THROW(x = x * int16(10), RuntimeError);
    expectSame(x, single(3e38f));
}

} // namespace
} // namespace dorvanel
