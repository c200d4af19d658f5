// Where the decimal separator comes from.
#include "logic/decimal_separator.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct Case {
    const char* locale;
    std::u32string symbol;
    const char* separator;
};

// The symbol of a format that is set, on Windows always: one character of Windows-1251 or ".".
TEST(DecimalSeparator, FromTheSymbol)
{
    const std::pair<std::u32string, const char*> cases[] = {
        {U",", ","},      {U".", "."}, {U"\u00B7", "\u00B7"}, // middle dot is in Windows-1251
        {U"\u066B", "."}, // Arabic decimal separator: not in Windows-1251
        {U"..", "."},     // longer than one character
        {U"", "."},       // none
    };
    for (const auto& [symbol, separator] : cases) {
        SCOPED_TRACE(separator);
        EXPECT_EQ(separatorForSymbol(symbol), separator);
    }
}

TEST(DecimalSeparator, FromTheRegionalFormat)
{
    const Case cases[] = {
        {"", U"", ","}, // no format set: the home format, Russian
        {"C", U".", ","},
        {"POSIX", U".", ","},
        {"C.UTF-8", U".", ","},
        {"ru_RU.UTF-8", U",", ","},
        {"de_DE", U",", ","},
        {"en_US.UTF-8", U".", "."},
        {"ar_EG.UTF-8", U"\u066B", "."}, // Arabic decimal separator: not in Windows-1251
        {"xx_XX", U"\u00B7", "\u00B7"},  // middle dot is in Windows-1251
        {"xx_XX", U"..", "."},           // longer than one character
        {"xx_XX", U"", "."},             // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(decimalSeparatorFor(c.locale, c.symbol), c.separator);
    }
}

} // namespace
