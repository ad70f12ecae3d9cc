#include "surface.h"

#include "twips.h"

#include <QPainter>
#include <cmath>

namespace quarnix {

surface::surface(QColor background) : background_(background) {}

void surface::resize(QSize logicalsize, double pixelratio, double fit) {
    const QSize devicesize(static_cast<int>(std::ceil(logicalsize.width() * pixelratio)),
                           static_cast<int>(std::ceil(logicalsize.height() * pixelratio)));
    const bool samescale = pixelratio == pixelratio_ && fit == fit_;
    if (devicesize == image_.size() && samescale) {
        return;
    }
    QImage resized(devicesize, QImage::Format_RGB32);
    resized.fill(background_);
    if (!image_.isNull() && samescale) {
        QPainter(&resized).drawImage(0, 0, image_);
    }
    if (!samescale) {
        scaledpictures_.clear();
    }
    image_ = std::move(resized);
    damage_ = image_.rect();
    inked_ = samescale ? inked_ : QRect();
    logicalsize_ = logicalsize;
    pixelratio_ = pixelratio;
    fit_ = fit;
}

void surface::clear() {
    image_.fill(background_);
    damage_ |= inked_; // the rest already shows the background
    inked_ = QRect();
}

void surface::drawnon(const QRect& device) {
    const QRect within = device & image_.rect();
    damage_ |= within;
    inked_ |= within;
}

QRect surface::takedamage() {
    const QRect device = damage_;
    damage_ = QRect();
    if (device.isEmpty()) {
        return {};
    }
    // Whole logical pixels that cover every damaged device pixel.
    const int left = static_cast<int>(std::floor(device.left() / pixelratio_));
    const int top = static_cast<int>(std::floor(device.top() / pixelratio_));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / pixelratio_));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / pixelratio_));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void surface::paintpicture(int x, int y, const QImage& picture) {
    QPainter painter(&image_);
    const QPoint corner(devicepixel(x, scale()), devicepixel(y, scale()));
    const QImage& shown = picture.devicePixelRatio() == scale() ? picture : scaled(picture);
    painter.drawImage(corner, shown);
    drawnon(QRect(corner, shown.size()));
}

const QImage& surface::scaled(const QImage& picture) {
    QImage& kept = scaledpictures_[picture.cacheKey()];
    if (kept.isNull()) {
        const QSize size(static_cast<int>(std::lround(picture.width() * scale())),
                         static_cast<int>(std::lround(picture.height() * scale())));
        kept = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return kept;
}

void surface::outline(int x1, int y1, int x2, int y2) {
    const int line = std::max(1, static_cast<int>(std::lround(scale())));
    const int left = devicepixel(std::min(x1, x2), scale());
    const int top = devicepixel(std::min(y1, y2), scale());
    const int right = devicepixel(std::max(x1, x2), scale()) + line - 1;
    const int bottom = devicepixel(std::max(y1, y2), scale()) + line - 1;
    QPainter painter(&image_);
    const QColor c = drawcolour_;
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, top + line - 1)), c);
    painter.fillRect(QRect(QPoint(left, bottom - line + 1), QPoint(right, bottom)), c);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left + line - 1, bottom)), c);
    painter.fillRect(QRect(QPoint(right - line + 1, top), QPoint(right, bottom)), c);
    drawnon(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void surface::present(QPainter& painter, const QRect& exposed) const {
    const QRectF source(exposed.x() * pixelratio_, exposed.y() * pixelratio_,
                        exposed.width() * pixelratio_, exposed.height() * pixelratio_);
    painter.drawImage(QRectF(exposed), image_, source);
}

} // namespace quarnix
