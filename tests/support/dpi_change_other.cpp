/*
 * Answers both size questions with an empty QSize, without touching the window.
 */
#include "tests/support/dpi_change.h"

QSize sizeAtDpi(QWidget&, int)
{
    return {};
}

QSize framedSizeAtDpi(QWidget&, const QSize&, int)
{
    return {};
}
