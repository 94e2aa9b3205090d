#pragma once

// A run prints the time and the date, and samples colours from what it printed: two runs draw
// the same picture only if they read the same clock. The tests therefore start the program and
// the replay with the wall clock stopped at one moment, through Debian's libfaketime. Only the
// wall clock: the monotonic clock, which Qt's timers and the event loop read, and the processor
// time go on as ever, and so does the clock of the test itself.
#include <string>
#include <vector>

namespace dorvanel {

// The moment the wall clock shows: the last second of a year, so that a clock that kept running
// would turn the hour, the day and the year at once. Then the same moment as the run prints it.
inline constexpr const char* kFixedMoment = "2026-12-31 23:59:59";
inline constexpr const char* kFixedTime = "11:59:59 PM";
inline constexpr const char* kFixedDate = "12/31/2026";

// Entries for a ChildProcess's environment that stop its wall clock at that moment.
[[nodiscard]] std::vector<std::string> fixedClockEnvironment();

// The environment given, with the clock stopped.
[[nodiscard]] std::vector<std::string> withFixedClock(std::vector<std::string> environment);

} // namespace dorvanel
