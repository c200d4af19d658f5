#include "shell/platform/screen_place.h"

#include "shell/platform/reachable_place.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <windows.h>

void placeFrameOnScreen(QWidget& window, const QPoint& corner, const QSize& clientSize)
{
    // Windows places a window by its frame's outer corner, in the screen's own pixels.
    if (!window.windowHandle())
        return;
    const auto handle = reinterpret_cast<HWND>(window.winId());
    // Qt has given the client area its size already, but leaving fullscreen Windows restores
    // the frame the window had, and a frame of other borders than Qt reckons with (under
    // Wine, a window manager's) leaves the client area smaller: the frame grows by what the
    // client area lacks.
    RECT frame = {};
    RECT client = {};
    GetWindowRect(handle, &frame);
    GetClientRect(handle, &client);
    const qreal ratio = window.devicePixelRatioF();
    const int width = frame.right - frame.left + qRound(clientSize.width() * ratio) - client.right;
    const int height =
        frame.bottom - frame.top + qRound(clientSize.height() * ratio) - client.bottom;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const QPoint place =
        reachableCorner(corner, {width, height},
                        QRect(work.left, work.top, work.right - work.left, work.bottom - work.top));
    SetWindowPos(handle, nullptr, place.x(), place.y(), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
