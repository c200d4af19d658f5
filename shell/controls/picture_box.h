// The emblem's box: paints its picture 1:1 from the top-left corner, clipped to the box.
#pragma once

#include "shell/controls/jpeg_picture.h"

#include <QWidget>

#include <optional>

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(QByteArrayView jpeg);
    // Null until a picture is set.
    const JpegPicture* picture() const { return m_picture ? &*m_picture : nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<JpegPicture> m_picture;
};
