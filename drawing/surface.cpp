#include "surface.h"

#include "windowkit/twips.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace quarnix {

namespace {

// Fingerprints are taken of every block drawn on at each present, so the hash works through
// the pixels eight bytes at a time in four independent lanes, as XXH64 does, not a row at a
// time through a general hash.
constexpr std::uint64_t prime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t prime3 = 0x165667B19E3779F9ULL;

std::uint64_t mix(std::uint64_t lane, std::uint64_t input) {
    return std::rotl(lane + input * prime2, 31) * prime1;
}

// The rows of `width` 32-bit pixels from `first`, `stride` bytes apart.
std::uint64_t fingerprintrows(const uchar* first, qsizetype stride, int width, int height) {
    std::uint64_t lanes[4] = {prime1 + prime2, prime2, 0, 0 - prime1};
    const int pairs = width / 2;
    for (int y = 0; y < height; ++y) {
        const uchar* row = first + y * stride;
        for (int k = 0; k < pairs; ++k) {
            std::uint64_t word;
            std::memcpy(&word, row + k * 8, 8);
            lanes[k & 3] = mix(lanes[k & 3], word);
        }
        if (width % 2 != 0) {
            std::uint32_t last;
            std::memcpy(&last, row + pairs * 8, 4);
            lanes[pairs & 3] = mix(lanes[pairs & 3], last);
        }
    }
    std::uint64_t print = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) +
                          std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
    print ^= static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint64_t>(height);
    print ^= print >> 33;
    print *= prime2;
    print ^= print >> 29;
    print *= prime3;
    print ^= print >> 32;
    return print;
}

} // namespace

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
        settle();
        QImage resized(devicesize, QImage::Format_RGB32);
        resized.fill(background_);
        QPainter(&resized).drawImage(0, 0, image_);
        image_ = std::move(resized);
    } else {
        image_ = QImage(); // all background again, until drawn on
        kept_.clear();
    }
    devicesize_ = devicesize;
    // A widget is painted whole after it is resized, and that paint tells what the screen was
    // given; until then nothing on it is known.
    blockcolumns_ = (devicesize.width() + damageblock - 1) / damageblock;
    const int blockrows = (devicesize.height() + damageblock - 1) / damageblock;
    const std::size_t blocks =
        static_cast<std::size_t>(blockcolumns_) * static_cast<std::size_t>(blockrows);
    shown_.assign(blocks, unknown);
    drawn_.assign(blocks, 0);
    drawnblocks_ = QRect();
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
        settle();
        return image_;
    }
    QImage blank(devicesize_, QImage::Format_RGB32);
    blank.fill(background_);
    return blank;
}

// Everything drawn since the last clear lies within what has been inked, and whatever was
// kept and not yet done lies within that or within a wipe kept before: one wipe of the whole
// stands for all of it. The rest already shows the background.
void surface::clear() {
    if (!image_.isNull()) {
        QRect wipe = inked_;
        for (const stroke& kept : kept_) {
            wipe |= kept.area;
        }
        kept_.clear();
        keep({wipe & devicerect(), QImage(), QPoint(), blankrow_[0]});
    }
    inked_ = QRect();
}

void surface::drawnon(const QRect& device) {
    const QRect within = device & devicerect();
    if (within.isEmpty()) {
        return;
    }
    inked_ |= within;
    markdrawn(within);
}

void surface::markdrawn(const QRect& device) const {
    const QRect blocks(QPoint(device.left() / damageblock, device.top() / damageblock),
                       QPoint(device.right() / damageblock, device.bottom() / damageblock));
    for (int row = blocks.top(); row <= blocks.bottom(); ++row) {
        std::fill_n(&drawn_[blockindex(blocks.left(), row)], blocks.width(), std::uint8_t{1});
    }
    drawnblocks_ |= blocks;
}

void surface::keep(stroke kept) {
    if (!kept.area.isEmpty()) {
        inked_ |= kept.area;
        kept_.push_back(std::move(kept));
    }
}

// Last call first: each is drawn only where no later one covers it, so a tile moved a few
// pixels a frame costs its sliver a frame, not its area. Each pixel is so written once, and
// only the rows whose pixels change count as drawn on: a board drawn again as it was has
// nothing to compare, and no block of it is fingerprinted again.
void surface::settle() const {
    if (kept_.empty()) {
        return;
    }
    QRegion covered;
    for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
        for (const QRect& part : QRegion(kept->area) - covered) {
            draw(*kept, part);
        }
        covered += kept->area;
    }
    kept_.clear();
}

void surface::draw(const stroke& kept, const QRect& part) const {
    const qsizetype stride = image_.bytesPerLine();
    uchar* const first = image_.bits() + part.top() * stride + part.left() * 4;
    const std::size_t bytes = static_cast<std::size_t>(part.width()) * 4;
    const QPoint from = part.topLeft() - kept.corner;
    int changedfrom = -1; // the first of the rows changed just before this one
    for (int y = 0; y <= part.height(); ++y) {
        bool changes = false;
        if (y < part.height()) {
            auto* row = reinterpret_cast<std::uint32_t*>(first + y * stride);
            if (kept.picture.isNull()) {
                changes = std::any_of(row, row + part.width(),
                                      [&](std::uint32_t pixel) { return pixel != kept.colour; });
                if (changes) {
                    std::fill_n(row, part.width(), kept.colour);
                }
            } else {
                const uchar* source = kept.picture.constScanLine(from.y() + y) + from.x() * 4;
                changes = std::memcmp(row, source, bytes) != 0;
                if (changes) {
                    std::memcpy(row, source, bytes);
                }
            }
        }
        if (changes && changedfrom < 0) {
            changedfrom = y;
        } else if (!changes && changedfrom >= 0) {
            markdrawn(QRect(part.left(), part.top() + changedfrom, part.width(), y - changedfrom));
            changedfrom = -1;
        }
    }
}

QRegion surface::takedamage() {
    settle();
    const QRect blocks = std::exchange(drawnblocks_, QRect());
    if (blocks.isEmpty()) {
        return {};
    }
    // Whole blocks of the block grid, and in each row of blocks the runs of changed ones.
    QRegion changed;
    const int block = damageblock;
    for (int row = blocks.top(); row <= blocks.bottom(); ++row) {
        int runstart = -1;
        for (int column = blocks.left(); column <= blocks.right() + 1; ++column) {
            bool differs = false;
            if (column <= blocks.right() &&
                std::exchange(drawn_[blockindex(column, row)], 0) != 0) {
                const std::uint64_t now = fingerprint(column, row);
                std::uint64_t& shown = shown_[blockindex(column, row)];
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
    return fingerprintrows(image_.constScanLine(square.top()) + square.left() * 4,
                           image_.bytesPerLine(), square.width(), square.height()) |
           1; // never unknown
}

// The same for a block of background of that size, taken row by row as above.
std::uint64_t surface::blankfingerprint(int width, int height) const {
    return fingerprintrows(reinterpret_cast<const uchar*>(blankrow_.data()), 0, width, height) | 1;
}

std::size_t surface::blockindex(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(blockcolumns_) +
           static_cast<std::size_t>(column);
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
    const QPoint corner(devicepixel(x, scale()), devicepixel(y, scale()));
    if (picture.devicePixelRatio() == scale() && picture.format() == QImage::Format_RGB32) {
        canvas();
        // Kept: the blocks whose pixels it changes are marked as it is done.
        keep({QRect(corner, picture.size()) & devicerect(), picture, corner});
        return;
    }
    // Scaled as it is drawn, or with pixels of its own format: drawn now, after what came
    // before it.
    settle();
    QPainter painter(&canvas());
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
    const QRect edges[] = {
        QRect(QPoint(left, top), QPoint(right, top + line - 1)),
        QRect(QPoint(left, bottom - line + 1), QPoint(right, bottom)),
        QRect(QPoint(left, top), QPoint(left + line - 1, bottom)),
        QRect(QPoint(right - line + 1, top), QPoint(right, bottom)),
    };
    if (drawcolour_.alpha() == 255) {
        canvas();
        for (const QRect& edge : edges) {
            keep({edge & devicerect(), QImage(), QPoint(), drawcolour_.rgb()});
        }
        return;
    }
    // Blended with what is beneath: drawn now, after what came before it.
    settle();
    QPainter painter(&canvas());
    for (const QRect& edge : edges) {
        painter.fillRect(edge, drawcolour_);
    }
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
        settle();
        painter.drawImage(target, image_, source);
    }
    // The blocks shown whole are what the screen now has; of those shown in part it is not
    // known, so they are sent again when next drawn on, whatever they then hold. A block not
    // drawn on since it was last compared already holds what it shows.
    const QRect device = source.toAlignedRect() & devicerect();
    if (device.isEmpty()) {
        return;
    }
    const int block = damageblock;
    for (int row = device.top() / block; row <= device.bottom() / block; ++row) {
        for (int column = device.left() / block; column <= device.right() / block; ++column) {
            const QRect square = QRect(column * block, row * block, block, block) & devicerect();
            std::uint64_t& shown = shown_[blockindex(column, row)];
            if (!device.contains(square)) {
                shown = unknown;
            } else if (shown == unknown || drawn_[blockindex(column, row)] != 0) {
                shown = fingerprint(column, row);
            }
        }
    }
}

} // namespace quarnix
