#include "picturetable.h"

#include "bmpcheck.h"
#include "fatalreport.h"
#include "regularfile.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace quarnix {

picturefiles initpictures() {
    picturefiles files;
    std::copy(picturenames.begin(), picturenames.end(), files.begin());
    return files;
}

namespace {

// Reads on until `bytes` holds `total` bytes or the file ends.
bool readupto(regularfile& file, QByteArray& bytes, std::int64_t total, std::string& problem) {
    while (bytes.size() < total) {
        const qsizetype have = bytes.size();
        bytes.resize(static_cast<qsizetype>(total));
        const std::int64_t got =
            file.read(bytes.data() + have, static_cast<std::size_t>(total - have), problem);
        bytes.resize(have + static_cast<qsizetype>(std::max<std::int64_t>(got, 0)));
        if (got <= 0) {
            return got == 0;
        }
    }
    return true;
}

} // namespace

std::optional<QImage> loadbitmap(const std::string& path, std::string& problem) {
    std::optional<regularfile> file = regularfile::open(path, problem);
    if (!file) {
        return std::nullopt;
    }
    // The header first, then no more of the file than the header says the picture needs.
    QByteArray bytes;
    if (!readupto(*file, bytes, std::min(file->size(), bmpheaderbytes), problem)) {
        return std::nullopt;
    }
    const bmpdeclaration declared = bmpdeclared(bytes);
    if (!declared.problem.empty()) {
        problem = "is not a readable BMP picture: it " + declared.problem;
        return std::nullopt;
    }
    if (!readupto(*file, bytes, std::min(file->size(), declared.neededbytes), problem)) {
        return std::nullopt;
    }
    return decodebitmap(std::move(bytes), problem);
}

std::optional<QImage> decodebitmap(QByteArray bytes, std::string& problem) {
    const bmpdeclaration declared = bmpdeclared(bytes);
    std::string shortfall = declared.problem.empty() ? bmpshortfall(bytes) : declared.problem;
    if (!shortfall.empty()) {
        problem = "is not a readable BMP picture: it " + shortfall;
        return std::nullopt;
    }
    // The format is fixed: a file that is not a BMP is an error, whatever its content.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        problem = "is not a readable BMP picture: " + reader.errorString().toStdString();
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

const QImage& picturetable::picture(int kind) {
    const auto index = static_cast<std::size_t>(std::clamp(kind, 0, picturekinds - 1));
    QImage& picture = loaded_[index];
    if (picture.isNull()) {
        const std::string path = hostpath(files_[index]);
        std::string problem;
        std::optional<QImage> image = loadbitmap(path, problem);
        if (!image) {
            reportfatal(path, problem);
        }
        picture = std::move(*image);
    }
    return picture;
}

} // namespace quarnix
