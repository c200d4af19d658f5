/*
 * Turns a locale name and its decimal symbol into a separator; the symbol counts only when the
 * name denotes a regional format.
 */
#include "logic/decimal_separator.h"

#include "logic/text_encoding.h"

namespace {

bool isNoRegionalFormat(std::string_view name)
{
    // Without either mark, find_first_of gives npos and substr keeps the whole name.
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    return base.empty() || base == "C" || base == "POSIX";
}

} // namespace

std::string separatorForSymbol(std::u32string_view symbol)
{
    if (symbol.size() == 1 && toWindows1251(symbol.front()))
        return toUtf8(symbol.front());
    return ".";
}

std::string decimalSeparatorFor(std::string_view localeName, std::u32string_view symbol)
{
    return isNoRegionalFormat(localeName) ? "," : separatorForSymbol(symbol);
}
