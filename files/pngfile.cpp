/*
 * Loads a PNG picture with bounds on both its file and its pixels. readwhole reads the file in 64
 * KiB chunks into memory and refuses it once its size or the bytes actually read pass maxpngbytes.
 * loadpng then decodes those bytes only as PNG, checking the declared width and height against
 * maxiconside before any pixel is decoded. Every failure returns nothing with `problem` set.
 */
#include "pngfile.h"

#include "regularfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <array>
#include <new>

namespace quarnix {

namespace {

// The whole file, or nothing with `problem` set.
std::optional<QByteArray> readwhole(const std::string& path, std::string& problem) {
    std::optional<regularfile> file = regularfile::open(path, problem);
    if (!file) {
        return std::nullopt;
    }
    const std::string toolarge =
        "is too large: more than " + std::to_string(maxpngbytes) + " bytes";
    // The size at opening is checked first, so a file already too large is never read at all.
    if (file->size() > maxpngbytes) {
        problem = toolarge;
        return std::nullopt;
    }
    QByteArray bytes;
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const std::int64_t got = file->read(chunk.data(), chunk.size(), problem);
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        // Grown since it was opened: read no further than the bound.
        if (bytes.size() + got > maxpngbytes) {
            problem = toolarge;
            return std::nullopt;
        }
        try {
            bytes.append(chunk.data(), static_cast<qsizetype>(got));
        } catch (const std::bad_alloc&) {
            problem = "cannot be read: not enough memory";
            return std::nullopt;
        }
    }
}

} // namespace

std::optional<QImage> loadpng(const std::string& path, std::string& problem) {
    std::optional<QByteArray> bytes = readwhole(path, problem);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string unreadable = "is not a readable PNG picture: ";
    // The format is fixed: a file that is not a PNG is an error, whatever its content.
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    // size() reads only the header, so an oversized picture is turned down before memory for its
    // pixels is allocated.
    const QSize declared = reader.size();
    if (!declared.isValid()) {
        problem = unreadable + reader.errorString().toStdString();
        return std::nullopt;
    }
    if (declared.width() > maxiconside || declared.height() > maxiconside) {
        problem = "is too large: it declares " + std::to_string(declared.width()) + " x " +
                  std::to_string(declared.height()) + " pixels, at most " +
                  std::to_string(maxiconside) + " a side";
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        problem = unreadable + reader.errorString().toStdString();
        return std::nullopt;
    }
    // The picture keeps the format the decoder gave it; it is not converted to 32-bit RGB as
    // bitmaps are.
    return image;
}

} // namespace quarnix
