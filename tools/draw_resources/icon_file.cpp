// Saving icons as a Windows icon file (.ico), the form Windows reads a program's icon in.
#include "icon_file.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr quint16 iconType = 1; // 2 would be a cursor
constexpr quint32 bitmapHeaderSize = 40;
constexpr int directorySize = 6;
constexpr int directoryEntrySize = 16;

// One entry's data: a bitmap header, the colour rows and the 1-bit mask rows, both bottom up.
// The header's height counts both, hence twice the picture's.
QByteArray bitmapEntry(const QImage& image)
{
    // Unpremultiplied, as the bitmap keeps colour and alpha apart.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int size = pixels.width();
    const int maskRowBytes = (size + 31) / 32 * 4; // rows padded to whole 32-bit words

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);
    out << bitmapHeaderSize << qint32(size) << qint32(2 * size);
    out << quint16(1) << quint16(32);                                    // one plane, 32 bits
    out << quint32(0) << quint32(size * size * 4 + size * maskRowBytes); // not compressed
    out << qint32(0) << qint32(0) << quint32(0) << quint32(0); // no resolution, no palette
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel))
                << quint8(qAlpha(pixel));
        }
    }
    // A set bit lets the background through; old programs draw with the mask alone.
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(pixels.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    return data;
}

} // namespace

bool writeIconFile(const QList<QImage>& images, const QString& path)
{
    QList<QByteArray> entries;
    for (const QImage& image : images) {
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256) {
            std::fprintf(stderr, "cannot put a %d x %d picture into %s\n", image.width(),
                         image.height(), qPrintable(path));
            return false;
        }
        entries.append(bitmapEntry(image));
    }

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << iconType << quint16(entries.size());
    quint32 offset = directorySize + directoryEntrySize * quint32(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const int size = images[i].width();
        // 0 stands for 256, the one size that does not fit in a byte.
        out << quint8(size % 256) << quint8(size % 256) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(entries[i].size()) << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        out.writeRawData(entry.constData(), int(entry.size()));

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}
