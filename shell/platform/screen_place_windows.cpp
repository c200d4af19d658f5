#include "shell/platform/screen_place.h"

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
    SetWindowPos(handle, nullptr, corner.x(), corner.y(), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
