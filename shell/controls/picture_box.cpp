#include "shell/controls/picture_box.h"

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
    QPainter painter(this);
    const QImage* image = m_picture ? &m_picture->image() : nullptr;
    if (!image || image->isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // 1:1 in the design's pixels; on a high-resolution screen the picture is scaled up
    // smoothly rather than in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, *image);
}
