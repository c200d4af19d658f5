/*
 * Both frame functions set Qt's window flags first and then patch the native style bits, because a
 * later change of flags would have Qt work the styles out again and lose the patch.
 */
#include "shell/platform/window_frame.h"

#include <QWidget>

#include <windows.h>

namespace {

// Creates the native window now and changes its styles; Qt takes the frame's new margins from
// the WM_NCCALCSIZE that SWP_FRAMECHANGED sends.
void restyle(QWidget& window, LONG_PTR styleOff, LONG_PTR styleOn, LONG_PTR extendedOn)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    SetWindowLongPtrW(handle, GWL_STYLE, (style & ~styleOff) | styleOn);
    const LONG_PTR extended = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, extended | extendedOn);
    // The zero position and size are ignored under SWP_NOMOVE and SWP_NOSIZE; Windows caches frame
    // data, so the new styles take effect on the frame only with this call.
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace

void frameMainWindow(QWidget& window)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    restyle(window, WS_THICKFRAME | WS_MAXIMIZEBOX, WS_MINIMIZEBOX,
            WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
}

void frameBox(QWidget& box)
{
    box.setWindowFlags(box.windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint); // QMessageBox's
    // Unlike the main window, a box loses its minimise box too and gains no extended style.
    restyle(box, WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX, 0, 0);
}
