#include "shell/screen_place.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <windows.h>

void placeFrameOnScreen(QWidget& window, const QPoint& corner, const QSize&)
{
    // Windows places a window by its frame's outer corner, in the screen's own pixels; Qt has
    // given the client area its size already.
    if (!window.windowHandle())
        return;
    SetWindowPos(reinterpret_cast<HWND>(window.winId()), nullptr, corner.x(), corner.y(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
