/*
 * Ignores the symbol and returns nullopt, leaving a caller nothing to restore.
 */
#include "tests/support/decimal_symbol.h"

std::optional<QString> setWindowsDecimalSymbol(const QString&)
{
    return std::nullopt;
}
