// x86's own 80-bit long double beside the calculator's Extended, bit for bit: the hardware
// serves as an independent oracle for the integer arithmetic. x86 only.
#pragma once

#include "logic/extended.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "needs the x87 extended long double");

namespace x87 {

// The format's fields: the sign and biased exponent in 16 bits, the significand in 64.
struct Bits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

inline Bits bitsOf(long double value)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    Bits bits{};
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signAndExponent, bytes + 8, 2);
    return bits;
}

inline long double fromBits(Bits bits)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &bits.significand, 8);
    std::memcpy(bytes + 8, &bits.signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

constexpr int kBias = 16383;

// Canonical encodings only: normals with the explicit leading bit, subnormals, zeros,
// infinities and NaNs.
inline Extended toExtended(long double value)
{
    const Bits bits = bitsOf(value);
    const bool negative = (bits.signAndExponent & 0x8000) != 0;
    const int biased = bits.signAndExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        if ((bits.significand << 1) != 0)
            return Extended(std::numeric_limits<double>::quiet_NaN());
        return Extended::infinity(negative);
    }
    if (bits.significand == 0)
        return negative ? -Extended() : Extended();
    if (biased == 0) { // subnormal: the exponent of the smallest normal, no leading bit
        const int shift = std::countl_zero(bits.significand);
        return Extended::normal(negative, Extended::kMinExponent - shift,
                                bits.significand << shift);
    }
    return Extended::normal(negative, biased - kBias, bits.significand);
}

inline long double fromExtended(const Extended& value)
{
    const std::uint16_t sign = value.isNegative() ? 0x8000 : 0;
    if (value.isNaN())
        return fromBits({0x7FFF, 0xC000000000000000});
    if (value.isInfinite())
        return fromBits({static_cast<std::uint16_t>(sign | 0x7FFF), std::uint64_t{1} << 63});
    if (value.isZero())
        return fromBits({sign, 0});
    if (value.exponent() < Extended::kMinExponent)
        return fromBits({sign, value.significand() >> (Extended::kMinExponent - value.exponent())});
    return fromBits(
        {static_cast<std::uint16_t>(sign | (value.exponent() + kBias)), value.significand()});
}

} // namespace x87
