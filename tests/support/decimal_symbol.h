// The decimal symbol of Windows' regional settings, changed as their dialog changes it.
#pragma once

#include <QString>

#include <optional>

// Sets the user's decimal symbol (SetLocaleInfo, as the dialog does; no program is told) and
// returns the one it replaced; nothing where there is no such setting: everywhere but on
// Windows.
std::optional<QString> setWindowsDecimalSymbol(const QString& symbol);
