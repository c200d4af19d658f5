// The window icon: a small white house with a grey roof and a yellow-brown door.
#include "icon.h"

#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

const QColor outlineColor(40, 44, 52);
const QColor roofColor(138, 142, 150);
const QColor wallColor(255, 255, 255);
const QColor doorColor(196, 142, 42);
const QColor windowColor(150, 196, 240);

} // namespace

QImage drawHouseIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(3780); // 96 dpi, so the files do not depend on the screen
    image.setDotsPerMeterY(3780);

    // The house is laid out on a 16 × 16 grid; every edge that is not a roof slope is
    // rounded to whole pixels so small sizes stay sharp instead of smeared.
    const double unit = size / 16.0;
    const auto px = [unit](double gridValue) { return std::round(gridValue * unit); };
    // One pixel at 16 and 32, growing slowly so big icons are not heavy.
    const double line = std::max(1.0, std::round(size / 24.0));

    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    // Below 32 px antialiasing only blurs the slopes into grey mush.
    painter.setRenderHint(QPainter::Antialiasing, size >= 32);

    // Walls: dark frame first, white inside it, so the outline is exactly `line` wide.
    const QRectF walls(QPointF(px(2), px(8)), QPointF(px(14), px(16)));
    painter.fillRect(walls, outlineColor);
    painter.fillRect(walls.adjusted(line, 0, -line, -line), wallColor);

    // Door on the left, window on the right: the window is what makes it read as a house.
    const QRectF door(QPointF(px(4), px(10)), QPointF(px(7), px(16) - line));
    painter.fillRect(door, doorColor);
    if (size >= 32)
        painter.fillRect(QRectF(door.right() - 2 * line, door.center().y(), line, line),
                         outlineColor); // door knob
    const QRectF window(QPointF(px(9), px(10)), QPointF(px(12), px(13)));
    painter.fillRect(window, outlineColor);
    painter.fillRect(window.adjusted(line, line, -line, -line), windowColor);

    // Roof overhangs the walls by a grid unit on each side; at 45° the slopes fall on
    // pixel corners at 16 px, which gives a clean staircase.
    const double eave = px(9);
    const QPolygonF roof({QPointF(px(0), eave), QPointF(px(8), px(1)), QPointF(px(16), eave)});
    painter.setBrush(outlineColor);
    painter.drawPolygon(roof);
    // Inset measured perpendicular to the slope, so the slope outline matches the walls.
    const double slopeInset = line * std::sqrt(2.0);
    const QPolygonF roofInside({QPointF(px(0) + slopeInset + line, eave - line),
                                QPointF(px(8), px(1) + slopeInset),
                                QPointF(px(16) - slopeInset - line, eave - line)});
    painter.setBrush(roofColor);
    painter.drawPolygon(roofInside);

    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
