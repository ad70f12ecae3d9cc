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
    return tiles::fingerprint(rgb.width(), rgb.height(), rgb.constBits(), rgb.bytesPerLine());
}

// How far a version `factor` times larger is from the picture: each block of factor x factor
// of its pixels averaged and compared with the picture's pixel, as the mean difference of the
// colour values, out of 255. Averaged in place: no reduced copy is made, which kept the start
// waiting on a smooth scaling of every version.
double meandifference(const QImage& larger, const QImage& original, int factor) {
    const QImage rgb = larger.convertToFormat(QImage::Format_RGB32);
    const int area = factor * factor;
    double total = 0;
    for (int y = 0; y < original.height(); ++y) {
        const auto* po = reinterpret_cast<const QRgb*>(original.constScanLine(y));
        for (int x = 0; x < original.width(); ++x) {
            int red = 0, green = 0, blue = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const auto* pl = reinterpret_cast<const QRgb*>(rgb.constScanLine(y * factor + dy));
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb pixel = pl[x * factor + dx];
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            }
            total += std::abs(red / static_cast<double>(area) - qRed(po[x])) +
                     std::abs(green / static_cast<double>(area) - qGreen(po[x])) +
                     std::abs(blue / static_cast<double>(area) - qBlue(po[x]));
        }
    }
    return total / (3.0 * original.width() * original.height());
}

// The version of a picture at `factor` times its size, if there is one that shows the same
// picture; else a null picture. Of a version that is there but cannot be read, `problem` says
// why.
QImage largerversion(const std::string& path, const QImage& original, int factor,
                     std::string& problem) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {}; // no larger version: the picture is enlarged
    }
    std::optional<QImage> read = loadbitmap(path, problem);
    if (!read) {
        return {};
    }
    QImage larger = std::move(*read);
    if (larger.size() != original.size() * factor) {
        return {};
    }
    return meandifference(larger, original, factor) <= picturetable::samepicture ? larger
                                                                                 : QImage();
}

} // namespace

picturetable::picturetable(const picturefiles& files) {
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        kindpictures& kind = kinds_[index];
        const std::string path = tiles::hostpath(files[index]);
        kind.picture = loadorreport(path);
        kind.shipped = fingerprintof(kind.picture) == shippedpictures[index];
        for (int factor = 2; factor <= tiles::largestversion; ++factor) {
            const std::string version = tiles::versionpath(path, factor);
            std::string problem;
            kind.larger[static_cast<std::size_t>(factor)] =
                largerversion(version, kind.picture, factor, problem);
            if (!problem.empty() && unreadable_.empty()) {
                unreadable_ = version + ": " + problem;
            }
        }
    }
    if (!unreadable_.empty()) {
        writeerrorline("Quarnix: " + unreadable_ + " (the picture is enlarged instead)");
    }
}

const std::string& picturetable::unreadable() const {
    return unreadable_;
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
