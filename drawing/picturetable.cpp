#include "picturetable.h"

#include "drawing/shippedpictures.h"
#include "files/bitmapfile.h"
#include "health/fatalreport.h"
#include "rules/gamestate.h"
#include "tiles/fingerprint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace quarnix {

static_assert(picturekinds == tilekinds + 1, "a row of tiles/ for every kind the rules deal");

picturefiles initpictures() {
    picturefiles files;
    std::transform(tiles::kinds.begin(), tiles::kinds.end(), files.begin(),
                   [](const tiles::tilekind& kind) { return std::string(kind.picture); });
    return files;
}

bool isshippedversion(int kind, int factor, const QByteArray& bytes) {
    if (kind < 0 || kind >= picturekinds || factor < 2 || factor > tiles::largestversion) {
        return false;
    }
    return tiles::filefingerprint(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())) ==
           shippedversions[static_cast<std::size_t>(kind)][static_cast<std::size_t>(factor)];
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
// colour values, out of 255. Summed in place and in whole numbers, a block's sum against the
// picture's value times the block's area: no reduced copy is made, which kept the start
// waiting on a smooth scaling of every version.
double meandifference(const QImage& larger, const QImage& original, int factor) {
    const QImage rgb = larger.convertToFormat(QImage::Format_RGB32);
    const int area = factor * factor;
    const int width = original.width();
    std::vector<int> sums(static_cast<std::size_t>(width) * 3);
    std::int64_t total = 0;
    for (int y = 0; y < original.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int dy = 0; dy < factor; ++dy) {
            const auto* pl = reinterpret_cast<const QRgb*>(rgb.constScanLine(y * factor + dy));
            for (int x = 0; x < width * factor; ++x) {
                int* sum = &sums[static_cast<std::size_t>(x / factor) * 3];
                sum[0] += qRed(pl[x]);
                sum[1] += qGreen(pl[x]);
                sum[2] += qBlue(pl[x]);
            }
        }
        const auto* po = reinterpret_cast<const QRgb*>(original.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int* sum = &sums[static_cast<std::size_t>(x) * 3];
            total += std::abs(sum[0] - area * qRed(po[x])) +
                     std::abs(sum[1] - area * qGreen(po[x])) +
                     std::abs(sum[2] - area * qBlue(po[x]));
        }
    }
    return static_cast<double>(total) / (3.0 * area * width * original.height());
}

// The version of a picture at `factor` times its size, decoded from its file's bytes, if it
// shows the same picture; else a null picture. Of bytes that cannot be decoded, `problem` says
// why.
QImage sameversion(QByteArray bytes, const QImage& original, int factor, std::string& problem) {
    std::optional<QImage> read = decodebitmap(std::move(bytes), problem);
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

// The same, read from its file.
QImage largerversion(const std::string& path, const QImage& original, int factor,
                     std::string& problem) {
    std::optional<QByteArray> bytes = readbitmapfile(path, problem);
    return bytes ? sameversion(std::move(*bytes), original, factor, problem) : QImage();
}

} // namespace

// Every version is read and checked here, and let go: the ones a scale needs are read again
// then.
picturetable::picturetable(const picturefiles& files) {
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        kindpictures& kind = kinds_[index];
        kind.path = tiles::hostpath(files[index]);
        kind.picture = loadorreport(kind.path);
        kind.shipped = fingerprintof(kind.picture) == shippedpictures[index];
        for (int factor = 2; factor <= tiles::largestversion; ++factor) {
            const std::string version = tiles::versionpath(kind.path, factor);
            struct stat status {};
            if (::stat(version.c_str(), &status) != 0) {
                continue; // no larger version: the picture is enlarged
            }
            std::string problem;
            std::optional<QByteArray> bytes = readbitmapfile(version, problem);
            // The game's own version of its own picture is known by its bytes: decoding and
            // comparing each of them kept the start waiting some 6 ms.
            kind.sameat[static_cast<std::size_t>(factor)] =
                bytes &&
                ((kind.shipped && isshippedversion(static_cast<int>(index), factor, *bytes)) ||
                 !sameversion(std::move(*bytes), kind.picture, factor, problem).isNull());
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

QImage& picturetable::version(std::size_t index) {
    kindpictures& kind = kinds_[index];
    QImage& held = versions_[index];
    const auto factor = static_cast<std::size_t>(factor_);
    if (held.isNull() && kind.sameat[factor]) {
        const std::string path = tiles::versionpath(kind.path, factor_);
        std::string problem;
        held = largerversion(path, kind.picture, factor_, problem);
        if (held.isNull()) {
            kind.sameat[factor] = false; // from now on the picture is enlarged
            if (!problem.empty() && unreadable_.empty()) {
                unreadable_ = path + ": " + problem;
                writeerrorline("Quarnix: " + unreadable_ + " (the picture is enlarged instead)");
            }
        }
    }
    return held;
}

const QImage& picturetable::picture(int kind, double scale) {
    if (scale != scale_) {
        scaled_ = {};
        scale_ = scale;
        const int factor =
            std::clamp(static_cast<int>(std::ceil(scale - 1e-9)), 1, tiles::largestversion);
        if (factor != factor_) {
            versions_ = {}; // only the versions of the size in use are kept
            factor_ = factor;
        }
    }
    const std::size_t index = indexof(kind);
    const QImage& original = kinds_[index].picture;
    if (scale == 1.0) {
        return original;
    }
    QImage& made = scaled_[index];
    if (made.isNull()) {
        const QSize size(static_cast<int>(std::lround(original.width() * scale)),
                         static_cast<int>(std::lround(original.height() * scale)));
        QImage& larger = version(index);
        if (larger.size() == size) {
            larger.setDevicePixelRatio(scale); // first, so that the two share their pixels
            made = larger;
        } else {
            made = (larger.isNull() ? original : larger)
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            made.setDevicePixelRatio(scale);
        }
    }
    return made;
}

bool picturetable::shipped(int kind) const {
    return kindof(kind).shipped;
}

std::size_t picturetable::heldbytes() const {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < kinds_.size(); ++index) {
        bytes += static_cast<std::size_t>(kinds_[index].picture.sizeInBytes()) +
                 static_cast<std::size_t>(versions_[index].sizeInBytes());
        const QImage& made = scaled_[index];
        if (made.constBits() != versions_[index].constBits()) {
            bytes += static_cast<std::size_t>(made.sizeInBytes());
        }
    }
    return bytes;
}

} // namespace quarnix
