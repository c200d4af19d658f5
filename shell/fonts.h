// Makes the window's font, Tahoma, available where the system does not know it.
#pragma once

#include <QString>

// Registers the Tahoma of the Wine fonts package, looked for in wineFonts, when fontconfig
// has no Tahoma of its own; without either, fontconfig's substitute is used and standard
// error says once which face is missing and which package provides it.
void ensureTahoma(const QString& wineFonts = QStringLiteral("/usr/share/wine/fonts"));
