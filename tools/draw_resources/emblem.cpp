// The emblem shown in the program's window: a round seal on a light-blue square.
#include "emblem.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// The window shows only the left 193 columns, so the seal is centred in that square
// and the last column is plain ground.
constexpr int imageWidth = 194;
constexpr int imageHeight = 193;
constexpr double centreX = 193 / 2.0;
constexpr double centreY = 193 / 2.0;

const QColor groundColor(166, 202, 240); // the window background, so the square blends in
const QColor sealColor(196, 222, 248);
const QColor inkColor(22, 42, 92);
const QColor greyInkColor(52, 58, 70);
// A shade lighter than the seal, so the house stands out from it.
const QColor houseColor(226, 238, 251);

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

QPointF onCircle(double radius, double degrees)
{
    return QPointF(centreX + radius * std::cos(radians(degrees)),
                   centreY + radius * std::sin(radians(degrees)));
}

void drawCircle(QPainter& painter, double radius, double width, const QColor& color)
{
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(centreX, centreY), radius, radius);
}

QPolygonF star(QPointF centre, double outerRadius, double tiltDegrees)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outerRadius : outerRadius * 0.42;
        const double angle = radians(tiltDegrees - 90.0 + i * 36.0);
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

// Sets text along the ring of the given middle radius, centred on the top (upright
// letters read clockwise) or on the bottom (upright letters read anticlockwise).
void drawRingText(QPainter& painter, const QString& text, const QFont& font, double middleRadius,
                  bool onTop, double letterGap)
{
    // Positions come from the advance of the whole string up to each letter, so the
    // font's kerning pairs are kept.
    const QFontMetricsF metrics(font);
    const auto startOf = [&](qsizetype i) {
        return metrics.horizontalAdvance(text.left(i)) + i * letterGap;
    };
    const double length = startOf(text.size()) - letterGap;

    // Letters stand on a baseline half a capital height away from the middle of the ring,
    // so the band of capitals is centred between the rim lines.
    const double capHeight = metrics.capHeight();
    const double baseline = onTop ? middleRadius - capHeight / 2 : middleRadius + capHeight / 2;
    const double direction = onTop ? 1.0 : -1.0;
    const double middleAngle = onTop ? -90.0 : 90.0;

    painter.setPen(Qt::NoPen);
    painter.setBrush(inkColor);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString letter = text.mid(i, 1);
        const double advance = metrics.horizontalAdvance(letter);
        // Arc length is measured on the middle of the band, where the spacing is judged.
        const double along = startOf(i) + advance / 2 - length / 2;
        const double angle =
            middleAngle + direction * along / middleRadius * 180.0 / std::numbers::pi;

        QPainterPath glyph;
        glyph.addText(-advance / 2, 0, font, letter);
        const QPointF foot = onCircle(baseline, angle);
        QTransform place;
        place.translate(foot.x(), foot.y());
        place.rotate(angle + (onTop ? 90.0 : -90.0));
        painter.drawPath(place.map(glyph));
    }
}

QPainterPath flame(QPointF base, double height)
{
    // Drawn in a unit box (x from -0.5 to 0.5, y from -1 at the tip to 0 at the base).
    QPainterPath path;
    path.moveTo(0.04, -1.0);
    path.cubicTo(0.10, -0.72, 0.46, -0.58, 0.46, -0.30);
    path.cubicTo(0.46, -0.10, 0.26, 0.0, 0.0, 0.0);
    path.cubicTo(-0.26, 0.0, -0.46, -0.12, -0.46, -0.32);
    path.cubicTo(-0.46, -0.50, -0.30, -0.56, -0.26, -0.74);
    path.cubicTo(-0.16, -0.58, -0.10, -0.56, -0.06, -0.52);
    path.cubicTo(-0.12, -0.74, -0.04, -0.90, 0.04, -1.0);
    path.closeSubpath();

    QTransform place;
    place.translate(base.x(), base.y());
    place.scale(height, height);
    return place.map(path);
}

QPainterPath flameTongue(QPointF base, double height)
{
    QPainterPath path;
    path.moveTo(0.02, -0.56);
    path.cubicTo(0.10, -0.40, 0.24, -0.32, 0.24, -0.18);
    path.cubicTo(0.24, -0.06, 0.12, 0.0, 0.0, 0.0);
    path.cubicTo(-0.12, 0.0, -0.24, -0.06, -0.24, -0.18);
    path.cubicTo(-0.24, -0.32, -0.06, -0.40, 0.02, -0.56);
    path.closeSubpath();

    QTransform place;
    place.translate(base.x(), base.y());
    place.scale(height, height);
    return place.map(path);
}

void drawHouse(QPainter& painter)
{
    const double line = 2.6;
    QPen pen(inkColor, line);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);

    const double left = centreX - 27, right = centreX + 27;
    const double eaves = centreY - 4, floor = centreY + 30;
    const double ridge = centreY - 36;
    // Wall fill only; the outline comes after the roof.
    painter.setPen(Qt::NoPen);
    painter.setBrush(houseColor);
    painter.drawRect(QRectF(QPointF(left, eaves), QPointF(right, floor)));

    // Chimney first, so the roof line runs over its foot.
    painter.setPen(pen);
    painter.drawRect(QRectF(QPointF(centreX + 14, ridge + 6), QPointF(centreX + 23, eaves - 14)));

    QPainterPath roof;
    roof.moveTo(left - 9, eaves);
    roof.lineTo(centreX, ridge);
    roof.lineTo(right + 9, eaves);
    roof.closeSubpath();
    painter.drawPath(roof);

    // The walls hang from the roof's bottom line, so they need no top of their own.
    painter.setBrush(Qt::NoBrush);
    QPainterPath walls;
    walls.moveTo(left, eaves);
    walls.lineTo(left, floor);
    walls.lineTo(right, floor);
    walls.lineTo(right, eaves);
    painter.drawPath(walls);

    // Ground line, wider than the house, gives it something to stand on.
    painter.drawLine(QPointF(centreX - 40, floor), QPointF(centreX + 40, floor));

    // The warmth inside the house: a flame, with a light tongue so it is not a blot.
    const QPointF flameBase(centreX, floor - 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inkColor);
    painter.drawPath(flame(flameBase, 27));
    painter.setBrush(houseColor);
    painter.drawPath(flameTongue(flameBase + QPointF(0, -2), 19));

    // Round window under the ridge.
    painter.setPen(QPen(inkColor, 1.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(centreX, eaves - 11), 4.5, 4.5);
}

} // namespace

QImage drawEmblem(const QString& fontPath)
{
    const int fontId = QFontDatabase::addApplicationFont(fontPath);
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (fontId < 0 || families.isEmpty()) {
        std::fprintf(stderr, "cannot load font %s\n", qPrintable(fontPath));
        return {};
    }
    QFont font(families.first());
    font.setPixelSize(13);
    font.setBold(true);
    // No hinting: the letters are rotated anyway, and it keeps the output free of
    // the machine's hinting settings.
    font.setHintingPreference(QFont::PreferNoHinting);

    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(groundColor);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Seal body and its double rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(sealColor);
    painter.drawEllipse(QPointF(centreX, centreY), 94.5, 94.5);
    drawCircle(painter, 93.0, 2.6, inkColor);
    drawCircle(painter, 88.5, 1.0, inkColor);

    // The lettering band.
    drawRingText(painter, QStringLiteral("ТЕПЛО В КАЖДЫЙ ДОМ"), font, 77.0, true, 1.0);
    drawRingText(painter, QStringLiteral("ОТОПЛЕНИЕ"), font, 77.0, false, 2.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inkColor);
    // Stars between the two inscriptions, a point aimed at the rim.
    for (const double angle : {180.0 - 20.0, 20.0})
        painter.drawPolygon(star(onCircle(77.0, angle), 5.8, angle + 90.0));

    // Inner border: two lines with a ring of dots between them.
    drawCircle(painter, 66.0, 1.6, inkColor);
    painter.setPen(Qt::NoPen);
    painter.setBrush(greyInkColor);
    constexpr int dotCount = 48;
    for (int i = 0; i < dotCount; ++i)
        painter.drawEllipse(onCircle(62.0, 360.0 * i / dotCount), 1.15, 1.15);
    drawCircle(painter, 58.0, 1.0, inkColor);

    drawHouse(painter);

    painter.end();
    return image;
}
