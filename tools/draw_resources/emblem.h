// The emblem shown in the program's window: a round seal on a light-blue square.
#pragma once

#include <QImage>
#include <QString>

// Draws the 194 × 193 emblem; the text uses the Tahoma Bold file at fontPath.
// Returns a null image if the font cannot be loaded.
QImage drawEmblem(const QString& fontPath);
