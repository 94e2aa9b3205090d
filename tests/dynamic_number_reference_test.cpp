// The dynamic numbers against a reference written here from the rules alone: whole numbers in 64
// bits, singles from the exact result in long double (wide enough that rounding it to single is
// rounding the exact value once), doubles by the IEEE double operation. Millions of random
// operations over every pair of kinds, with a fixed seed, compared kind and bits.
#include "dynamic_number.h"
#include "number_printer.h"
#include "runtime_error.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace dorvanel {
namespace {

using Code = RuntimeError::Code;

// The order must match kOperations and kOperationNames, which are indexed by this enum's value.
enum class Operation { Add, Subtract, Multiply, Divide, Modulo };

// Either an error code or a kind and value. A double holds every Int16, Int32, single and date
// value exactly, so sameOutcome can compare results of any kind bit by bit.
struct Outcome {
    std::optional<Code> error;
    Kind kind = Kind::Int16;
    double value = 0;
};

bool isWholeKind(Kind kind) {
    return kind == Kind::Int16 || kind == Kind::Int32;
}

// Kind and value keep their defaults, so a failure is compared by its code alone.
Outcome failure(Code code) {
    return {code};
}

// An infinite result is an Overflow. For a Date only the whole-day part is range-checked:
// trunc(2958465.5) is 2958465 and passes, while 2958466 fails.
Outcome real(Kind kind, double value) {
    if (std::isinf(value))
        return failure(Code::Overflow);
    if (kind == Kind::Date && (std::trunc(value) < -657434 || std::trunc(value) > 2958465))
        return failure(Code::Overflow);
    return {std::nullopt, kind, value};
}

// The exact 64-bit result picks the narrowest kind. Int16 is used only when both operands were
// Int16. For example, 32767 + 1 from two Int16 gives Int32 32768, and INT32_MAX + 1 gives Double
// 2147483648.
Outcome whole(std::int64_t value, bool bothInt16) {
    if (bothInt16 && value >= INT16_MIN && value <= INT16_MAX)
        return {std::nullopt, Kind::Int16, static_cast<double>(value)};
    if (value >= INT32_MIN && value <= INT32_MAX)
        return {std::nullopt, Kind::Int32, static_cast<double>(value)};
    return real(Kind::Double, static_cast<double>(value));
}

// Modulo is dispatched to referenceModulo before apply is ever called, so the default branch only
// ever divides.
template <typename T>
T apply(Operation operation, T a, T b) {
    switch (operation) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    default:
        return a / b;
    }
}

// What the long double result leaves out, by its sign: exact for sums (two-sum) and quotients
// (the remainder, by a fused multiply-add); products of these operands are exact already.
long double leftOut(Operation operation, long double x, long double y, long double result) {
    switch (operation) {
    case Operation::Add:
    case Operation::Subtract: {
        // Negating y turns a subtraction into a sum, so one two-sum covers both. bPart is the
        // share of b that reached result, and the two bracketed terms are what was lost from x and
        // from b.
        const long double b = operation == Operation::Add ? y : -y;
        const long double bPart = result - x;
        return (x - (result - bPart)) + (b - bPart);
    }
    case Operation::Divide:
        // fmal gives x - result*y exactly, the remainder. Multiplying by the sign of y gives the
        // sign of x/y - result, which is remainder/y.
        return std::fmal(-result, y, x) * (y < 0 ? -1 : 1);
    default:
        // A product reaching singleOf has at most a 24-bit single times a 32-bit whole, which is
        // 56 bits and fits the 64-bit long double significand.
        return 0;
    }
}

// The single nearest the exact result. A long double holds 40 bits more than a single; where it
// is not exact, its last bit is made odd in the direction of what it left out, so that rounding
// it to single cannot land on a false tie.
float singleOf(Operation operation, double x, double y) {
    // Widening x and y to long double is exact, so this operation rounds the exact result at most
    // once.
    long double result = apply<long double>(operation, x, y);
    const long double rest = leftOut(operation, x, y, result);
    // A true tie between two singles has a zero last bit in the long double. Nudging only an even
    // result toward the left-out part moves a false tie off the midpoint, while an odd last bit
    // already sits off every tie.
    if (rest != 0 && (std::bit_cast<std::array<std::uint64_t, 2>>(result)[0] & 1) == 0)
        result = std::nextafterl(result, rest > 0 ? INFINITY : -INFINITY);
    // A value beyond the single range becomes infinity here, and real() reports that as Overflow.
    return static_cast<float>(result);
}

Outcome referenceModulo(DynamicNumber a, DynamicNumber b) {
    // nearbyintl in the default rounding mode sends halves to the even neighbour: 2.5 becomes 2
    // and 3.5 becomes 4. The range check comes after rounding, so -2147483648.5 rounds to
    // -2147483648 and stays in range.
    const long double dividend = std::nearbyintl(a.numericValue());
    const long double divisor = std::nearbyintl(b.numericValue());
    if (dividend < INT32_MIN || dividend > INT32_MAX || divisor < INT32_MIN || divisor > INT32_MAX)
        return failure(Code::Overflow);
    if (divisor == 0)
        return failure(Code::DivisionByZero);
    // In 64 bits INT32_MIN % -1 cannot overflow. % truncates, so the remainder keeps the
    // dividend's sign: -7 % 3 is -1.
    const auto remainder = static_cast<std::int64_t>(dividend) % static_cast<std::int64_t>(divisor);
    // Any operand that is not Int16, including a single or a date, makes the remainder Int32.
    return whole(remainder, a.isInt16() && b.isInt16());
}

Outcome reference(Operation operation, DynamicNumber a, DynamicNumber b) {
    if (operation == Operation::Modulo)
        return referenceModulo(a, b);
    // numericValue() == 0 is also true for -0.0, and this check comes before any kind rule.
    if (operation == Operation::Divide && b.numericValue() == 0)
        return failure(Code::DivisionByZero);
    const double x = a.numericValue();
    const double y = b.numericValue();
    const bool product = operation == Operation::Multiply || operation == Operation::Divide;
    // With a Date operand, + and - give a Date, except that Date - Date gives a Double. * and /
    // always give a Double.
    if (a.isDate() || b.isDate()) {
        const bool dateDifference = operation == Operation::Subtract && a.isDate() && b.isDate();
        return real(product || dateDifference ? Kind::Double : Kind::Date, apply(operation, x, y));
    }
    // No Date is present, so any Double operand makes the result Double.
    if (a.isDouble() || b.isDouble())
        return real(Kind::Double, apply(operation, x, y));
    if (isWholeKind(a.kind()) && isWholeKind(b.kind())) {
        // Whole over whole is always a Double, even when it divides evenly.
        if (operation == Operation::Divide)
            return real(Kind::Double, x / y);
        // Both operands are taken as Int32. The largest magnitude product, 2^31 × 2^31 = 2^62,
        // still fits the 64-bit type, so whole() sees the exact value.
        return whole(apply<std::int64_t>(operation, a.asInt32(), b.asInt32()),
                     a.isInt16() && b.isInt16());
    }
    // Only pairs with at least one Single and no Double or Date reach here.
    return real(Kind::Single, singleOf(operation, x, y));
}

// Runs the operator under test. A RuntimeError becomes an Outcome compared by code, while an
// exception of any other type escapes and fails the test.
Outcome actual(Operation operation, DynamicNumber a, DynamicNumber b) {
    try {
        DynamicNumber result;
        switch (operation) {
        case Operation::Add:
            result = a + b;
            break;
        case Operation::Subtract:
            result = a - b;
            break;
        case Operation::Multiply:
            result = a * b;
            break;
        case Operation::Divide:
            result = a / b;
            break;
        case Operation::Modulo:
            result = mod(a, b);
            break;
        }
        return {std::nullopt, result.kind(), result.numericValue()};
    } catch (const RuntimeError& error) {
        return failure(error.code());
    }
}

// Both must fail with the same code, or both succeed with the same kind and bits. Comparing bits
// is stricter than ==: -0.0 and 0.0 differ.
bool sameOutcome(const Outcome& a, const Outcome& b) {
    if (a.error || b.error)
        return a.error == b.error;
    return a.kind == b.kind &&
           std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}

// Random values of each kind, with their edges, exact halves and extremes well represented.
class Values {
public:
    // A fixed seed makes the sequence, and so any reported mismatch, repeat on every run.
    explicit Values(std::uint64_t seed) : random_(seed) {}

    // Dates are drawn uniformly, fractions included, over the same whole-day bounds that real()
    // accepts.
    DynamicNumber of(Kind kind) {
        switch (kind) {
        case Kind::Int16:
            return DynamicNumber::fromInt16(static_cast<std::int16_t>(
                pick({0, 1, -1, 2, 3, INT16_MAX, INT16_MIN, INT16_MAX - 1, 181, -182}, 0xFFFF)));
        case Kind::Int32:
            return DynamicNumber::fromInt32(static_cast<std::int32_t>(
                pick({0, 1, -1, INT32_MAX, INT32_MIN, 65535, -65536, 46341, -46341, 32768},
                     0xFFFFFFFF)));
        case Kind::Single:
            return DynamicNumber::fromSingle(single());
        case Kind::Double:
            return DynamicNumber::fromDouble(dbl());
        case Kind::Date:
            return DynamicNumber::fromDate(
                std::uniform_real_distribution<double>(-657434, 2958465)(random_));
        }
        return {};
    }

private:
    // One draw in three takes a listed edge. The rest take random bits masked to the width and
    // sign-extended through the cast, so masked bits 0xFFFF give -1 for 16 bits.
    std::int64_t pick(std::initializer_list<std::int64_t> edges, std::uint32_t mask) {
        if (random_() % 3 == 0)
            return *(edges.begin() + random_() % edges.size());
        const auto bits = static_cast<std::uint32_t>(random_()) & mask;
        return mask == 0xFFFF ? static_cast<std::int16_t>(bits) : static_cast<std::int32_t>(bits);
    }

    // Four equally likely shapes: small halves, a 24-bit whole scaled by a power of two, values
    // near FLT_MAX, and random bit patterns. Non-finite patterns are drawn again.
    float single() {
        switch (random_() % 4) {
        case 0:
            // random_() % 2001 - 1000 lies in [-1000, 1000], so halving gives [-500, 500] in steps
            // of 0.5.
            return static_cast<float>(static_cast<int>(random_() % 2001) - 1000) / 2; // halves
        case 1:
            return std::ldexp(static_cast<float>(random_() % 0xFFFFFF),
                              static_cast<int>(random_() % 40) - 20);
        case 2:
            return (random_() % 2 ? 1 : -1) * FLT_MAX / static_cast<float>(1 + random_() % 4);
        default:
            for (;;) {
                const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
                if (std::isfinite(value))
                    return value;
            }
        }
    }

    // The same four shapes for doubles. The scaled case uses a 53-bit whole (random_() >> 11)
    // times 2^-90 to 2^29.
    double dbl() {
        switch (random_() % 4) {
        case 0:
            // 8589934593 is 2^33 + 1, so the draw minus 2^32 spans [-2^32, 2^32]. Halved, it
            // covers the whole Int32 range and just past it in steps of 0.5, which reaches the
            // halves that modulo rounds.
            return static_cast<double>(static_cast<std::int64_t>(random_() % 8589934593ULL) -
                                       4294967296LL) /
                   2;
        case 1:
            return std::ldexp(static_cast<double>(random_() >> 11),
                              static_cast<int>(random_() % 120) - 90);
        case 2:
            return (random_() % 2 ? 1 : -1) * DBL_MAX / static_cast<double>(1 + random_() % 4);
        default:
            for (;;) {
                const auto value = std::bit_cast<double>(static_cast<std::uint64_t>(random_()));
                if (std::isfinite(value))
                    return value;
            }
        }
    }

    std::mt19937_64 random_;
};

constexpr Kind kKinds[] = {Kind::Int16, Kind::Int32, Kind::Single, Kind::Double, Kind::Date};
constexpr Operation kOperations[] = {Operation::Add, Operation::Subtract, Operation::Multiply,
                                     Operation::Divide, Operation::Modulo};
constexpr const char* kOperationNames[] = {"+", "-", "*", "/", "mod"};
// Every left and right kind pair draws this many operand pairs.
constexpr int kPairsPerKinds = 32'000; // x 25 pairs of kinds x 5 operations: 4 million

TEST(DynamicNumberReference, EveryOperationMatchesTheReferenceToTheBit) {
    Values values(20261213);
    int mismatches = 0;
    for (const Kind left : kKinds) {
        for (const Kind right : kKinds) {
            // Drawing stops after ten mismatches to keep the report short. The outer loops still
            // finish, but do nothing more.
            for (int i = 0; i < kPairsPerKinds && mismatches < 10; ++i) {
                const DynamicNumber a = values.of(left);
                const DynamicNumber b = values.of(right);
                for (const Operation operation : kOperations) {
                    const Outcome expected = reference(operation, a, b);
                    const Outcome got = actual(operation, a, b);
                    if (sameOutcome(expected, got))
                        continue;
                    ++mismatches;
                    // ADD_FAILURE rather than an assertion, so up to ten differing cases are
                    // listed.
                    ADD_FAILURE() << testing::PrintToString(a) << ' '
                                  << kOperationNames[static_cast<int>(operation)] << ' '
                                  << testing::PrintToString(b) << ": expected "
                                  << (expected.error ? messageOf(*expected.error) : "")
                                  << expected.kind << ' ' << expected.value << ", got "
                                  << (got.error ? messageOf(*got.error) : "") << got.kind << ' '
                                  << got.value;
                }
            }
        }
    }
}

// The expected order comes from long double, which holds every operand exactly. For instance,
// Int32 16777217 and single 16777216 compare as different rather than as equal after rounding.
TEST(DynamicNumberReference, ComparisonsAreNumeric) {
    Values values(1997);
    for (const Kind left : kKinds) {
        for (const Kind right : kKinds) {
            for (int i = 0; i < kPairsPerKinds; ++i) {
                const DynamicNumber a = values.of(left);
                // Every fourth pair compares a value with itself, since random draws would almost
                // never produce equal operands.
                const DynamicNumber b = i % 4 == 0 ? a : values.of(right);
                const long double x = a.numericValue();
                const long double y = b.numericValue();
                ASSERT_EQ(a < b, x < y) << testing::PrintToString(a) << testing::PrintToString(b);
                ASSERT_EQ(a > b, x > y) << testing::PrintToString(a) << testing::PrintToString(b);
                ASSERT_EQ(a != b, x != y) << testing::PrintToString(a) << testing::PrintToString(b);
            }
        }
    }
}

} // namespace
} // namespace dorvanel
