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

QSize framedSizeAtDpi(QWidget& window, const QSize& client, int dpi)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT frame = {0, 0, client.width(), client.height()};
    if (!AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongPtrW(handle, GWL_STYLE)), FALSE,
                                  DWORD(GetWindowLongPtrW(handle, GWL_EXSTYLE)), UINT(dpi)))
        return {};
    return {int(frame.right - frame.left), int(frame.bottom - frame.top)};
}
