/*
 * Asks the window's own procedure by a synchronous message, which fills a SIZE; a zero answer
 * gives an empty QSize.
 */
#include "tests/support/dpi_change.h"

#include <QWidget>

#include <windows.h>

QSize sizeAtDpi(QWidget& window, int dpi)
{
    SIZE size = {};
    const auto handle = reinterpret_cast<HWND>(window.winId());
    if (!SendMessageW(handle, WM_GETDPISCALEDSIZE, WPARAM(dpi), reinterpret_cast<LPARAM>(&size)))
        return {};
    return {int(size.cx), int(size.cy)};
}
