// Where the window goes on a screen too small for it at its designed place.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The outer corner of a frame of frameSize: corner where the whole frame fits inside workArea
// (the screen less its taskbars and panels), else moved the least that brings it inside, and
// where it is wider or taller than the area, its left or top edge at the area's, so that its
// top-left corner, the caption, stays within reach. All in the screen's pixels.
//   (214, 158), 845 x 612 in 0,0 1280 x 800   -> (214, 158)
//   (214, 158), 845 x 612 in 0,0 1366 x 728   -> (214, 116)
//   (214, 158), 1057 x 765 in 0,0 1366 x 728  -> (214, 0)
//   (214, 158), 845 x 612 in 0,40 1366 x 728  -> (214, 156)
QPoint reachableCorner(const QPoint& corner, const QSize& frameSize, const QRect& workArea);
