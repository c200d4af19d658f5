// An exact model of the calculator's arithmetic on GMP rationals, for checking the real
// conversions and the calculation result for result and message for message. Every rounding
// is done here by hand on exact values: to the extended format (64-bit significand, exponents
// down to 2^-16382 with gradual underflow to 2^-16445) and to double (53 bits, down to
// 2^-1074), both to nearest with ties to even. Nothing here uses floating-point arithmetic.
#pragma once

#include "logic/extended.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exact {

// A binary floating-point format: significand bits, smallest normal exponent, largest exponent.
struct BinaryFormat {
    int precision;
    int minExponent; // the smallest normal value is 2^minExponent
    int maxExponent; // the largest finite value is below 2^(maxExponent + 1)
};

inline constexpr BinaryFormat kExtended{64, -16382, 16383};
inline constexpr BinaryFormat kDouble{53, -1022, 1023};

// A value of one of the formats, or a number to be rounded into one. Zero keeps its sign.
struct Number {
    mpq_class value;
    bool negative = false; // the sign, also of a zero
    bool infinite = false;
};

// The nearest value of the format, ties to even; beyond its range, an infinity.
//   (1/3, kDouble)       -> 6004799503160661 × 2^-54
//   (2^-1075, kDouble)   -> +0 (the tie goes to the even zero)
//   (2^1024, kDouble)    -> infinity
Number round(const mpq_class& value, BinaryFormat format);
Number roundExtended(const mpq_class& value);
Number roundDouble(const mpq_class& value);

// The exact value of an extended value or a double the program computed.
Number fromExtended(const Extended& value);
Number fromDouble(double value);

// The table power 10^k (k = 0…31, the multiples of 32 up to 480, of 512 up to 4608): the
// extended value nearest to it.
const mpq_class& tablePower(int k);

// value × 10^p, with up to three table powers applied in turn, each step rounded to extended.
Number scaleByPowerOfTen(const Number& value, std::int32_t p);

// The parts of an entry text, read by the accepted form. digits are all digits in their order,
// fractionDigits how many of them follow the separator.
struct DecimalParts {
    bool negative = false;
    std::string digits;
    std::size_t fractionDigits = 0;
    std::int32_t exponent = 0;
};
std::optional<DecimalParts> readDecimalParts(std::string_view text, std::string_view separator);

// What reading an entry text gives: a finite extended value, or the failure's message.
struct ParseResult {
    std::optional<Number> value;
    std::string message;
};
ParseResult parseDecimal(std::string_view text, std::string_view separator);

// The result text of a finite value (a stored double, widened).
std::string formatGeneral(const Number& value, std::string_view separator);

// What a click on "Рассчитать" does with the three entry texts.
struct CalculationResult {
    std::vector<std::string> notices;
    // The texts written into edt3, edt4, edt5, in that order; fewer when it stopped.
    std::vector<std::string> fields;
    // The stored doubles of the steps that completed, in the same order.
    std::vector<Number> stored;
    // The message of the failure that stopped it (empty when it completed or gave a notice),
    // and whether it was an overflow rather than a text that does not convert.
    std::string failure;
    bool overflow = false;
};
CalculationResult calculate(std::string_view consumption, std::string_view area,
                            std::string_view tariff, std::string_view separator);

// For messages: the exact value as an odd hexadecimal numerator, an odd decimal denominator
// where it has one, and a power of two: 0.5 gives "0x1p-1", -3 × 2^-16445 "-0x3p-16445",
// 0.1 "0x1/5p-1".
std::string describe(const Number& number);

} // namespace exact
