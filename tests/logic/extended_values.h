// Extended values in the tests: written as the format holds them, where the last bit
// matters, and printed so in failure messages.
#pragma once

#include "logic/extended.h"

#include <cstdint>
#include <cstdio>
#include <ostream>

// ±significand × 2^(exponent - 63), the significand with its top bit set.
inline Extended extended(std::int32_t exponent, std::uint64_t significand)
{
    return Extended::normal(false, exponent, significand);
}

inline void PrintTo(const Extended& value, std::ostream* out)
{
    if (value.isNaN()) {
        *out << "NaN";
        return;
    }
    *out << (value.isNegative() ? "-" : "+");
    if (value.isInfinite()) {
        *out << "infinity";
    } else if (value.isZero()) {
        *out << "0";
    } else {
        char text[48];
        std::snprintf(text, sizeof text, "0x%016llX × 2^(%d - 63)",
                      static_cast<unsigned long long>(value.significand()), value.exponent());
        *out << text;
    }
}
