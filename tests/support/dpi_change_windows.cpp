/*
 * Sends the scale messages straight to the window's handle. SendMessageW returns only once the
 * window procedure has handled them, so the answer or the new frame can be read at once.
 */
#include "tests/support/dpi_change.h"

#include <QWidget>

#include <windows.h>

namespace {

HWND handleOf(QWidget& window)
{
    return reinterpret_cast<HWND>(window.winId());
}

} // namespace

QSize sizeAtDpi(QWidget& window, int dpi)
{
    SIZE size = {};
    if (!SendMessageW(handleOf(window), WM_GETDPISCALEDSIZE, WPARAM(dpi),
                      reinterpret_cast<LPARAM>(&size)))
        return {};
    return {int(size.cx), int(size.cy)};
}

QRect windowsFrame(QWidget& window)
{
    RECT frame = {};
    if (!GetWindowRect(handleOf(window), &frame))
        return {};
    return {QPoint(frame.left, frame.top),
            QSize(frame.right - frame.left, frame.bottom - frame.top)};
}

QRect frameAfterDpiChange(QWidget& window, int dpi, const QRect& suggested)
{
    // QRect's right() is left + width - 1, while a RECT's right edge lies one past the last pixel:
    // left 100 and width 300 must give 400, not 399.
    RECT frame = {suggested.left(), suggested.top(), suggested.left() + suggested.width(),
                  suggested.top() + suggested.height()};
    SendMessageW(handleOf(window), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&frame));
    return windowsFrame(window);
}
