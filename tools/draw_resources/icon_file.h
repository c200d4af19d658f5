// Saving icons as a Windows icon file (.ico), the form Windows reads a program's icon in.
#pragma once

#include <QList>
#include <QString>

class QImage;

// Writes one entry for each image, in the order given: a 32-bit BGRA bitmap with its
// transparency mask, which every version of Windows reads. Images must be square and at most
// 256 px. Returns false (and prints why) if the file could not be written.
bool writeIconFile(const QList<QImage>& images, const QString& path);
