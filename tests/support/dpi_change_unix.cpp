#include "tests/support/dpi_change.h"

QSize sizeAtDpi(QWidget&, int)
{
    return {};
}
