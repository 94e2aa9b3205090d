/*
 * Converts between calendar dates and date values, which count days from 30 December 1899 with the
 * time of day as the fraction, and reads the local clock. dateSerial and timeSerial build a value,
 * partsOf takes one apart to the nearest second, and Time and Date read the local time through
 * localNow, then build their value through those two builders.
 */
#include "clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace dorvanel {

namespace {

using namespace std::chrono;

// Day 0 of every date value; chrono's day arithmetic from it gives the serial, so 1 January 1900
// is 2.
constexpr sys_days kDayZero = year{1899} / December / 30;
constexpr long long kSecondsPerDay = 24 * 60 * 60;

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own tm, not a shared one.
    localtime_r(&now, &local);
    return local;
}

} // namespace

DynamicNumber dateSerial(int yearNumber, unsigned month, unsigned day) {
    const sys_days date = year{yearNumber} / month / day;
    return DynamicNumber::fromDate(static_cast<double>((date - kDayZero).count()));
}

DynamicNumber timeSerial(unsigned hour, unsigned minute, unsigned second) {
    // For example, 6:00:00 is 21600 seconds, a quarter of a day: 0.25.
    const unsigned seconds = (hour * 60 + minute) * 60 + second;
    return DynamicNumber::fromDate(static_cast<double>(seconds) / kSecondsPerDay);
}

// Before day 0 the whole part counts back but the fraction still counts forward: -1.25 is six in
// the morning of 29 December 1899.
DateParts partsOf(DynamicNumber date) {
    const double value = date.numericValue();
    const double wholeDays = std::trunc(value);
    long long dayNumber = static_cast<long long>(wholeDays);
    // Rounding to the nearest second can reach a whole day: 0.9999999 gives 86400, which the next
    // lines carry into the day.
    long long seconds = std::llround(std::fabs(value - wholeDays) * kSecondsPerDay);
    if (seconds == kSecondsPerDay) {
        seconds = 0;
        ++dayNumber; // the next day in the calendar, since the fraction counts forward
    }
    const year_month_day ymd{kDayZero + days{dayNumber}};
    return {static_cast<int>(ymd.year()),
            static_cast<unsigned>(ymd.month()),
            static_cast<unsigned>(ymd.day()),
            static_cast<unsigned>(seconds / 3600),
            static_cast<unsigned>(seconds / 60 % 60),
            static_cast<unsigned>(seconds % 60)};
}

DynamicNumber Time() {
    const std::tm now = localNow();
    return timeSerial(static_cast<unsigned>(now.tm_hour), static_cast<unsigned>(now.tm_min),
                      static_cast<unsigned>(now.tm_sec));
}

DynamicNumber Date() {
    const std::tm now = localNow();
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
    return dateSerial(now.tm_year + 1900, static_cast<unsigned>(now.tm_mon + 1),
                      static_cast<unsigned>(now.tm_mday));
}

} // namespace dorvanel
