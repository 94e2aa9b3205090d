#pragma once

#include "dynamic_number.h"

namespace dorvanel {

// A date value taken apart on the calendar, to the nearest second.
struct DateParts {
    int year = 1899;
    unsigned month = 12;
    unsigned day = 30;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
};

// Midnight of a day of the proleptic Gregorian calendar.
[[nodiscard]] DynamicNumber dateSerial(int year, unsigned month, unsigned day);
// A time of day on day 0, the way a date value holds a time alone.
[[nodiscard]] DynamicNumber timeSerial(unsigned hour, unsigned minute, unsigned second);
[[nodiscard]] DateParts partsOf(DynamicNumber date);

// The local clock, read at the call.
[[nodiscard]] DynamicNumber Time();
[[nodiscard]] DynamicNumber Date();

} // namespace dorvanel
