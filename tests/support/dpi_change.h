// What a window tells Windows of the size it takes at another scale, and what it does when
// Windows changes its scale.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The outer size the window answers WM_GETDPISCALEDSIZE with for dpi, as Windows asks before
// it moves the window to a screen of that scale or the screen's scale changes under it; an
// empty size where there is no such message (everywhere but on Windows).
QSize sizeAtDpi(QWidget& window, int dpi);

// The window's frame, its outer rectangle, as Windows has it in screen pixels; empty where
// there is no Windows.
QRect windowsFrame(QWidget& window);

// Changes the window's scale to dpi as Windows does once the window has answered
// WM_GETDPISCALEDSIZE: WM_DPICHANGED with the frame Windows suggests at the new scale (where
// the window is to go, at the size it answered). Returns the frame Windows has for the window
// then; an empty rectangle where there is no such message.
QRect frameAfterDpiChange(QWidget& window, int dpi, const QRect& suggested);
