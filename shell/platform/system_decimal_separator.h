// The decimal separator of the user's regional number format, as the conversions use it.
#pragma once

#include <string>

// On Linux, reads LC_ALL, else LC_NUMERIC, else LANG, and the decimal symbol Qt's locale data
// gives that format (no generated glibc locale is needed); on Windows, the decimal symbol of
// the user's regional settings. See decimalSeparatorFor and separatorForSymbol for the rules.
std::string readSystemDecimalSeparator();
