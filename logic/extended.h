// The 80-bit extended format the calculation runs in: a sign, a 64-bit significand that
// holds its leading bit and a 15-bit exponent, with gradual underflow down to 2^-16445.
// Every operation is computed on integers and rounded to nearest, ties to even, so that
// every processor gives the same digits. Overflow gives an infinity, which the conversions'
// range checks look for; 0 × ∞ and ∞ - ∞ give a NaN, which no conversion or calculation
// meets.
//   Extended::fromInteger(549) / Extended::fromInteger(10)     -> 54.9 rounded to extended
//   Extended(0.1) * Extended::fromInteger(3)                   -> 0.3000000000000000166...
//   largestFinite() * Extended::fromInteger(2)                 -> +infinity
//   smallest subnormal / Extended::fromInteger(2)              -> +0 (the tie goes to even)
//   (-2.5 rounded to integer), (3.5 rounded to integer)        -> -2, 4
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

class ExtendedDivisor;

class Extended {
public:
    // The smallest and largest exponents e of a normal value 1.f × 2^e.
    static constexpr std::int32_t kMinExponent = -16382;
    static constexpr std::int32_t kMaxExponent = 16383;

    constexpr Extended() = default; // +0

    // A double widened: always exact.
    constexpr Extended(double value); // NOLINT(google-explicit-constructor): widening is exact

    // An integer below 2^64: always exact.
    static constexpr Extended fromInteger(std::uint64_t value);

    // ±significand × 2^(exponent - 63) with the significand's top bit set, as the format
    // stores a normal value; below kMinExponent it stands for the subnormal of that value,
    // which must then lie on the subnormal grid.
    static constexpr Extended normal(bool negative, std::int32_t exponent,
                                     std::uint64_t significand);

    static constexpr Extended infinity(bool negative);
    static constexpr Extended largestFinite();
    static constexpr Extended smallestSubnormal();

    constexpr bool isZero() const { return m_kind == Kind::zero; }
    constexpr bool isInfinite() const { return m_kind == Kind::infinite; }
    constexpr bool isNaN() const { return m_kind == Kind::nan; }
    constexpr bool isFinite() const { return m_kind == Kind::zero || m_kind == Kind::finite; }
    constexpr bool isNegative() const { return m_negative; } // the sign bit, also of a zero

    // For a finite non-zero value: e with 2^e <= |value| < 2^(e+1), and the significand with
    // its top bit set, so that |value| = significand × 2^(e - 63), subnormals included.
    constexpr std::int32_t exponent() const { return m_exponent; }
    constexpr std::uint64_t significand() const { return m_significand; }

    Extended abs() const;
    Extended operator-() const;
    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const ExtendedDivisor& b);

    // The nearest integer, ties to even, keeping the sign of a zero.
    Extended roundToInteger() const;
    // The value of an integral value in [0, 2^64).
    std::uint64_t toUint64() const;
    // The nearest double, ties to even, with the double's subnormals; beyond its range, an
    // infinity.
    double toDouble() const;

    // Numeric order: -0 equals +0, and a NaN is unordered with everything.
    friend bool operator==(const Extended& a, const Extended& b);
    friend std::partial_ordering operator<=>(const Extended& a, const Extended& b);

    // The same value, sign and class: what the tests compare results with.
    bool identicalTo(const Extended& other) const
    {
        return m_kind == other.m_kind && m_negative == other.m_negative &&
               m_exponent == other.m_exponent && m_significand == other.m_significand;
    }

private:
    enum class Kind : std::uint8_t { zero, finite, infinite, nan };

    constexpr Extended(Kind kind, bool negative, std::int32_t exponent, std::uint64_t significand)
        : m_kind(kind), m_negative(negative), m_exponent(exponent), m_significand(significand)
    {
    }
    static constexpr Extended quietNaN() { return Extended(Kind::nan, false, 0, 0); }
    static constexpr Extended normalised(bool negative, std::int64_t exponent,
                                         std::uint64_t significand);

    Kind m_kind = Kind::zero;
    bool m_negative = false;
    std::int32_t m_exponent = 0;
    std::uint64_t m_significand = 0;
};

constexpr Extended Extended::normalised(bool negative, std::int64_t exponent,
                                        std::uint64_t significand)
{
    const int shift = std::countl_zero(significand);
    return Extended(Kind::finite, negative, static_cast<std::int32_t>(exponent - shift),
                    significand << shift);
}

constexpr Extended::Extended(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    m_negative = (bits >> 63) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        m_kind = fraction == 0 ? Kind::infinite : Kind::nan;
    } else if (biased != 0) {
        m_kind = Kind::finite;
        m_exponent = biased - 1023;
        m_significand = (fraction | (std::uint64_t{1} << 52)) << 11;
    } else if (fraction != 0) { // a subnormal double is a normal extended value
        *this = normalised(m_negative, -1022 - 52 + 63, fraction);
    }
}

constexpr Extended Extended::fromInteger(std::uint64_t value)
{
    return value == 0 ? Extended() : normalised(false, 63, value);
}

constexpr Extended Extended::normal(bool negative, std::int32_t exponent, std::uint64_t significand)
{
    return Extended(Kind::finite, negative, exponent, significand);
}

constexpr Extended Extended::infinity(bool negative)
{
    return Extended(Kind::infinite, negative, 0, 0);
}

constexpr Extended Extended::largestFinite()
{
    return normal(false, kMaxExponent, ~std::uint64_t{0});
}

constexpr Extended Extended::smallestSubnormal()
{
    return normal(false, kMinExponent - 63, std::uint64_t{1} << 63);
}

// A divisor prepared for many divisions, such as a table power: with the reciprocal of its
// significand, each quotient takes two multiplications in place of a division of 128 by 64
// bits, which costs several times as much.
class ExtendedDivisor {
public:
    constexpr ExtendedDivisor(const Extended& value); // NOLINT(google-explicit-constructor)

    constexpr const Extended& value() const { return m_value; }
    // floor((2^128 - 1) / significand) - 2^64, for a finite non-zero value.
    constexpr std::uint64_t reciprocal() const { return m_reciprocal; }

private:
    Extended m_value;
    std::uint64_t m_reciprocal = 0;
};

constexpr ExtendedDivisor::ExtendedDivisor(const Extended& value) : m_value(value)
{
    if (value.isFinite() && !value.isZero()) {
        __extension__ typedef unsigned __int128 Wide;
        m_reciprocal = static_cast<std::uint64_t>(~Wide{0} / value.significand());
    }
}
