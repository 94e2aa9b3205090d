#include "exact_rounding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dorvanel {

namespace {

bool hasEvenSignificand(double value) noexcept {
    return (std::bit_cast<std::uint64_t>(value) & 1U) == 0;
}

double towards(double value, double direction) noexcept {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return std::nextafter(value, direction > 0 ? infinity : -infinity);
}

} // namespace

// Knuth's two-sum: the rounding error of a + b, itself a double.
ExactResult exactSum(double a, double b) noexcept {
    const double sum = a + b;
    const double bPart = sum - a;
    const double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

ExactResult exactDifference(double a, double b) noexcept {
    return exactSum(a, -b);
}

ExactResult exactProduct(double a, double b) noexcept {
    const double product = a * b;
    return {product, std::fma(a, b, -product)};
}

ExactResult exactQuotient(double a, double b) noexcept {
    const double quotient = a / b;
    const double remainder = std::fma(-quotient, b, a);
    if (remainder == 0)
        return {quotient, 0.0};
    return {quotient, std::copysign(1.0, remainder) * std::copysign(1.0, b)};
}

// Rounding the exact result to odd in double keeps enough of it (53 bits against the single's 24)
// that the one rounding to single that follows lands where a direct rounding would.
float roundToSingle(ExactResult exact) noexcept {
    double roundedToOdd = exact.nearest;
    if (exact.residue != 0 && hasEvenSignificand(roundedToOdd))
        roundedToOdd = towards(roundedToOdd, exact.residue);
    return static_cast<float>(roundedToOdd);
}

// Over the common denominator p * q the numerator a * q + b * p has products of singles, exact in
// a double, and a sum that is exact unless the terms differ greatly in magnitude (with whole
// extents and small divisors it always is). The quotient, rounded to the nearest double with the
// sign of what it leaves out, then rounds to single once. The divisors must not be 0.
float singleOfQuotientSum(float a, float p, float b, float q) noexcept {
    const double denominator = static_cast<double>(p) * q;
    const ExactResult numerator = exactSum(static_cast<double>(a) * q, static_cast<double>(b) * p);
    if (numerator.residue == 0)
        return roundToSingle(exactQuotient(numerator.nearest, denominator));
    // Terms that far apart: the 64-bit significand of a long double carries the smaller one
    // well past the single's 24 bits, close enough for every case but an exact tie.
    const long double value = static_cast<long double>(a) / p + static_cast<long double>(b) / q;
    return static_cast<float>(value);
}

} // namespace dorvanel
