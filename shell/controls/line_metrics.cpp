#include "shell/controls/line_metrics.h"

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

// The Windows ascent and descent of a face, in its design units.
struct WinMetrics {
    unsigned ascent = 0;
    unsigned descent = 0;
    qreal unitsPerEm = 0;
};

std::optional<WinMetrics> readWinMetrics(const QRawFont& raw)
{
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() < kWinDescentOffset + 2 || raw.unitsPerEm() <= 0)
        return std::nullopt;
    return WinMetrics{bigEndian16(os2, kWinAscentOffset), bigEndian16(os2, kWinDescentOffset),
                      raw.unitsPerEm()};
}

// The table is the same at every size of a face, but reading it loads the font at the size
// asked for: kept per face, a size that is only measured, never drawn, loads nothing.
std::optional<WinMetrics> faceWinMetrics(const QFont& font)
{
    static QHash<QString, std::optional<WinMetrics>> faces;
    const QString face = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                         QLatin1Char('/') + QString::number(font.style());
    auto known = faces.constFind(face);
    if (known == faces.constEnd())
        known = faces.insert(face, readWinMetrics(QRawFont::fromFont(font)));
    return *known;
}

} // namespace

LineMetrics windowsLineMetrics(const QFont& font)
{
    qreal pixelSize = font.pixelSize();
    std::optional<WinMetrics> win;
    if (pixelSize > 0) {
        win = faceWinMetrics(font);
    } else { // a size in points: its pixels come from the loaded font
        const QRawFont raw = QRawFont::fromFont(font);
        win = readWinMetrics(raw);
        pixelSize = raw.pixelSize();
    }
    if (!win) {
        const QFontMetrics metrics(font);
        return {metrics.ascent(), metrics.descent()};
    }
    const double pixelsPerUnit = pixelSize / win->unitsPerEm;
    return {static_cast<int>(std::lround(win->ascent * pixelsPerUnit)),
            static_cast<int>(std::lround(win->descent * pixelsPerUnit))};
}
