/*
 * Each function takes the number's numeric value as a double, applies the C library function to it
 * and wraps the double result back up.
 */
#include "maths.h"

#include <cmath>

namespace dorvanel {

DynamicNumber Tan(DynamicNumber radians) {
    return DynamicNumber::fromDouble(std::tan(radians.numericValue()));
}

DynamicNumber Cos(DynamicNumber radians) {
    return DynamicNumber::fromDouble(std::cos(radians.numericValue()));
}

DynamicNumber Sin(DynamicNumber radians) {
    return DynamicNumber::fromDouble(std::sin(radians.numericValue()));
}

} // namespace dorvanel
