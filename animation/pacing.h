#pragma once

#include "dynamic_number.h"

#include <cstdint>

namespace dorvanel {

// Where the count ends, and how many additions take it there from the 16-bit 1 a step starts at.
inline constexpr std::int32_t kPacingLimitValue = 280000;
inline constexpr std::int32_t kPacingAdditions = kPacingLimitValue - 1;

inline constexpr DynamicNumber kPacingStep = DynamicNumber::fromInt16(1);
inline constexpr DynamicNumber kPacingLimit = DynamicNumber::fromInt32(kPacingLimitValue);

// The animation's pace: counts pause up by one until it reaches the limit, through the dynamic
// numbers, so that every step costs the same count of additions and comparisons. Starting from
// the 16-bit 1 it ends holding the limit, a 32-bit integer. It neither sleeps nor yields.
void pacingWait(DynamicNumber& pause);

} // namespace dorvanel
