/*
 * Turns a number into its displayed text. Whole kinds print as decimal integers. Singles and
 * doubles go through generalText, with 7 and 15 significant digits. Dates go through partsOf and
 * print as a day, a time, or both.
 */
#include "display_text.h"

#include "clock.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace dorvanel {

namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// printf's %G, without its dependence on the C locale that Qt switches to the user's.
template <typename Real>
std::string generalText(Real value, int significantDigits) {
    if (value == 0)
        return "0"; // and never "-0"
    char buffer[32];
    // With a precision, general form matches printf's %g, so 1.5e20 at 7 digits gives "1.5e+20";
    // the next line turns it into "1.5E+20".
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                   std::chars_format::general, significantDigits)
                         .ptr;
    std::replace(std::begin(buffer), end, 'e', 'E');
    return {std::begin(buffer), end};
}

std::string dayText(const DateParts& parts) {
    char buffer[16];
    // The year is padded to four digits, so year 100 shows as 1/1/0100.
    std::snprintf(buffer, sizeof buffer, "%u/%u/%04d", parts.month, parts.day, parts.year);
    return buffer;
}

std::string timeText(const DateParts& parts) {
    // Hours 0 and 12 both read 12: hour 0 is 12 AM and hour 13 is 1 PM.
    const unsigned hour12 = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%u:%02u:%02u %s", hour12, parts.minute, parts.second,
                  parts.hour < 12 ? "AM" : "PM");
    return buffer;
}

// A date value on day 0 holds a time alone, one without a fraction a day alone.
std::string dateText(DynamicNumber date) {
    const DateParts parts = partsOf(date);
    const bool hasTime = parts.hour != 0 || parts.minute != 0 || parts.second != 0;
    // Day 0 counts as no day, so a value of 0 shows only "12:00:00 AM".
    const bool hasDay = parts.year != 1899 || parts.month != 12 || parts.day != 30;
    if (!hasDay)
        return timeText(parts);
    if (!hasTime)
        return dayText(parts);
    return dayText(parts) + ' ' + timeText(parts);
}

} // namespace

std::string displayText(DynamicNumber value) {
    switch (value.kind()) {
    case Kind::Int16:
    case Kind::Int32:
        return std::to_string(value.asInt32());
    case Kind::Single:
        return generalText(value.asSingle(), kSingleDigits);
    case Kind::Double:
        return generalText(value.asDouble(), kDoubleDigits);
    // Dates leave the switch and fall through to dateText below.
    case Kind::Date:
        break;
    }
    return dateText(value);
}

} // namespace dorvanel
