#include "shell/line_metrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>

#include <cmath>
#include <optional>

namespace {

constexpr int kWinAscentOffset = 74;
constexpr int kWinDescentOffset = 76;

unsigned bigEndian16(const QByteArray& table, int offset)
{
    return static_cast<unsigned char>(table[offset]) << 8 |
           static_cast<unsigned char>(table[offset + 1]);
}

// The Windows ascent and descent of a face, in its design units, and the pixel size of the
// font they were read from.
struct WinMetrics {
    unsigned ascent = 0;
    unsigned descent = 0;
    qreal unitsPerEm = 0;
    qreal pixelSize = 0;
};

std::optional<WinMetrics> readWinMetrics(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() < kWinDescentOffset + 2 || raw.unitsPerEm() <= 0)
        return std::nullopt;
    return WinMetrics{bigEndian16(os2, kWinAscentOffset), bigEndian16(os2, kWinDescentOffset),
                      raw.unitsPerEm(), raw.pixelSize()};
}

// The table is the same at every size of a face, but reading it loads the font at the size
// asked for: kept per face, a size that is only measured, never drawn, loads nothing.
std::optional<WinMetrics> winMetrics(const QFont& font)
{
    if (font.pixelSize() <= 0)
        return readWinMetrics(font); // a size in points: the pixels come from the loaded font
    static QHash<QString, std::optional<WinMetrics>> faces;
    const QString face = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                         QLatin1Char('/') + QString::number(font.style());
    auto known = faces.constFind(face);
    if (known == faces.constEnd())
        known = faces.insert(face, readWinMetrics(font));
    std::optional<WinMetrics> metrics = *known;
    if (metrics)
        metrics->pixelSize = font.pixelSize();
    return metrics;
}

} // namespace

LineMetrics classicLineMetrics(const QFont& font)
{
    const std::optional<WinMetrics> win = winMetrics(font);
    if (!win) {
        const QFontMetrics metrics(font);
        return {metrics.ascent(), metrics.descent()};
    }
    const double pixelsPerUnit = win->pixelSize / win->unitsPerEm;
    return {static_cast<int>(std::lround(win->ascent * pixelsPerUnit)),
            static_cast<int>(std::lround(win->descent * pixelsPerUnit))};
}
