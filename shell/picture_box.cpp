#include "shell/picture_box.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // The picture covers the box, so the window's background is never drawn under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(QByteArrayView jpeg)
{
    m_picture.emplace(jpeg);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!m_picture) {
        QPainter(this).fillRect(rect(), palette().window());
        return;
    }
    QPainter painter(this);
    const QImage& image = m_picture->image();
    if (image.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(0, 0, image);
}
