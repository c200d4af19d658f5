// A JPEG held in memory: its header is read at once, its pixels at the first request.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

class JpegPicture {
public:
    // Reads only the header; the bytes must outlive the picture (they are the program's own).
    explicit JpegPicture(QByteArrayView jpeg);

    QSize size() const { return m_size; }
    int components() const { return m_components; }
    // The whole picture in 24-bit colour, a pixel to a 32-bit word (QImage::Format_RGB32),
    // decoded on the first call and kept for every later one.
    // A damaged file gives a null image.
    const QImage& image();
    int decodeCount() const { return m_decodeCount; }

private:
    QByteArrayView m_jpeg;
    QSize m_size;
    int m_components = 0;
    QImage m_image;
    int m_decodeCount = 0;
};
