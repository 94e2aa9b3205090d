#include "dynamic_number.h"

#include "exact_rounding.h"
#include "runtime_error.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace dorvanel {

namespace {

using Code = RuntimeError::Code;

constexpr Kind I16 = Kind::Int16;
constexpr Kind I32 = Kind::Int32;
constexpr Kind SNG = Kind::Single;
constexpr Kind DBL = Kind::Double;
constexpr Kind DAT = Kind::Date;

// The kind of a result, by the kind of the left operand (row) and of the right one (column).
//
// A result takes the kind that holds both operands exactly, with two exceptions: integers with a
// single give a single (rounded once, from the exact result), and a quotient of two integers is a
// double. Where a table says Int16 or Int32, that is where the result starts: a whole number that
// leaves its range widens along Int16 -> Int32 -> Double.
//
// Adding a number of days, or a time, to a date moves the date, and so does subtracting one;
// the difference of two dates is a number of days, a double, as is any product or quotient with
// a date in it.
using KindTable = Kind[5][5];

constexpr KindTable kSumKind = {
    //           Int16 Int32 Single Double Date
    /* Int16  */ {I16, I32, SNG, DBL, DAT},
    /* Int32  */ {I32, I32, SNG, DBL, DAT},
    /* Single */ {SNG, SNG, SNG, DBL, DAT},
    /* Double */ {DBL, DBL, DBL, DBL, DAT},
    /* Date   */ {DAT, DAT, DAT, DAT, DAT},
};

constexpr KindTable kDifferenceKind = {
    //           Int16 Int32 Single Double Date
    /* Int16  */ {I16, I32, SNG, DBL, DAT},
    /* Int32  */ {I32, I32, SNG, DBL, DAT},
    /* Single */ {SNG, SNG, SNG, DBL, DAT},
    /* Double */ {DBL, DBL, DBL, DBL, DAT},
    /* Date   */ {DAT, DAT, DAT, DAT, DBL},
};

constexpr KindTable kProductKind = {
    //           Int16 Int32 Single Double Date
    /* Int16  */ {I16, I32, SNG, DBL, DBL},
    /* Int32  */ {I32, I32, SNG, DBL, DBL},
    /* Single */ {SNG, SNG, SNG, DBL, DBL},
    /* Double */ {DBL, DBL, DBL, DBL, DBL},
    /* Date   */ {DBL, DBL, DBL, DBL, DBL},
};

constexpr KindTable kQuotientKind = {
    //           Int16 Int32 Single Double Date
    /* Int16  */ {DBL, DBL, SNG, DBL, DBL},
    /* Int32  */ {DBL, DBL, SNG, DBL, DBL},
    /* Single */ {SNG, SNG, SNG, DBL, DBL},
    /* Double */ {DBL, DBL, DBL, DBL, DBL},
    /* Date   */ {DBL, DBL, DBL, DBL, DBL},
};

// The remainder is a whole number: Int16 when both operands are, Int32 otherwise.
constexpr KindTable kRemainderKind = {
    //           Int16 Int32 Single Double Date
    /* Int16  */ {I16, I32, I32, I32, I32},
    /* Int32  */ {I32, I32, I32, I32, I32},
    /* Single */ {I32, I32, I32, I32, I32},
    /* Double */ {I32, I32, I32, I32, I32},
    /* Date   */ {I32, I32, I32, I32, I32},
};

// Range of the date kind: 1 January 100 to 31 December 9999, in days since 30 December 1899.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958465.0;

enum class Operation { Add, Subtract, Multiply, Divide };

struct Rule {
    const KindTable& kinds;
    std::int64_t (*whole)(std::int64_t, std::int64_t);
    double (*real)(double, double);
    ExactResult (*exact)(double, double);
};

const Rule& ruleFor(Operation operation) {
    static const Rule rules[] = {
        {kSumKind, [](std::int64_t a, std::int64_t b) { return a + b; },
         [](double a, double b) { return a + b; }, exactSum},
        {kDifferenceKind, [](std::int64_t a, std::int64_t b) { return a - b; },
         [](double a, double b) { return a - b; }, exactDifference},
        {kProductKind, [](std::int64_t a, std::int64_t b) { return a * b; },
         [](double a, double b) { return a * b; }, exactProduct},
        {kQuotientKind, nullptr, [](double a, double b) { return a / b; }, exactQuotient},
    };
    return rules[static_cast<int>(operation)];
}

Kind lookUp(const KindTable& table, DynamicNumber a, DynamicNumber b) {
    return table[static_cast<int>(a.kind())][static_cast<int>(b.kind())];
}

bool fits(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

// A whole result starting at the given kind and widening as far as it must.
DynamicNumber wholeResult(std::int64_t value, Kind start) {
    if (start == Kind::Int16 && fits(value, INT16_MIN, INT16_MAX))
        return DynamicNumber::fromInt16(static_cast<std::int16_t>(value));
    if (fits(value, INT32_MIN, INT32_MAX))
        return DynamicNumber::fromInt32(static_cast<std::int32_t>(value));
    return DynamicNumber::fromDouble(static_cast<double>(value));
}

DynamicNumber calculate(Operation operation, DynamicNumber a, DynamicNumber b) {
    if (operation == Operation::Divide && b.numericValue() == 0)
        RuntimeError::raise(Code::DivisionByZero);
    const Rule& rule = ruleFor(operation);
    const double left = a.numericValue();
    const double right = b.numericValue();
    const Kind kind = lookUp(rule.kinds, a, b);
    switch (kind) {
    case Kind::Int16:
    case Kind::Int32:
        return wholeResult(rule.whole(a.asInt32(), b.asInt32()), kind);
    case Kind::Single:
        return DynamicNumber::fromSingle(roundToSingle(rule.exact(left, right)));
    case Kind::Double:
        return DynamicNumber::fromDouble(rule.real(left, right));
    case Kind::Date:
        return DynamicNumber::fromDate(rule.real(left, right));
    }
    RuntimeError::raise(Code::InvalidCall);
}

void checkFinite(double value) {
    if (std::isnan(value))
        RuntimeError::raise(Code::InvalidCall);
    if (std::isinf(value))
        RuntimeError::raise(Code::Overflow);
}

// Rounds half to even, as the default floating-point environment does.
std::int64_t roundedToWhole(DynamicNumber value) {
    if (value.isWhole())
        return value.asInt32();
    const double rounded = std::nearbyint(value.numericValue());
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        RuntimeError::raise(Code::Overflow);
    return static_cast<std::int64_t>(rounded);
}

} // namespace

DynamicNumber DynamicNumber::fromSingle(float value) {
    checkFinite(value);
    return {Kind::Single, static_cast<double>(value)};
}

DynamicNumber DynamicNumber::fromDouble(double value) {
    checkFinite(value);
    return {Kind::Double, value};
}

DynamicNumber DynamicNumber::fromDate(double days) {
    checkFinite(days);
    if (std::trunc(days) < kFirstDay || std::trunc(days) > kLastDay)
        RuntimeError::raise(Code::Overflow);
    return {Kind::Date, days};
}

DynamicNumber DynamicNumber::toSingle() const {
    if (isSingle())
        return *this;
    return fromSingle(roundToSingle({numericValue(), 0.0}));
}

DynamicNumber DynamicNumber::toDouble() const {
    return fromDouble(numericValue());
}

DynamicNumber DynamicNumber::addByTable(std::uint64_t aWord, double aReal, std::uint64_t bWord,
                                        double bReal) {
    DynamicNumber a;
    a.word_ = aWord;
    a.real_ = aReal;
    DynamicNumber b;
    b.word_ = bWord;
    b.real_ = bReal;
    return calculate(Operation::Add, a, b);
}

DynamicNumber operator-(DynamicNumber a, DynamicNumber b) {
    return calculate(Operation::Subtract, a, b);
}

DynamicNumber operator*(DynamicNumber a, DynamicNumber b) {
    return calculate(Operation::Multiply, a, b);
}

DynamicNumber operator/(DynamicNumber a, DynamicNumber b) {
    return calculate(Operation::Divide, a, b);
}

DynamicNumber mod(DynamicNumber a, DynamicNumber b) {
    const std::int64_t dividend = roundedToWhole(a);
    const std::int64_t divisor = roundedToWhole(b);
    if (divisor == 0)
        RuntimeError::raise(Code::DivisionByZero);
    return wholeResult(dividend % divisor, lookUp(kRemainderKind, a, b));
}

} // namespace dorvanel
