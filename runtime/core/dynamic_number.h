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
        return {Kind::Int16, std::int32_t{value}};
    }
    [[nodiscard]] static constexpr DynamicNumber fromInt32(std::int32_t value) noexcept {
        return {Kind::Int32, value};
    }
    [[nodiscard]] static DynamicNumber fromSingle(float value);
    [[nodiscard]] static DynamicNumber fromDouble(double value);
    // A date is a count of days since midnight, 30 December 1899; the fraction is the time of
    // day. Years 100 to 9999 are valid, anything else overflows.
    [[nodiscard]] static DynamicNumber fromDate(double days);

    [[nodiscard]] constexpr Kind kind() const noexcept { return static_cast<Kind>(word_ >> 32); }
    [[nodiscard]] constexpr bool isInt16() const noexcept { return hasTag(Kind::Int16); }
    [[nodiscard]] constexpr bool isInt32() const noexcept { return hasTag(Kind::Int32); }
    [[nodiscard]] constexpr bool isWhole() const noexcept {
        return word_ < firstWordOf(Kind::Single);
    }
    [[nodiscard]] constexpr bool isSingle() const noexcept { return hasTag(Kind::Single); }
    [[nodiscard]] constexpr bool isDouble() const noexcept { return hasTag(Kind::Double); }
    [[nodiscard]] constexpr bool isDate() const noexcept { return hasTag(Kind::Date); }

    // Each as* reads the payload of its own kind; asInt32 serves both whole kinds.
    [[nodiscard]] constexpr std::int32_t asInt32() const noexcept {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(word_) ^ kWholeOffset);
    }
    [[nodiscard]] constexpr float asSingle() const noexcept { return static_cast<float>(real_); }
    [[nodiscard]] constexpr double asDouble() const noexcept { return real_; }
    [[nodiscard]] constexpr double asDate() const noexcept { return real_; }

    // The value of any kind as a double, exactly: every kind's range and precision fit in one.
    [[nodiscard]] constexpr double numericValue() const noexcept {
        return isWhole() ? asInt32() : real_;
    }

    [[nodiscard]] DynamicNumber toSingle() const;
    [[nodiscard]] DynamicNumber toDouble() const;

    // Makes the optimiser forget what it knows of the value, so that a loop of operations on it
    // really runs instead of being folded into its result. Costs no instruction of its own. The
    // word holds the tag, which says which payload is the value, so with the word unknown nothing
    // can be worked out in advance; the floating-point payload need not be hidden as well.
    void hideFromOptimizer() noexcept { __asm__ __volatile__("" : "+r"(word_)); }

    // Whole-number sums are the hot path of the pacing wait: they are handled here, inline, on
    // the words (see word_); everything else goes through the tables. One of the operands lends
    // its word to the sum and the other adds its value to it: the 16-bit one when there is one,
    // so that the sum's tag starts as the wider kind. The unused real payload is the lender's,
    // 0 like that of every whole number: passed through rather than set, a loop of sums never
    // touches a floating-point register.
    [[nodiscard]] friend DynamicNumber operator+(DynamicNumber a, DynamicNumber b) {
        const bool bIsAdded = b.isInt16() || (a.isInt32() && b.isInt32());
        if (bIsAdded || a.isInt16()) {
            DynamicNumber sum = bIsAdded ? a : b;
            sum.word_ += static_cast<std::uint64_t>(std::int64_t{(bIsAdded ? b : a).asInt32()});
            // The tag is still Int32 only when the lender was an Int32 and nothing overflowed.
            if (sum.isInt32()) [[likely]]
                return sum;
            if (a.isInt16() && b.isInt16())
                return sum.widenedFromInt16();
        }
        return addByTable(a.word_, a.real_, b.word_, b.real_);
    }

    // Numeric comparison, whatever the kinds.
    [[nodiscard]] friend std::partial_ordering operator<=>(DynamicNumber a,
                                                           DynamicNumber b) noexcept {
        // The whole payloads are offset binary, which orders as the values do.
        if ((a.word_ | b.word_) < firstWordOf(Kind::Single)) [[likely]]
            return static_cast<std::uint32_t>(a.word_) <=> static_cast<std::uint32_t>(b.word_);
        return a.numericValue() <=> b.numericValue();
    }
    [[nodiscard]] friend bool operator==(DynamicNumber a, DynamicNumber b) noexcept {
        return (a <=> b) == 0;
    }

private:
    static constexpr std::uint32_t kWholeOffset = 0x8000'0000U;

    // Tests the tag on the whole word rather than shifted out of it: a shift would compete with
    // the fast path's branches for the same execution ports.
    [[nodiscard]] constexpr bool hasTag(Kind kind) const noexcept {
        return word_ - firstWordOf(kind) < firstWordOf(Kind::Int32);
    }

    // The first word of the given kind: its tag, with the lowest whole payload.
    static constexpr std::uint64_t firstWordOf(Kind kind) noexcept {
        return std::uint64_t{static_cast<std::uint32_t>(kind)} << 32;
    }

    constexpr DynamicNumber(Kind kind, std::int32_t whole) noexcept
        : word_(firstWordOf(kind) | (static_cast<std::uint32_t>(whole) ^ kWholeOffset)) {}
    constexpr DynamicNumber(Kind kind, double real) noexcept
        : DynamicNumber(kind, std::int32_t{0}) {
        real_ = real;
    }

    // A sum of two 16-bit numbers, which cannot leave the 32-bit range, takes the Int32 tag when
    // it leaves the 16-bit one.
    [[nodiscard]] constexpr DynamicNumber widenedFromInt16() const noexcept {
        DynamicNumber sum = *this;
        if (asInt32() != static_cast<std::int16_t>(asInt32()))
            sum.word_ += firstWordOf(Kind::Int32);
        return sum;
    }

    // Every sum that leaves the fast path. It takes the operands apart, in registers, so that the
    // fast path never packs a value into memory for a call it does not make.
    [[gnu::cold]] static DynamicNumber addByTable(std::uint64_t aWord, double aReal,
                                                  std::uint64_t bWord, double bReal);

    // The tag in the high half, the whole payload in the low half offset by 2^31 (0 for the
    // kinds that use real_). With the offset, a whole sum that leaves the 32-bit range carries
    // into the tag or borrows from it, whichever way it goes: so the one test that the sum's tag
    // is still Int32 is both the kind check and the overflow check of the fast path, and the
    // wait costs a single branch beside its loop's own.
    std::uint64_t word_;
    double real_ = 0.0; // Single (exactly, as a double), Double and Date
};

[[nodiscard]] DynamicNumber operator-(DynamicNumber a, DynamicNumber b);
[[nodiscard]] DynamicNumber operator*(DynamicNumber a, DynamicNumber b);
[[nodiscard]] DynamicNumber operator/(DynamicNumber a, DynamicNumber b);
// Rounds both operands to whole numbers, halves to even, and gives the remainder of their
// division with the sign of the dividend.
[[nodiscard]] DynamicNumber mod(DynamicNumber a, DynamicNumber b);

} // namespace dorvanel
