/*
 * Fits each axis independently by one shared rule.
 */
#include "shell/platform/reachable_place.h"

#include <algorithm>

QPoint reachableCorner(const QPoint& corner, const QSize& frameSize, const QRect& workArea)
{
    const auto along = [](int at, int length, int start, int areaLength) {
        // max goes last so the start wins: 765 in 728 gives min(158, -37), then 0.
        return std::max(start, std::min(at, start + areaLength - length));
    };
    return {along(corner.x(), frameSize.width(), workArea.x(), workArea.width()),
            along(corner.y(), frameSize.height(), workArea.y(), workArea.height())};
}
