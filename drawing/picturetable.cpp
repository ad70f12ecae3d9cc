#include "picturetable.h"

#include "bmpcheck.h"
#include "fatalreport.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace quarnix {

picturefiles initpictures() {
    picturefiles files;
    std::copy(picturenames.begin(), picturenames.end(), files.begin());
    return files;
}

std::optional<QImage> loadbitmap(const std::string& path, std::string& problem) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        problem = "cannot be opened: " + file.errorString().toStdString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        problem = "cannot be read: " + file.errorString().toStdString();
        return std::nullopt;
    }
    return decodebitmap(std::move(bytes), problem);
}

std::optional<QImage> decodebitmap(QByteArray bytes, std::string& problem) {
    if (const std::string shortfall = bmpshortfall(bytes); !shortfall.empty()) {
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
