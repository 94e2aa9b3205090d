/*
 * Checks the date and time functions against known day serials and the system clock. dateSerial
 * and timeSerial build date-kind numbers whose whole part counts days and whose fraction is the
 * time of day, and partsOf takes them apart again, so each case is checked both ways. Date and
 * Time are compared with localtime_r readings taken just before and after each call, through
 * helpers that compare a calendar day or a second of the day.
 */
#include "clock.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

// Serial 0 is 1899-12-30, so 1900-01-01 is 2; the cases run from year 100 to 9999 and below zero,
// each turned into a serial and back into the same day.
TEST(Clock, SerialNumbersCountDaysFromTheEndOf1899) {
    const struct {
        int year;
        unsigned month;
        unsigned day;
        double serial;
    } cases[] = {
        {1899, 12, 30, 0},    {1900, 1, 1, 2},      {2000, 1, 1, 36526},     {2026, 12, 13, 46369},
        {1800, 1, 1, -36522}, {100, 1, 1, -657434}, {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        const DynamicNumber date = dateSerial(c.year, c.month, c.day);
        EXPECT_TRUE(date.isDate());
        EXPECT_EQ(date.asDate(), c.serial) << c.year << '-' << c.month << '-' << c.day;
        const DateParts parts = partsOf(date);
        EXPECT_EQ(parts.year, c.year);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, c.day);
    }
}

TEST(Clock, TimeSerialIsTheFractionOfADay) {
    // Six hours is a quarter of 24 hours, so 0.25; 18 hours gives 0.75.
    EXPECT_EQ(timeSerial(6, 0, 0).asDate(), 0.25);
    EXPECT_EQ(timeSerial(18, 0, 0).asDate(), 0.75);
    const DateParts parts = partsOf(timeSerial(13, 28, 31));
    EXPECT_EQ(parts.hour, 13U);
    EXPECT_EQ(parts.minute, 28U);
    EXPECT_EQ(parts.second, 31U);
}

// The fraction of a day counts forward from its whole day, before day 0 too: a time that rounds
// up to midnight moves to the next day, later in the calendar whatever the sign.
TEST(Clock, ATimeRoundingUpToMidnightMovesToTheNextDay) {
    struct Case {
        double serial;
        int year;
        unsigned month;
        unsigned day;
    };
    // 1.9999999 rounds up to serial 2, which is 1900-01-01; -1.9999999 is day -1 plus 0.9999999,
    // which reaches day 0; -2.25 stays on day -2 with a quarter day after it.
    for (const Case c :
         {Case{1.9999999, 1900, 1, 1}, Case{-1.9999999, 1899, 12, 30}, Case{-2.25, 1899, 12, 28}}) {
        SCOPED_TRACE(c.serial);
        const DateParts parts = partsOf(DynamicNumber::fromDate(c.serial));
        EXPECT_EQ(parts.year, c.year);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, c.day);
    }
    // The day a time rounds into begins at midnight, so no hour, minute or second is left over.
    const DateParts midnight = partsOf(DynamicNumber::fromDate(-1.9999999));
    EXPECT_EQ(midnight.hour + midnight.minute + midnight.second, 0U);
}

std::tm localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

bool sameDay(const DateParts& parts, const std::tm& local) {
    return parts.year == local.tm_year + 1900 &&
           parts.month == static_cast<unsigned>(local.tm_mon + 1) &&
           parts.day == static_cast<unsigned>(local.tm_mday);
}

// Seconds since midnight, for comparing a clock reading without its date.
unsigned secondOfDay(const DateParts& parts) {
    return (parts.hour * 60 + parts.minute) * 60 + parts.second;
}

unsigned secondOfDay(const std::tm& local) {
    return static_cast<unsigned>((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec);
}

// The clock is read around each call, so that midnight or a second passing in between cannot
// fail the test.
TEST(Clock, DateIsTodayAtMidnight) {
    const std::tm before = localTime();
    const DynamicNumber today = Date();
    const std::tm after = localTime();
    ASSERT_TRUE(today.isDate());
    EXPECT_EQ(today.asDate(), std::floor(today.asDate()));
    const DateParts parts = partsOf(today);
    EXPECT_TRUE(sameDay(parts, before) || sameDay(parts, after));
}

TEST(Clock, TimeIsNowOnDayZero) {
    const std::tm before = localTime();
    const DynamicNumber now = Time();
    const std::tm after = localTime();
    ASSERT_TRUE(now.isDate());
    EXPECT_GE(now.asDate(), 0.0);
    EXPECT_LT(now.asDate(), 1.0);
    const unsigned second = secondOfDay(partsOf(now));
    // Where the readings go backwards, midnight passed between them and no range holds, so the
    // check is skipped.
    if (secondOfDay(before) <= secondOfDay(after)) {
        EXPECT_GE(second, secondOfDay(before));
        EXPECT_LE(second, secondOfDay(after));
    }
}

} // namespace
} // namespace dorvanel
