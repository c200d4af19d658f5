// Which decimal separator the conversions use, from the user's regional number format.
#pragma once

#include <string>
#include <string_view>

// localeName is the regional format in force (LC_ALL, else LC_NUMERIC, else LANG; empty
// when none is set) and symbol the decimal symbol that format defines. Without a regional
// format (none, "C" or "POSIX") the program keeps its home format, Russian, whose comma the
// month figures need; otherwise the symbol counts when it is exactly one character of
// Windows-1251, and "." is used in its place when it is not.
//   ("", U"")              -> ","
//   ("C.UTF-8", U".")      -> ","
//   ("ru_RU.UTF-8", U",")  -> ","
//   ("en_US.UTF-8", U".")  -> "."
//   ("ar_EG.UTF-8", U"٫")  -> "."
std::string decimalSeparatorFor(std::string_view localeName, std::u32string_view symbol);
