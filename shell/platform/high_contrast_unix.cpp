/*
 * Offers no palette and installs no filter, so callers keep the desktop's colours.
 */
#include "shell/platform/high_contrast.h"

#include <QPalette>

std::optional<QPalette> highContrastColours()
{
    return std::nullopt;
}

void followHighContrast(QApplication&) {}
