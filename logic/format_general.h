// Writing a result as the text the result fields show.
#pragma once

#include "logic/extended.h"

#include <string>
#include <string_view>

// General format with 15 significant digits and the given decimal separator (one
// character, as UTF-8). The value is scaled to an 18-digit integer, rounded to 15 digits
// on its 16th digit (ties away from zero) and written without trailing zeros, in exponent
// form when its decimal exponent is 15 or more, or -5 or less. No plus signs, no
// thousands separators.
//   3587.1305150648036         -> "3587,1305150648"
//   0.0291954216461875...      -> "0,0291954216461875"
//   2.0 / 3                    -> "0,666666666666667"
//   100000000000000.5          -> "100000000000001"
//   999999999999999            -> "999999999999999"
//   1e15                       -> "1E15"
//   0.0001, 0.00001            -> "0,0001", "1E-5"
//   -0.0                       -> "0"
//   largest double             -> "1,79769313486232E308"
//   smallest subnormal double  -> "4,94065645841247E-324"
// Infinities and NaN, which no calculation stores, give "INF", "-INF" and "NAN".
std::string FormatGeneral(const Extended& value, std::string_view separator);
