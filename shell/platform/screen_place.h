// Placing the main window in the screen's own pixels, which no scale factor changes.
#pragma once

#include <optional>

class QPoint;
class QSize;
class QWidget;

// Puts the window's frame, its outer top-left corner, at corner in screen pixels, and its
// client area at clientSize, in Qt's scaled pixels, scaled to the screen: at scale 1.5,
// (214, 158) stays (214, 158), where Qt's own positions, in scaled pixels, can reach only
// 213 or 215. On X, once the window is mapped, it relies on the north-west gravity that Qt
// gives a window placed by move() (main_window.cpp); on Windows it sets the frame Windows
// knows. Where the whole frame does not fit the screen's work area (the screen less its
// taskbars and panels) at corner, the least move brings it inside, its top-left corner first
// (reachableCorner). A Wayland compositor places its windows itself, and there this does
// nothing: the place Qt was given stands.
void placeFrameOnScreen(QWidget& window, const QPoint& corner, const QSize& clientSize);

// The largest client area, in screen pixels, whose frame the work area of the window's screen
// holds: the work area less the frame's borders, as the window manager or Windows draws them
// (on X none before the window manager has framed the window). On 1366 x 768 with a panel of
// 40 px, in Wine's frame at 120 dpi (3 px at each side and below, 23 above): 1360 x 702.
// Nothing under a Wayland compositor, which tells no work area.
std::optional<QSize> clientRoomOnScreen(QWidget& window);

// Where the frame's outer top-left corner is now, in screen pixels, as placeFrameOnScreen
// takes it.
QPoint frameCornerOnScreen(QWidget& window);
