#pragma once

#include <compare>
#include <cstdint>

namespace dorvanel {

// Ordered from narrow to wide; the arithmetic relies on Int16 and Int32 being 0 and 1.
enum class Kind : std::uint32_t { Int16, Int32, Single, Double, Date };

// The runtime's self-describing number, two machine words passed by value: the kind tag with the
// whole-number payload, then the floating-point payload. Arithmetic picks the result's kind from
// the operands' kinds (see the tables in dynamic_number.cpp) and raises RuntimeError on overflow,
// division by zero or an invalid result. A value is always finite: every way in checks it.
class DynamicNumber {
public:
    constexpr DynamicNumber() noexcept : DynamicNumber(Kind::Int16, 0) {}

    [[nodiscard]] static constexpr DynamicNumber fromInt16(std::int16_t value) noexcept {
        return {Kind::Int16, value};
    }
    [[nodiscard]] static constexpr DynamicNumber fromInt32(std::int32_t value) noexcept {
        return {Kind::Int32, value};
    }
    [[nodiscard]] static DynamicNumber fromSingle(float value);
    [[nodiscard]] static DynamicNumber fromDouble(double value);
    // A date is a count of days since midnight, 30 December 1899; the fraction is the time of
    // day. Years 100 to 9999 are valid, anything else overflows.
    [[nodiscard]] static DynamicNumber fromDate(double days);

    [[nodiscard]] constexpr Kind kind() const noexcept { return kind_; }
    [[nodiscard]] constexpr bool isInt16() const noexcept { return kind_ == Kind::Int16; }
    [[nodiscard]] constexpr bool isInt32() const noexcept { return kind_ == Kind::Int32; }
    [[nodiscard]] constexpr bool isWhole() const noexcept { return kind_ <= Kind::Int32; }
    [[nodiscard]] constexpr bool isSingle() const noexcept { return kind_ == Kind::Single; }
    [[nodiscard]] constexpr bool isDouble() const noexcept { return kind_ == Kind::Double; }
    [[nodiscard]] constexpr bool isDate() const noexcept { return kind_ == Kind::Date; }

    // Each as* reads the payload of its own kind; asInt32 serves both whole kinds.
    [[nodiscard]] constexpr std::int32_t asInt32() const noexcept { return whole_; }
    [[nodiscard]] constexpr float asSingle() const noexcept { return static_cast<float>(real_); }
    [[nodiscard]] constexpr double asDouble() const noexcept { return real_; }
    [[nodiscard]] constexpr double asDate() const noexcept { return real_; }

    // The value of any kind as a double, exactly: every kind's range and precision fit in one.
    [[nodiscard]] constexpr double numericValue() const noexcept {
        return isWhole() ? whole_ : real_;
    }

    [[nodiscard]] DynamicNumber toSingle() const;
    [[nodiscard]] DynamicNumber toDouble() const;

    // Makes the optimiser forget what it knows of the value, so that a loop of operations on it
    // really runs instead of being folded into its result. Costs no instruction of its own. The
    // tag says which payload is the value, so with the tag unknown nothing can be worked out in
    // advance; the floating-point payload need not be hidden as well.
    void hideFromOptimizer() noexcept {
        __asm__ __volatile__("" : "+r"(kind_));
        __asm__ __volatile__("" : "+r"(whole_));
    }

    // Whole-number sums are the hot path of the pacing wait: they are handled here, inline;
    // everything else goes through the tables. The sum starts as a copy of a, so that its unused
    // real payload is a's, 0 like that of every whole number: passed through rather than set, a
    // loop of sums never touches a floating-point register.
    [[nodiscard]] friend DynamicNumber operator+(DynamicNumber a, DynamicNumber b) {
        DynamicNumber sum = a;
        if (bothWhole(a, b) && !__builtin_add_overflow(a.whole_, b.whole_, &sum.whole_))
            [[likely]] {
            sum.kind_ = wholeSumKind(widerWholeKind(a, b), sum.whole_);
            return sum;
        }
        return addByTable(a.kind_, a.whole_, a.real_, b.kind_, b.whole_, b.real_);
    }

    // Numeric comparison, whatever the kinds.
    [[nodiscard]] friend std::partial_ordering operator<=>(DynamicNumber a,
                                                           DynamicNumber b) noexcept {
        if (bothWhole(a, b)) [[likely]]
            return a.whole_ <=> b.whole_;
        return a.numericValue() <=> b.numericValue();
    }
    [[nodiscard]] friend bool operator==(DynamicNumber a, DynamicNumber b) noexcept {
        return (a <=> b) == 0;
    }

private:
    constexpr DynamicNumber(Kind kind, std::int32_t whole) noexcept : kind_(kind), whole_(whole) {}
    constexpr DynamicNumber(Kind kind, double real) noexcept : kind_(kind), real_(real) {}

    // Every sum that leaves the fast path. It takes the fields apart, in registers, so that the
    // fast path never packs a value into the words of a call it does not make.
    [[gnu::cold]] static DynamicNumber addByTable(Kind aKind, std::int32_t aWhole, double aReal,
                                                  Kind bKind, std::int32_t bWhole, double bReal);

    static constexpr bool bothWhole(DynamicNumber a, DynamicNumber b) noexcept {
        return (static_cast<unsigned>(a.kind_) | static_cast<unsigned>(b.kind_)) <= 1U;
    }
    static constexpr Kind widerWholeKind(DynamicNumber a, DynamicNumber b) noexcept {
        return static_cast<Kind>(static_cast<unsigned>(a.kind_) | static_cast<unsigned>(b.kind_));
    }
    // The kind of a sum of two whole numbers of the given kind: widened from Int16 to Int32 when
    // it leaves the 16-bit range. A branch, well predicted, costs less here than a flag turned
    // into a value (setcc or cmov), which competes with the loop's branches for the same ports.
    static constexpr Kind wholeSumKind(Kind wider, std::int32_t sum) noexcept {
        return sum != static_cast<std::int16_t>(sum) ? Kind::Int32 : wider;
    }

    // Not a union: kept apart, the tag and the whole number stay in registers of their own in the
    // fast path instead of being merged into and out of a shared word.
    Kind kind_;
    std::int32_t whole_ = 0; // Int16 and Int32
    double real_ = 0.0;      // Single (exactly, as a double), Double and Date
};

[[nodiscard]] DynamicNumber operator-(DynamicNumber a, DynamicNumber b);
[[nodiscard]] DynamicNumber operator*(DynamicNumber a, DynamicNumber b);
[[nodiscard]] DynamicNumber operator/(DynamicNumber a, DynamicNumber b);
// Rounds both operands to whole numbers, halves to even, and gives the remainder of their
// division with the sign of the dividend.
[[nodiscard]] DynamicNumber mod(DynamicNumber a, DynamicNumber b);

} // namespace dorvanel
