#include "shell/platform/window_frame.h"

#include <QWidget>

#include <windows.h>

namespace {

// Creates the native window now and adds the extended styles; Qt takes the frame's new margins
// from the WM_NCCALCSIZE that SWP_FRAMECHANGED sends.
void addExtendedStyles(QWidget& window, LONG_PTR extendedOn)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR extended = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, extended | extendedOn);
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace

void frameMainWindow(QWidget& window)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    addExtendedStyles(window, WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
}

void frameBox(QWidget& box)
{
    box.setWindowFlags(box.windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
}
