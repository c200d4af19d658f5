/*
 * Hands decimalSeparatorFor the format's name from the environment and Qt's decimal symbol as
 * UTF-32.
 */
#include "shell/system_decimal_separator.h"

#include "logic/decimal_separator.h"

#include <QLocale>

#include <cstdlib>

namespace {

std::string regionalFormatName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over for the next.
        if (value && *value)
            return value;
    }
    return {};
}

} // namespace

std::string readSystemDecimalSeparator()
{
    const QList<uint> symbol = QLocale::system().decimalPoint().toUcs4();
    return decimalSeparatorFor(regionalFormatName(), std::u32string(symbol.begin(), symbol.end()));
}
