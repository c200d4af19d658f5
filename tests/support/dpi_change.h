// What a window tells Windows of the size it takes at another scale.
#pragma once

#include <QSize>

class QWidget;

// The outer size the window answers WM_GETDPISCALEDSIZE with for dpi, as Windows asks before
// it moves the window to a screen of that scale or the screen's scale changes under it; an
// empty size where there is no such message (everywhere but on Windows).
QSize sizeAtDpi(QWidget& window, int dpi);

// The outer size Windows gives a window of this one's styles around a client area of client at
// dpi (AdjustWindowRectExForDpi); empty everywhere but on Windows.
QSize framedSizeAtDpi(QWidget& window, const QSize& client, int dpi);
