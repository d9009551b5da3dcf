/*
 * Keeps the picture as an image at device pixels, which Empty renews and paintEvent copies out.
 */
#include "ui/Picture.h"

#include <QPainter>

// paintEvent fills the whole widget, so Qt need not erase it.
TPicture::TPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TPicture::Empty() {
    const qreal ratio = devicePixelRatioF();
    image = QImage(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    update();
}

void TPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, showFrame ? frame : image);
}
