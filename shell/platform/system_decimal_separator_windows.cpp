#include "shell/platform/system_decimal_separator.h"

#include "logic/decimal_separator.h"
#include "shell/platform/under_wine.h"

#include <QList>
#include <QString>

#include <windows.h>

namespace {

// Up to seven UTF-16 units and the terminating zero: no decimal symbol Windows lets the user
// choose is longer (the regional settings take three characters at most).
constexpr DWORD kSymbolUnits = 8;

std::u32string fromUtf16(const wchar_t* units, qsizetype count)
{
    const QList<uint> characters = QString::fromWCharArray(units, count).toUcs4();
    return std::u32string(characters.begin(), characters.end());
}

// The decimal symbol where Wine's regional settings keep it, the user's registry.
bool readChosenSymbol(std::u32string& symbol)
{
    wchar_t units[kSymbolUnits] = {};
    DWORD bytes = sizeof units;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                     nullptr, units, &bytes) != ERROR_SUCCESS)
        return false;
    symbol = fromUtf16(units, qsizetype(wcsnlen(units, kSymbolUnits)));
    return true;
}

// The documented answer every program gets: the user's choice, or the format's own symbol
// where a policy forbids the user's overrides.
std::u32string localeSymbol()
{
    wchar_t units[kSymbolUnits] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, units, kSymbolUnits);
    return length > 0 ? fromUtf16(units, length - 1) : std::u32string();
}

} // namespace

std::string documentedSystemDecimalSeparator()
{
    return separatorForSymbol(localeSymbol());
}

std::string readSystemDecimalSeparator()
{
    // Wine's GetLocaleInfoEx keeps the answer it gave first for the process's life, and a
    // change of the symbol made while the program runs would be missed; Windows' own answers
    // afresh.
    std::u32string symbol;
    if (runsUnderWine() && readChosenSymbol(symbol))
        return separatorForSymbol(symbol);
    return documentedSystemDecimalSeparator();
}
