// What a window tells Windows of the size it takes at another scale.
#pragma once

#include <QSize>

class QWidget;

// The outer size the window answers WM_GETDPISCALEDSIZE with for dpi, as Windows asks before
// it moves the window to a screen of that scale or the screen's scale changes under it; an
// empty size where there is no such message (everywhere but on Windows).
QSize sizeAtDpi(QWidget& window, int dpi);
