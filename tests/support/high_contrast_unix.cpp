/*
 * Returns false for a scheme and for nullopt alike, changing nothing.
 */
#include "tests/support/high_contrast.h"

bool setWindowsHighContrast(const std::optional<HighContrastScheme>&)
{
    return false;
}
