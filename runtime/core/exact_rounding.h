#pragma once

namespace dorvanel {

// A result of an operation on two doubles, known exactly: the nearest double and what it leaves
// out. For a quotient the residue is only a number of the right sign (the rest is not a double).
struct ExactResult {
    double nearest = 0.0;
    double residue = 0.0;
};

[[nodiscard]] ExactResult exactSum(double a, double b) noexcept;
[[nodiscard]] ExactResult exactDifference(double a, double b) noexcept;
[[nodiscard]] ExactResult exactProduct(double a, double b) noexcept;
[[nodiscard]] ExactResult exactQuotient(double a, double b) noexcept;

// The single nearest to the exact result, ties to even: rounded once, never through an
// intermediate double rounding. May be infinite; the caller decides whether that overflows.
[[nodiscard]] float roundToSingle(ExactResult exact) noexcept;

// a / p + b / q for singles, with neither quotient nor the sum rounded: only the result is, once,
// to single, however far apart the two quotients lie.
[[nodiscard]] float singleOfQuotientSum(float a, float p, float b, float q) noexcept;

} // namespace dorvanel
