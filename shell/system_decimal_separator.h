// The decimal separator of the user's regional number format, as the conversions use it.
#pragma once

#include <string>

// Reads LC_ALL, else LC_NUMERIC, else LANG, and the decimal symbol Qt's locale data gives
// that format (no generated glibc locale is needed); see decimalSeparatorFor for the rule.
std::string readSystemDecimalSeparator();
