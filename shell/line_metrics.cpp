#include "shell/line_metrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QRawFont>

#include <cmath>

namespace {

constexpr int kWinAscentOffset = 74;
constexpr int kWinDescentOffset = 76;

unsigned bigEndian16(const QByteArray& table, int offset)
{
    return static_cast<unsigned char>(table[offset]) << 8 |
           static_cast<unsigned char>(table[offset + 1]);
}

} // namespace

LineMetrics classicLineMetrics(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() < kWinDescentOffset + 2 || raw.unitsPerEm() <= 0) {
        const QFontMetrics metrics(font);
        return {metrics.ascent(), metrics.descent()};
    }
    const double pixelsPerUnit = raw.pixelSize() / raw.unitsPerEm();
    return {static_cast<int>(std::lround(bigEndian16(os2, kWinAscentOffset) * pixelsPerUnit)),
            static_cast<int>(std::lround(bigEndian16(os2, kWinDescentOffset) * pixelsPerUnit))};
}
