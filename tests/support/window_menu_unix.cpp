/*
 * Returns nullopt, which differs from an empty list, and presses nothing.
 */
#include "tests/support/window_menu.h"

std::optional<QStringList> windowMenuOnAltSpace(QWidget&)
{
    return std::nullopt;
}
