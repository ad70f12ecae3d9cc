#include "surface.h"

#include "windowkit/twips.h"

#include <QHashFunctions>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace quarnix {

surface::surface(QColor background) : background_(background) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(background_);
    blankrow_.fill(*reinterpret_cast<const std::uint32_t*>(pixel.constBits()));
    blankprint_ = blankfingerprint(damageblock, damageblock);
}

void surface::resize(QSize logicalsize, double pixelratio, double fit) {
    const QSize devicesize(static_cast<int>(std::ceil(logicalsize.width() * pixelratio)),
                           static_cast<int>(std::ceil(logicalsize.height() * pixelratio)));
    const bool samescale = pixelratio == pixelratio_ && fit == fit_;
    if (devicesize == devicesize_ && samescale) {
        return;
    }
    if (!image_.isNull() && samescale) {
        QImage resized(devicesize, QImage::Format_RGB32);
        resized.fill(background_);
        QPainter(&resized).drawImage(0, 0, image_);
        image_ = std::move(resized);
    } else {
        image_ = QImage(); // all background again, until drawn on
    }
    devicesize_ = devicesize;
    // A widget is painted whole after it is resized, and that paint tells what the screen was
    // given; until then nothing on it is known.
    blockcolumns_ = (devicesize.width() + damageblock - 1) / damageblock;
    const int blockrows = (devicesize.height() + damageblock - 1) / damageblock;
    shown_.assign(static_cast<std::size_t>(blockcolumns_) * static_cast<std::size_t>(blockrows),
                  unknown);
    damage_ = QRect();
    inked_ = samescale ? inked_ : QRect();
    logicalsize_ = logicalsize;
    pixelratio_ = pixelratio;
    fit_ = fit;
}

QImage& surface::canvas() {
    if (image_.isNull()) {
        image_ = QImage(devicesize_, QImage::Format_RGB32);
        image_.fill(background_);
    }
    return image_;
}

QImage surface::image() const {
    if (!image_.isNull()) {
        return image_;
    }
    QImage blank(devicesize_, QImage::Format_RGB32);
    blank.fill(background_);
    return blank;
}

void surface::clear() {
    if (!image_.isNull()) {
        image_.fill(background_);
    }
    damage_ |= inked_; // the rest already shows the background
    inked_ = QRect();
}

void surface::drawnon(const QRect& device) {
    const QRect within = device & devicerect();
    damage_ |= within;
    inked_ |= within;
}

QRegion surface::takedamage() {
    const QRect device = damage_ & devicerect();
    damage_ = QRect();
    if (device.isEmpty()) {
        return {};
    }
    // Whole blocks of the block grid, and in each row of blocks the runs of changed ones.
    QRegion changed;
    const int block = damageblock;
    const int firstcolumn = device.left() / block;
    const int lastcolumn = device.right() / block;
    for (int row = device.top() / block; row <= device.bottom() / block; ++row) {
        int runstart = -1;
        for (int column = firstcolumn; column <= lastcolumn + 1; ++column) {
            bool differs = false;
            if (column <= lastcolumn) {
                const std::uint64_t now = fingerprint(column, row);
                std::uint64_t& shown = shownat(column, row);
                differs = now != shown;
                shown = now; // sent now, if it differs
            }
            if (differs && runstart < 0) {
                runstart = column;
            } else if (!differs && runstart >= 0) {
                const QRect run =
                    QRect(runstart * block, row * block, (column - runstart) * block, block) &
                    devicerect();
                changed += logicalcover(run);
                runstart = -1;
            }
        }
    }
    return changed;
}

std::uint64_t surface::fingerprint(int column, int row) const {
    const QRect square =
        QRect(column * damageblock, row * damageblock, damageblock, damageblock) & devicerect();
    if (image_.isNull()) {
        return square.size() == QSize(damageblock, damageblock)
                   ? blankprint_
                   : blankfingerprint(square.width(), square.height());
    }
    const std::size_t bytes = static_cast<std::size_t>(square.width()) * 4;
    std::size_t print = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        print = qHashBits(image_.constScanLine(y) + square.left() * 4, bytes, print);
    }
    return static_cast<std::uint64_t>(print) | 1; // never unknown
}

// The same for a block of background of that size, taken row by row as above.
std::uint64_t surface::blankfingerprint(int width, int height) const {
    const std::size_t bytes = static_cast<std::size_t>(width) * 4;
    std::size_t print = 0;
    for (int y = 0; y < height; ++y) {
        print = qHashBits(blankrow_.data(), bytes, print);
    }
    return static_cast<std::uint64_t>(print) | 1;
}

std::uint64_t& surface::shownat(int column, int row) {
    return shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(blockcolumns_) +
                  static_cast<std::size_t>(column)];
}

// Whole logical pixels that cover every pixel of a device rectangle.
QRect surface::logicalcover(const QRect& device) const {
    const int left = static_cast<int>(std::floor(device.left() / pixelratio_));
    const int top = static_cast<int>(std::floor(device.top() / pixelratio_));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / pixelratio_));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / pixelratio_));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void surface::paintpicture(int x, int y, const QImage& picture) {
    QPainter painter(&canvas());
    const QPoint corner(devicepixel(x, scale()), devicepixel(y, scale()));
    const QSize size = picture.devicePixelRatio() == scale()
                           ? picture.size()
                           : QSize(static_cast<int>(std::lround(picture.width() * scale())),
                                   static_cast<int>(std::lround(picture.height() * scale())));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(corner, size), picture); // device pixels, whatever its own ratio
    drawnon(QRect(corner, size));
}

void surface::outline(int x1, int y1, int x2, int y2) {
    const int line = std::max(1, static_cast<int>(std::lround(scale())));
    const int left = devicepixel(std::min(x1, x2), scale());
    const int top = devicepixel(std::min(y1, y2), scale());
    const int right = devicepixel(std::max(x1, x2), scale()) + line - 1;
    const int bottom = devicepixel(std::max(y1, y2), scale()) + line - 1;
    QPainter painter(&canvas());
    const QColor c = drawcolour_;
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, top + line - 1)), c);
    painter.fillRect(QRect(QPoint(left, bottom - line + 1), QPoint(right, bottom)), c);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left + line - 1, bottom)), c);
    painter.fillRect(QRect(QPoint(right - line + 1, top), QPoint(right, bottom)), c);
    drawnon(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void surface::present(QPainter& painter, const QRect& exposed) {
    const QRectF source(exposed.x() * pixelratio_, exposed.y() * pixelratio_,
                        exposed.width() * pixelratio_, exposed.height() * pixelratio_);
    // Placed through the painter's own scale to device pixels, not the ratio: the area may be
    // rendered into a picture of another ratio, and below a ratio of 1 Qt's own painter does
    // not scale at all (the windows there are painted through one scaled in windowkit/belowone).
    // Only its scale: the mapping may also hold the widget's offset in its window.
    const QTransform todevice = painter.deviceTransform();
    const double wide = todevice.m11() > 0 ? todevice.m11() : pixelratio_;
    const double high = todevice.m22() > 0 ? todevice.m22() : pixelratio_;
    const QRectF target(source.x() / wide, source.y() / high, source.width() / wide,
                        source.height() / high);
    if (image_.isNull()) {
        painter.fillRect(target, background_);
    } else {
        painter.drawImage(target, image_, source);
    }
    // The blocks shown whole are what the screen now has; of those shown in part it is not
    // known, so they are sent again when next drawn on, whatever they then hold.
    const QRect device = source.toAlignedRect() & devicerect();
    if (device.isEmpty()) {
        return;
    }
    const int block = damageblock;
    for (int row = device.top() / block; row <= device.bottom() / block; ++row) {
        for (int column = device.left() / block; column <= device.right() / block; ++column) {
            const QRect square = QRect(column * block, row * block, block, block) & devicerect();
            shownat(column, row) = device.contains(square) ? fingerprint(column, row) : unknown;
        }
    }
}

} // namespace quarnix
