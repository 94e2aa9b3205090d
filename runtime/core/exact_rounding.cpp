#include "exact_rounding.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// The sign of the exact sum of the doubles: they are summed into an expansion of parts that do
// not overlap, whose largest part carries the sign (Shewchuk's grow-expansion).
int signOfSum(std::initializer_list<double> terms) noexcept {
    std::array<double, 8> parts{};
    std::size_t count = 0;
    for (double term : terms) {
        for (std::size_t i = 0; i < count; ++i) {
            const ExactResult sum = exactSum(term, parts[i]);
            term = sum.nearest;
            parts[i] = sum.residue;
        }
        parts[count++] = term;
    }
    for (std::size_t i = count; i-- > 0;)
        if (parts[i] != 0)
            return parts[i] > 0 ? 1 : -1;
    return 0;
}

// Where the exact (nearest + residue) / denominator lies against the double `boundary`: -1 below
// it, 0 on it, 1 above.
int compareQuotient(ExactResult numerator, double denominator, double boundary) noexcept {
    const ExactResult scaled = exactProduct(boundary, denominator);
    const int sign =
        signOfSum({numerator.nearest, numerator.residue, -scaled.nearest, -scaled.residue});
    return denominator > 0 ? sign : -sign;
}

bool hasEvenSignificand(float value) noexcept {
    return (std::bit_cast<std::uint32_t>(value) & 1U) == 0;
}

// A neighbour of a finite single, as a double: past the largest single, the power of two where
// rounding overflows.
double neighbour(float value, float direction) noexcept {
    const float next = std::nextafter(value, direction);
    if (std::isfinite(next))
        return next;
    return std::copysign(std::ldexp(1.0, std::numeric_limits<float>::max_exponent), direction);
}

// The single nearest the exact quotient, given the single nearest the quotient of its rounded
// numerator: the two quotients lie so close together that the answer is the candidate or one of its
// neighbours, on the far side of the midpoint between them. Midpoints of singles are doubles.
float nearestSingle(ExactResult numerator, double denominator, float candidate) noexcept {
    constexpr float kUp = std::numeric_limits<float>::infinity();
    for (const float direction : {kUp, -kUp}) {
        const double next = neighbour(candidate, direction);
        const double midpoint = (static_cast<double>(candidate) + next) / 2;
        const int side = compareQuotient(numerator, denominator, midpoint);
        const int outward = direction > 0 ? side : -side;
        if (outward > 0 || (outward == 0 && !hasEvenSignificand(candidate)))
            return static_cast<float>(next);
    }
    return candidate;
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
// a double. Their sum is exact too unless the terms lie far apart in magnitude (with whole extents
// and small divisors it always is); the quotient, rounded to the nearest double with the sign of
// what it leaves out, then rounds to single once. The divisors must not be 0.
float singleOfQuotientSum(float a, float p, float b, float q) noexcept {
    const double denominator = static_cast<double>(p) * q;
    const ExactResult numerator = exactSum(static_cast<double>(a) * q, static_cast<double>(b) * p);
    const float candidate = roundToSingle(exactQuotient(numerator.nearest, denominator));
    if (numerator.residue == 0)
        return candidate;
    // Past the largest single, the exact quotient may still round back below it.
    constexpr float kLargest = std::numeric_limits<float>::max();
    return nearestSingle(numerator, denominator,
                         std::isinf(candidate) ? std::copysign(kLargest, candidate) : candidate);
}

} // namespace dorvanel
