/*
 * Gives empty sizes and rectangles throughout, without touching the window.
 */
#include "tests/support/dpi_change.h"

QSize sizeAtDpi(QWidget&, int)
{
    return {};
}

QRect windowsFrame(QWidget&)
{
    return {};
}

QRect frameAfterDpiChange(QWidget&, int, const QRect&)
{
    return {};
}
