/*
 * Checks displayText, the text shown for a DynamicNumber, against fixed strings for each kind:
 * whole numbers, singles, doubles, and date and time values built with dateSerial and timeSerial.
 * Each test passes a list of value and text pairs to expectTexts, which compares them one at a
 * time.
 */
#include "clock.h"
#include "display_text.h"

#include <gtest/gtest.h>
#include <string>

namespace dorvanel {
namespace {

// One value paired with the exact string displayText must return for it.
struct Case {
    DynamicNumber value;
    const char* text;
};

// EXPECT_EQ rather than an assertion, so every pair is still checked after one fails and each
// mismatch is reported on its own.
void expectTexts(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(displayText(c.value), c.text);
}

TEST(DisplayText, WholeNumbersArePlain) {
    expectTexts({
        {DynamicNumber::fromInt16(1), "1"},
        {DynamicNumber::fromInt16(-32768), "-32768"},
        {DynamicNumber::fromInt32(280000), "280000"},
        {DynamicNumber::fromInt32(-2147483647 - 1), "-2147483648"},
    });
}

// 1234567 has seven digits and stays plain. 16777216 needs eight, so it is rounded to seven
// significant digits and shown with an E+07 exponent. Negative zero shows as plain 0.
TEST(DisplayText, SinglesShowUpToSevenSignificantDigits) {
    expectTexts({
        {DynamicNumber::fromSingle(741), "741"},
        {DynamicNumber::fromSingle(0.25f), "0.25"},
        {DynamicNumber::fromSingle(-0.25f), "-0.25"},
        {DynamicNumber::fromSingle(0.1f), "0.1"},
        {DynamicNumber::fromSingle(1.0f / 3), "0.3333333"},
        {DynamicNumber::fromSingle(370.5f), "370.5"},
        {DynamicNumber::fromSingle(1234567), "1234567"},
        {DynamicNumber::fromSingle(16777216), "1.677722E+07"},
        {DynamicNumber::fromSingle(3e38f), "3E+38"},
        {DynamicNumber::fromSingle(0.0001f), "0.0001"},
        {DynamicNumber::fromSingle(1e-7f), "1E-07"},
        {DynamicNumber::fromSingle(-0.0f), "0"},
    });
}

// The cut-off is the same at fifteen digits: 123456789012345 stays plain, while 1234567890123456
// has sixteen and becomes 1.23456789012346E+15.
TEST(DisplayText, DoublesShowUpToFifteenSignificantDigits) {
    expectTexts({
        {DynamicNumber::fromDouble(0.25), "0.25"},
        {DynamicNumber::fromDouble(0.1), "0.1"},
        {DynamicNumber::fromDouble(1.0 / 3), "0.333333333333333"},
        {DynamicNumber::fromDouble(-12345.678), "-12345.678"},
        {DynamicNumber::fromDouble(508), "508"},
        {DynamicNumber::fromDouble(123456789012345), "123456789012345"},
        {DynamicNumber::fromDouble(1234567890123456), "1.23456789012346E+15"},
        {DynamicNumber::fromDouble(1.5e20), "1.5E+20"},
        {DynamicNumber::fromDouble(-1.7976931348623157e308), "-1.79769313486232E+308"},
        {DynamicNumber::fromDouble(-1e-10), "-1E-10"},
        {DynamicNumber::fromDouble(-0.0), "0"},
    });
}

// A whole serial shows only a date, and a bare fraction shows only a time. A sum shows both. For
// -1.25 the quarter-day fraction is read as 6:00:00 AM on the day part, not as a time counted
// backwards.
TEST(DisplayText, DatesAndTimesInUsEnglish) {
    expectTexts({
        {dateSerial(2026, 12, 13), "12/13/2026"},
        {dateSerial(2027, 1, 5), "1/5/2027"},
        {dateSerial(100, 1, 1), "1/1/0100"},
        {timeSerial(0, 0, 0), "12:00:00 AM"},
        {timeSerial(9, 5, 7), "9:05:07 AM"},
        {timeSerial(12, 0, 0), "12:00:00 PM"},
        {timeSerial(13, 28, 31), "1:28:31 PM"},
        {timeSerial(23, 59, 59), "11:59:59 PM"},
        {dateSerial(2026, 12, 13) + timeSerial(18, 30, 0), "12/13/2026 6:30:00 PM"},
        {DynamicNumber::fromDate(-1.25), "12/29/1899 6:00:00 AM"},
        // A fraction that rounds up to midnight belongs to the next day.
        {DynamicNumber::fromDate(46369.9999999), "12/14/2026"},
    });
}

} // namespace
} // namespace dorvanel
