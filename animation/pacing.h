#pragma once

#include "dynamic_number.h"

namespace dorvanel {

inline constexpr DynamicNumber kPacingStep = DynamicNumber::fromInt16(1);
inline constexpr DynamicNumber kPacingLimit = DynamicNumber::fromInt32(280000);

// The animation's pace: counts pause up by one until it reaches the limit, through the dynamic
// numbers, so that every step costs the same count of additions and comparisons. Starting from
// the 16-bit 1 it ends holding the limit, a 32-bit integer. It neither sleeps nor yields.
void pacingWait(DynamicNumber& pause);

} // namespace dorvanel
