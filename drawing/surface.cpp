#include "surface.h"

#include "twips.h"

#include <QPainter>
#include <cmath>

namespace quarnix {

surface::surface(QColor background) : background_(background) {}

void surface::resize(QSize logicalsize, double pixelratio) {
    const QSize devicesize(static_cast<int>(std::ceil(logicalsize.width() * pixelratio)),
                           static_cast<int>(std::ceil(logicalsize.height() * pixelratio)));
    if (devicesize == image_.size() && pixelratio == pixelratio_) {
        return;
    }
    QImage resized(devicesize, QImage::Format_RGB32);
    resized.fill(background_);
    if (!image_.isNull() && pixelratio == pixelratio_) {
        QPainter(&resized).drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
    logicalsize_ = logicalsize;
    pixelratio_ = pixelratio;
}

void surface::clear() {
    image_.fill(background_);
}

void surface::paintpicture(int x, int y, const QImage& picture) {
    QPainter painter(&image_);
    const QPoint corner(devicepixel(x, pixelratio_), devicepixel(y, pixelratio_));
    if (picture.devicePixelRatio() == pixelratio_) {
        painter.drawImage(corner, picture);
    } else {
        const QSize size(static_cast<int>(std::lround(picture.width() * pixelratio_)),
                         static_cast<int>(std::lround(picture.height() * pixelratio_)));
        painter.drawImage(QRect(corner, size), picture);
    }
}

void surface::outline(int x1, int y1, int x2, int y2) {
    const int line = std::max(1, static_cast<int>(std::lround(pixelratio_)));
    const int left = devicepixel(std::min(x1, x2), pixelratio_);
    const int top = devicepixel(std::min(y1, y2), pixelratio_);
    const int right = devicepixel(std::max(x1, x2), pixelratio_) + line - 1;
    const int bottom = devicepixel(std::max(y1, y2), pixelratio_) + line - 1;
    QPainter painter(&image_);
    const QColor c = drawcolour_;
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, top + line - 1)), c);
    painter.fillRect(QRect(QPoint(left, bottom - line + 1), QPoint(right, bottom)), c);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left + line - 1, bottom)), c);
    painter.fillRect(QRect(QPoint(right - line + 1, top), QPoint(right, bottom)), c);
}

void surface::present(QPainter& painter, const QRect& exposed) const {
    const QRectF source(exposed.x() * pixelratio_, exposed.y() * pixelratio_,
                        exposed.width() * pixelratio_, exposed.height() * pixelratio_);
    painter.drawImage(QRectF(exposed), image_, source);
}

} // namespace quarnix
