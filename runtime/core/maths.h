#pragma once

#include "dynamic_number.h"

namespace dorvanel {

// Radians in, double out, straight from the C library: the walker's path depends on every bit.
[[nodiscard]] DynamicNumber Tan(DynamicNumber radians);
[[nodiscard]] DynamicNumber Cos(DynamicNumber radians);
[[nodiscard]] DynamicNumber Sin(DynamicNumber radians);

} // namespace dorvanel
