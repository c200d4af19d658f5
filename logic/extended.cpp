#include "logic/extended.h"

#include <bit>

namespace {

__extension__ typedef unsigned __int128 Wide;

// An exact or nearly exact result on its way to a format: |value| = bits × 2^(exponent - 127),
// the top bit of bits set, sticky when something non-zero lies below bit 0.
struct Unrounded {
    bool negative;
    std::int64_t exponent;
    Wide bits;
    bool sticky;
};

// The result rounded to `precision` significant bits, ties to even, with the spacing of the
// smallest normal binade below minExponent: the rounded integer `units` with
// |result| = units × 2^scale. units is 0 for a result that rounds to zero and may have
// reached 2^precision by the rounding.
struct Rounded {
    std::uint64_t units;
    std::int64_t scale;
};

Rounded roundBits(const Unrounded& u, int precision, std::int32_t minExponent)
{
    // The bits of u.bits dropped: all but `precision`, and more below the normal range.
    std::int64_t dropped = 128 - precision;
    if (u.exponent < minExponent)
        dropped += minExponent - u.exponent;
    const std::int64_t scale = u.exponent - 127 + dropped;
    if (dropped > 128)
        return {0, scale}; // below half the smallest step
    if (dropped == 128) {
        // Only the top bit, worth half a step, and what lies below it.
        const bool above = (u.bits << 1) != 0 || u.sticky;
        return {above ? 1u : 0u, scale};
    }
    const auto units = static_cast<std::uint64_t>(u.bits >> dropped);
    const Wide half = Wide{1} << (dropped - 1);
    const Wide rest = u.bits & ((half << 1) - 1);
    const bool roundUp = rest > half || (rest == half && (u.sticky || (units & 1) != 0));
    return {units + (roundUp ? 1 : 0), scale};
}

Extended toExtended(const Unrounded& u)
{
    if (u.exponent >= Extended::kMinExponent) {
        // A normal result, the common case: the top 64 bits, rounded on the lower 64.
        std::uint64_t significand = static_cast<std::uint64_t>(u.bits >> 64);
        const auto rest = static_cast<std::uint64_t>(u.bits);
        constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
        std::int64_t exponent = u.exponent;
        if (rest > kHalf || (rest == kHalf && (u.sticky || (significand & 1) != 0))) {
            if (++significand == 0) { // carried out of 64 bits: the next power of two
                significand = kHalf;
                ++exponent;
            }
        }
        if (exponent > Extended::kMaxExponent)
            return Extended::infinity(u.negative);
        return Extended::normal(u.negative, static_cast<std::int32_t>(exponent), significand);
    }
    // Below the normal range: on the subnormal grid, so below 2^63 units, or just 2^63 where
    // the rounding carried into the smallest normal value; far from any overflow.
    const Rounded r = roundBits(u, 64, Extended::kMinExponent);
    if (r.units == 0)
        return u.negative ? -Extended() : Extended();
    const int shift = std::countl_zero(r.units);
    return Extended::normal(u.negative, static_cast<std::int32_t>(r.scale + 63 - shift),
                            r.units << shift);
}

// (high × 2^64 + low) / d for a d with its top bit set and high < d, by the reciprocal
// floor((2^128 - 1) / d) - 2^64: the division by an invariant integer of Möller and Granlund
// ("Improved division by invariant integers", 2011), exact in quotient and remainder.
struct QuotientAndRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

QuotientAndRemainder divideByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                        std::uint64_t reciprocal)
{
    const Wide estimate = Wide{reciprocal} * high + ((Wide{high} << 64) | low);
    auto quotient = static_cast<std::uint64_t>(estimate >> 64) + 1;
    std::uint64_t remainder = low - quotient * d;
    if (remainder > static_cast<std::uint64_t>(estimate)) {
        --quotient;
        remainder += d;
    }
    if (remainder >= d) { // rarely
        ++quotient;
        remainder -= d;
    }
    return {quotient, remainder};
}

Unrounded unrounded(const Extended& value)
{
    return {value.isNegative(), value.exponent(), Wide{value.significand()} << 64, false};
}

} // namespace

Extended Extended::abs() const
{
    Extended result = *this;
    result.m_negative = false;
    return result;
}

Extended Extended::operator-() const
{
    Extended result = *this;
    result.m_negative = !m_negative;
    return result;
}

Extended operator+(const Extended& a, const Extended& b)
{
    using Kind = Extended::Kind;
    if (a.m_kind == Kind::nan || b.m_kind == Kind::nan)
        return a.m_kind == Kind::nan ? a : b;
    if (a.m_kind == Kind::infinite || b.m_kind == Kind::infinite) {
        if (a.m_kind == b.m_kind && a.m_negative != b.m_negative)
            return Extended::quietNaN();
        return a.m_kind == Kind::infinite ? a : b;
    }
    if (b.isZero()) {
        if (a.isZero() && a.m_negative != b.m_negative)
            return Extended(); // +0 + -0 is +0
        return a;
    }
    if (a.isZero())
        return b;

    // The larger magnitude first; the smaller is shifted to it, bits beyond 128 kept as a
    // sticky lowest bit, which lies far enough below the rounding point to decide only ties.
    const bool aLarger = a.m_exponent != b.m_exponent ? a.m_exponent > b.m_exponent
                                                      : a.m_significand >= b.m_significand;
    const Extended& large = aLarger ? a : b;
    const Extended& small = aLarger ? b : a;
    const std::int64_t distance = std::int64_t{large.m_exponent} - small.m_exponent;
    const Wide top = Wide{large.m_significand} << 62; // room above for a carry
    Wide shifted = Wide{small.m_significand} << 62;
    if (distance >= 126) {
        shifted = 1;
    } else if (distance > 0) {
        const bool lost = (shifted & ((Wide{1} << distance) - 1)) != 0;
        shifted = (shifted >> distance) | (lost ? 1 : 0);
    }
    const Wide sum = large.m_negative == small.m_negative ? top + shifted : top - shifted;
    if (sum == 0)
        return Extended(); // x - x is +0
    const int leading = std::countl_zero(static_cast<std::uint64_t>(sum >> 64)) +
                        ((sum >> 64) == 0 ? std::countl_zero(static_cast<std::uint64_t>(sum)) : 0);
    return toExtended(
        {large.m_negative, std::int64_t{large.m_exponent} + 2 - leading, sum << leading, false});
}

Extended operator*(const Extended& a, const Extended& b)
{
    using Kind = Extended::Kind;
    const bool negative = a.m_negative != b.m_negative;
    if (a.m_kind == Kind::nan || b.m_kind == Kind::nan)
        return a.m_kind == Kind::nan ? a : b;
    if (a.m_kind == Kind::infinite || b.m_kind == Kind::infinite) {
        if (a.isZero() || b.isZero())
            return Extended::quietNaN();
        return Extended::infinity(negative);
    }
    if (a.isZero() || b.isZero())
        return negative ? -Extended() : Extended();
    const Wide product = Wide{a.m_significand} * b.m_significand; // in [2^126, 2^128)
    const bool full = (product >> 127) != 0;
    const std::int64_t exponent = std::int64_t{a.m_exponent} + b.m_exponent + (full ? 1 : 0);
    return toExtended({negative, exponent, full ? product : product << 1, false});
}

Extended operator/(const Extended& a, const Extended& b)
{
    return a / ExtendedDivisor(b);
}

Extended operator/(const Extended& a, const ExtendedDivisor& divisor)
{
    using Kind = Extended::Kind;
    const Extended& b = divisor.value();
    const bool negative = a.m_negative != b.m_negative;
    if (a.m_kind == Kind::nan || b.m_kind == Kind::nan)
        return a.m_kind == Kind::nan ? a : b;
    if (a.m_kind == Kind::infinite)
        return b.m_kind == Kind::infinite ? Extended::quietNaN() : Extended::infinity(negative);
    if (b.m_kind == Kind::infinite || a.isZero()) {
        if (b.isZero())
            return Extended::quietNaN();
        return negative ? -Extended() : Extended();
    }
    if (b.isZero())
        return Extended::infinity(negative);

    // A 64-bit quotient with its top bit set, one guard bit from the remainder, and whether
    // anything is left after it.
    const std::uint64_t d = b.m_significand;
    const bool atLeast = a.m_significand >= d;
    const std::uint64_t high = atLeast ? a.m_significand >> 1 : a.m_significand;
    const std::uint64_t low = atLeast ? a.m_significand << 63 : 0;
    const auto [quotient, remainder] = divideByReciprocal(high, low, d, divisor.reciprocal());
    const bool guard = remainder >= d - remainder; // twice the remainder reaches d
    const bool rest = remainder != (guard ? d - remainder : 0);
    const std::int64_t exponent = std::int64_t{a.m_exponent} - b.m_exponent - (atLeast ? 0 : 1);
    const Wide bits = (Wide{quotient} << 64) | (Wide{guard} << 63) | (rest ? 1 : 0);
    return toExtended({negative, exponent, bits, false});
}

Extended Extended::roundToInteger() const
{
    if (m_kind != Kind::finite || m_exponent >= 63)
        return *this;
    const Unrounded u = unrounded(*this);
    // Precision e + 1 keeps exactly the integer bits; below 1/2 none are left.
    if (m_exponent < -1)
        return m_negative ? -Extended() : Extended();
    const Rounded r = roundBits(u, m_exponent + 1, kMinExponent);
    if (r.units == 0)
        return m_negative ? -Extended() : Extended();
    Extended result = fromInteger(r.units);
    result.m_negative = m_negative;
    return result;
}

std::uint64_t Extended::toUint64() const
{
    if (m_kind != Kind::finite || m_exponent < 0)
        return 0;
    return m_significand >> (63 - m_exponent);
}

double Extended::toDouble() const
{
    const std::uint64_t sign = std::uint64_t{m_negative} << 63;
    switch (m_kind) {
    case Kind::zero:
        return std::bit_cast<double>(sign);
    case Kind::infinite:
        return std::bit_cast<double>(sign | 0x7FF0000000000000);
    case Kind::nan:
        return std::bit_cast<double>(0x7FF8000000000000);
    case Kind::finite:
        break;
    }
    const Rounded r = roundBits(unrounded(*this), 53, -1022);
    if (r.units == 0)
        return std::bit_cast<double>(sign);
    // units × 2^scale, with units below 2^53 or just reaching it; the lowest scale is that
    // of the subnormals, -1074, whose units need no leading bit.
    const int width = 64 - std::countl_zero(r.units);
    const std::int64_t exponent = r.scale + width - 1;
    if (exponent > 1023)
        return std::bit_cast<double>(sign | 0x7FF0000000000000);
    if (exponent < -1022)
        return std::bit_cast<double>(sign | r.units);
    // A rounding that carried to 2^53 has one bit more, a zero.
    const std::uint64_t fraction = (r.units >> (width - 53)) & ((std::uint64_t{1} << 52) - 1);
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                 fraction);
}

bool operator==(const Extended& a, const Extended& b)
{
    return (a <=> b) == 0;
}

std::partial_ordering operator<=>(const Extended& a, const Extended& b)
{
    using Kind = Extended::Kind;
    if (a.m_kind == Kind::nan || b.m_kind == Kind::nan)
        return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero())
        return std::partial_ordering::equivalent;
    // Magnitudes: zero, then finite values by exponent and significand, then infinity.
    const auto magnitude = [](const Extended& x, const Extended& y) {
        if (x.m_kind != y.m_kind)
            return x.m_kind <=> y.m_kind;
        if (x.m_exponent != y.m_exponent)
            return x.m_exponent <=> y.m_exponent;
        return x.m_significand <=> y.m_significand;
    };
    const bool aNegative = a.m_negative && !a.isZero();
    const bool bNegative = b.m_negative && !b.isZero();
    if (aNegative != bNegative)
        return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
    const std::strong_ordering order = aNegative ? magnitude(b, a) : magnitude(a, b);
    return order;
}
