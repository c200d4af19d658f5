#include "shell/platform/screen_place.h"

#include "shell/platform/reachable_place.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <windows.h>

namespace {

HWND handleOf(QWidget& window)
{
    return reinterpret_cast<HWND>(window.winId());
}

// The frame's borders together, in screen pixels: what the frame is wider and taller than
// the client area.
QSize bordersOf(HWND handle)
{
    RECT frame = {};
    RECT client = {};
    GetWindowRect(handle, &frame);
    GetClientRect(handle, &client);
    return {frame.right - frame.left - client.right, frame.bottom - frame.top - client.bottom};
}

// The work area of the monitor that has the window, in screen pixels.
QRect workAreaOf(HWND handle)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return QRect(work.left, work.top, work.right - work.left, work.bottom - work.top);
}

} // namespace

void placeFrameOnScreen(QWidget& window, const QPoint& corner, const QSize& clientSize)
{
    // Windows places a window by its frame's outer corner, in the screen's own pixels.
    if (!window.windowHandle())
        return;
    const HWND handle = handleOf(window);
    // Qt has given the client area its size already, but leaving fullscreen Windows restores
    // the frame the window had, and a frame of other borders than Qt reckons with (under
    // Wine, a window manager's) leaves the client area smaller: the frame grows by what the
    // client area lacks.
    const qreal ratio = window.devicePixelRatioF();
    const QSize frame =
        QSize(qRound(clientSize.width() * ratio), qRound(clientSize.height() * ratio)) +
        bordersOf(handle);
    const QPoint place = reachableCorner(corner, frame, workAreaOf(handle));
    SetWindowPos(handle, nullptr, place.x(), place.y(), frame.width(), frame.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<QSize> clientRoomOnScreen(QWidget& window)
{
    if (!window.windowHandle())
        return std::nullopt;
    const HWND handle = handleOf(window);
    return workAreaOf(handle).size() - bordersOf(handle);
}

QPoint frameCornerOnScreen(QWidget& window)
{
    RECT frame = {};
    GetWindowRect(handleOf(window), &frame);
    return {frame.left, frame.top};
}
