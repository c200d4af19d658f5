// Which decimal separator the conversions use, from the user's regional number format.
#pragma once

#include <string>
#include <string_view>

// The separator for the decimal symbol of the user's regional settings, which always name a
// format (Windows): the symbol when it is exactly one character of Windows-1251, else ".".
//   U","       -> ","
//   U"\u00B7"  -> "\u00B7"  (the middle dot is in Windows-1251)
//   U"٫"       -> "."       (the Arabic decimal separator is not)
//   U".."      -> "."
//   U""        -> "."
std::string separatorForSymbol(std::u32string_view symbol);

// The separator for a POSIX regional format: localeName is the format in force (LC_ALL, else
// LC_NUMERIC, else LANG; empty when none is set) and symbol the decimal symbol that format
// defines. Without a regional format (none, "C" or "POSIX") the program keeps its home format,
// Russian, whose comma the month figures need; otherwise as separatorForSymbol.
//   ("", U"")              -> ","
//   ("C.UTF-8", U".")      -> ","
//   ("ru_RU.UTF-8", U",")  -> ","
//   ("en_US.UTF-8", U".")  -> "."
//   ("ar_EG.UTF-8", U"٫")  -> "."
std::string decimalSeparatorFor(std::string_view localeName, std::u32string_view symbol);
