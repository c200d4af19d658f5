// Reading an entry text as a number: the form the fields accept and the value it stands for.
#pragma once

#include "logic/extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The parts of a decimal number as written, before any arithmetic.
struct DecimalSyntax {
    bool negative = false;
    std::string_view integerDigits;  // "0"-"9" before the separator, possibly none
    std::string_view fractionDigits; // "0"-"9" after the separator, possibly none
    std::int32_t exponent = 0;       // after "E"/"e", with its sign; |exponent| <= 4999
};

// Splits a text into its parts, or gives nothing when the text is not of the form
//   blanks* [+-]? digits* (separator digits*)? ([Ee] [+-]? digits*)? blanks*
// with at least one digit or the separator before the exponent. Blanks are the
// character 32 only. Exponent digits are read while the exponent is below 500; a digit
// after the one that reached 500 or more makes the text invalid.
//   " -12,50e3 " -> negative, "12", "50", 3
//   ","          -> "", "", 0
//   "1e"         -> "1", "", 0
//   "1E0499"     -> "1", "", 499
//   "1E5000", "e5", "54.9", "1 000", "+", "" -> nothing
std::optional<DecimalSyntax> scanDecimal(std::string_view text, std::string_view separator);

// The extended value of an entry text, read with the given decimal separator (one
// character, as UTF-8). All digits form one integer M, built digit by digit in extended
// precision; the value is ScaleByPowerOfTen(M, p) with p = exponent - number of fraction
// digits. Two rules follow from that order:
// - M itself must be finite: digits that alone are beyond the extended range fail the text,
//   whatever its value;
// - a p of -5120 or below gives zero, even where the value is a normal extended number.
// Throws EConvertError "'<text>' is not a valid floating point value" for a text that
// scanDecimal rejects, for an infinite M and for a value beyond the extended range.
//   ("2,238E3", ",")  -> 2238
//   ("2238,000", ",") -> 2238
//   ("-,", ",")       -> -0
//   ("1e", ",")       -> 1
//   ("54.9", ",")     -> EConvertError "'54.9' is not a valid floating point value"
//   ("54.9", ".")     -> 54.9 (rounded to extended)
//   ("1,19E4932", ",") -> EConvertError, beyond the range
//   ("1," and 4933 zeros, ",") -> EConvertError, though its value is 1: M is 10^4933
//   ("1", 100 zeros, ",", 121 zeros, "E-4999", ",") -> 0, though its value is 10^-4899: p is -5120
Extended ParseDecimal(std::string_view text, std::string_view separator);
