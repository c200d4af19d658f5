// Saving pictures as baseline JFIF JPEG files through libjpeg.
#pragma once

#include <QString>

class QImage;

// Returns false (and prints why) if the file could not be written.
bool writeJpeg(const QImage& image, const QString& path, int quality, int dotsPerInch);
