#include "picturetable.h"

#include "drawing/shippedpictures.h"
#include "files/bitmapfile.h"
#include "health/fatalreport.h"
#include "rules/gamestate.h"
#include "tiles/fingerprint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace quarnix {

static_assert(picturekinds == tilekinds + 1, "a row of tiles/ for every kind the rules deal");

picturefiles initpictures() {
    picturefiles files;
    std::transform(tiles::kinds.begin(), tiles::kinds.end(), files.begin(),
                   [](const tiles::tilekind& kind) { return std::string(kind.picture); });
    return files;
}

namespace {

std::size_t indexof(int kind) {
    return static_cast<std::size_t>(std::clamp(kind, 0, picturekinds - 1));
}

QImage loadorreport(const std::string& path) {
    std::string problem;
    std::optional<QImage> image = loadbitmap(path, problem);
    if (!image) {
        reportfatal(path, problem);
    }
    return std::move(*image);
}

std::uint64_t fingerprintof(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    return tiles::fingerprint(rgb.width(), rgb.height(), [&rgb](int x, int y) {
        const QRgb pixel = rgb.pixel(x, y);
        return tiles::colour{static_cast<std::uint8_t>(qRed(pixel)),
                             static_cast<std::uint8_t>(qGreen(pixel)),
                             static_cast<std::uint8_t>(qBlue(pixel))};
    });
}

// The mean difference of the colour values of two pictures of one size, out of 255.
double meandifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            total += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x])) +
                     std::abs(qBlue(pa[x]) - qBlue(pb[x]));
        }
    }
    return total / (3.0 * a.width() * a.height());
}

// The version of a picture at `factor` times its size, if there is one that shows the same
// picture; else a null picture. A version that is there but cannot be read ends the program.
QImage largerversion(const std::string& path, const QImage& original, int factor) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {}; // no larger version: the picture is enlarged
    }
    QImage larger = loadorreport(path);
    if (larger.size() != original.size() * factor) {
        return {};
    }
    const QImage reduced =
        larger.scaled(original.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    return meandifference(reduced, original) <= picturetable::samepicture ? larger : QImage();
}

} // namespace

picturetable::picturetable(const picturefiles& files) {
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        kindpictures& kind = kinds_[index];
        const std::string path = tiles::hostpath(files[index]);
        kind.picture = loadorreport(path);
        kind.shipped = fingerprintof(kind.picture) == shippedpictures[index];
        for (int factor = 2; factor <= tiles::largestversion; ++factor) {
            kind.larger[static_cast<std::size_t>(factor)] =
                largerversion(tiles::versionpath(path, factor), kind.picture, factor);
        }
    }
}

const picturetable::kindpictures& picturetable::kindof(int kind) const {
    return kinds_[indexof(kind)];
}

const QImage& picturetable::picture(int kind) const {
    return kindof(kind).picture;
}

const QImage& picturetable::picture(int kind, double scale) {
    const kindpictures& pictures = kindof(kind);
    const QImage& original = pictures.picture;
    if (scale == 1.0) {
        return original;
    }
    if (scale != scale_) {
        scaled_ = {};
        scale_ = scale;
    }
    QImage& made = scaled_[indexof(kind)];
    if (made.isNull()) {
        const QSize size(static_cast<int>(std::lround(original.width() * scale)),
                         static_cast<int>(std::lround(original.height() * scale)));
        const int factor =
            std::clamp(static_cast<int>(std::ceil(scale - 1e-9)), 1, tiles::largestversion);
        const QImage& larger = pictures.larger[static_cast<std::size_t>(factor)];
        const QImage& from = larger.isNull() ? original : larger;
        made = from.size() == size
                   ? from
                   : from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        made.setDevicePixelRatio(scale);
    }
    return made;
}

bool picturetable::shipped(int kind) const {
    return kindof(kind).shipped;
}

} // namespace quarnix
