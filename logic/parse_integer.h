// Reading the month selector's text as a 32-bit integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The parts of an integer as written, before any arithmetic.
struct IntegerSyntax {
    bool negative = false;
    bool hexadecimal = false;
    std::string_view digits; // "0"-"9", or hexadecimal digits after the marker; never empty
};

// Splits a text into its parts, or gives nothing when the text is not of the form
//   blanks* [+-]? (digits | marker hexdigits)
// Blanks are the character 32 only; the markers are "$", "x", "X", "0x" and "0X". Nothing
// may follow the last digit.
//   "  -0042" -> negative, decimal, "0042"
//   "+$fF"    -> hexadecimal, "fF"
//   "0X1a"    -> hexadecimal, "1a"
//   "", " ", "+", "$", "0x", "--3", "- 3", "3 ", "3,0", "$G" -> nothing
std::optional<IntegerSyntax> scanInteger(std::string_view text);

// The number a text stands for. A decimal number lies from -2147483648 to 2147483647; a
// hexadecimal one has up to 32 bits, read as a two's-complement pattern, which a "-"
// before it negates (modulo 2^32). Throws EConvertError "'<text>' is not a valid integer
// value" for a text that scanInteger rejects and for a number out of range.
//   "3", "03", "+3", " 3", "$3", "x3", "0x3" -> 3
//   "-2147483648"                            -> -2147483648
//   "$FFFFFFFF"                              -> -1
//   "$80000000"                              -> -2147483648
//   "-$1"                                    -> -1
//   "2147483648" -> EConvertError "'2147483648' is not a valid integer value"
//   "$100000000" -> EConvertError "'$100000000' is not a valid integer value"
//   "3 "         -> EConvertError "'3 ' is not a valid integer value"
std::int32_t ParseInteger(std::string_view text);
