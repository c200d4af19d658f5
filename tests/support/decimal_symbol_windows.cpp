/*
 * Reads the current symbol before overwriting it, as it could not be had afterwards.
 */
#include "tests/support/decimal_symbol.h"

#include <windows.h>

std::optional<QString> setWindowsDecimalSymbol(const QString& symbol)
{
    wchar_t replaced[8] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, replaced, 8);
    if (length <= 0 || !SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL,
                                       reinterpret_cast<const wchar_t*>(symbol.utf16())))
        return std::nullopt;
    // The length counts the terminating zero: "," gives 2, so one character is kept.
    return QString::fromWCharArray(replaced, length - 1);
}
