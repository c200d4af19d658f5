#include "shell/system_decimal_separator.h"

#include "logic/decimal_separator.h"

#include <windows.h>

std::string readSystemDecimalSeparator()
{
    // The decimal symbol of the user's regional settings, which always name a format.
    wchar_t symbol[8] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    std::u32string characters;
    for (int i = 0; i + 1 < length; ++i)
        characters.push_back(static_cast<char32_t>(symbol[i]));
    return decimalSeparatorFor("the user's regional settings", characters);
}
