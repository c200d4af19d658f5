#include "shell/platform/system_decimal_separator.h"

#include "logic/decimal_separator.h"

#include <QLocale>

#include <cstdlib>

namespace {

std::string regionalFormatName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return {};
}

} // namespace

std::string readSystemDecimalSeparator()
{
    // The same locale QLocale::system() takes on this platform, but read afresh each time:
    // the system locale is fixed at its first use and would miss a later change.
    const std::string name = regionalFormatName();
    const QList<uint> symbol = QLocale(QString::fromLocal8Bit(name)).decimalPoint().toUcs4();
    return decimalSeparatorFor(name, std::u32string(symbol.begin(), symbol.end()));
}

std::string documentedSystemDecimalSeparator()
{
    return readSystemDecimalSeparator();
}
