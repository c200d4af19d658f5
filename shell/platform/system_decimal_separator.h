// The decimal separator of the user's regional number format, as the conversions use it.
#pragma once

#include <string>

// On Linux, reads LC_ALL, else LC_NUMERIC, else LANG, and the decimal symbol Qt's locale data
// gives that format (no generated glibc locale is needed); on Windows, the decimal symbol of
// the user's regional settings. See decimalSeparatorFor and separatorForSymbol for the rules.
std::string readSystemDecimalSeparator();

// The separator of the symbol the system documents for the user's format, GetLocaleInfoEx's
// on Windows, which readSystemDecimalSeparator gives but under Wine: there it reads the
// user's registry, as Wine's answer goes stale while the program runs. Elsewhere the same as
// readSystemDecimalSeparator.
std::string documentedSystemDecimalSeparator();
