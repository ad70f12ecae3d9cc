#include "bitmapfile.h"

#include "regularfile.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <new>
#include <utility>

namespace quarnix {

namespace {

const std::string unreadable = "is not a readable BMP picture: ";

// Reads on until `bytes` holds `total` bytes or the file ends.
bool readupto(regularfile& file, QByteArray& bytes, std::int64_t total, std::string& problem) {
    while (bytes.size() < total) {
        const qsizetype have = bytes.size();
        try {
            bytes.resize(static_cast<qsizetype>(total));
        } catch (const std::bad_alloc&) {
            problem = "cannot be read: not enough memory";
            return false;
        }
        const std::int64_t got =
            file.read(bytes.data() + have, static_cast<std::size_t>(total - have), problem);
        bytes.resize(have + static_cast<qsizetype>(std::max<std::int64_t>(got, 0)));
        if (got <= 0) {
            return got == 0;
        }
    }
    return true;
}

// Opens the file and reads its start, as much of it as any BMP header takes; nothing, with
// `problem` set, when either fails.
std::optional<regularfile> openwithstart(const std::string& path, QByteArray& bytes,
                                         std::string& problem) {
    std::optional<regularfile> file = regularfile::open(path, problem);
    if (file && !readupto(*file, bytes, std::min(file->size(), bmpheaderbytes), problem)) {
        file.reset();
    }
    return file;
}

// The header as read at the start of the file, or nothing with `problem` set.
std::optional<bmpheader> usableheader(const QByteArray& start, std::string& problem) {
    std::optional<bmpheader> header = parsebmpheader(start, problem);
    if (header) {
        problem = bmpsizeproblem(*header);
        if (!problem.empty()) {
            header.reset();
        }
    }
    if (!header) {
        problem = unreadable + "it " + problem;
    }
    return header;
}

// Decodes the whole file, whose header has been read and found usable.
std::optional<QImage> decode(QByteArray bytes, const bmpheader& header, std::string& problem) {
    if (const std::string shortfall = bmpshortfall(header, bytes.size()); !shortfall.empty()) {
        problem = unreadable + "it " + shortfall;
        return std::nullopt;
    }
    // The format is fixed: a file that is not a BMP is an error, whatever its content.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        problem = unreadable + reader.errorString().toStdString();
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// The bytes of the file the header says the picture needs, and the header; nothing with
// `problem` set.
std::optional<std::pair<QByteArray, bmpheader>> readneeded(const std::string& path,
                                                           std::string& problem) {
    QByteArray bytes;
    std::optional<regularfile> file = openwithstart(path, bytes, problem);
    if (!file) {
        return std::nullopt;
    }
    const std::optional<bmpheader> header = usableheader(bytes, problem);
    if (!header) {
        return std::nullopt;
    }
    if (!readupto(*file, bytes, std::min(file->size(), bmpneededbytes(*header)), problem)) {
        return std::nullopt;
    }
    return std::pair{std::move(bytes), *header};
}

} // namespace

std::optional<QImage> loadbitmap(const std::string& path, std::string& problem) {
    std::optional<std::pair<QByteArray, bmpheader>> read = readneeded(path, problem);
    if (!read) {
        return std::nullopt;
    }
    return decode(std::move(read->first), read->second, problem);
}

std::optional<QByteArray> readbitmapfile(const std::string& path, std::string& problem) {
    std::optional<std::pair<QByteArray, bmpheader>> read = readneeded(path, problem);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read->first);
}

std::optional<QImage> decodebitmap(QByteArray bytes, std::string& problem) {
    const std::optional<bmpheader> header = usableheader(bytes, problem);
    if (!header) {
        return std::nullopt;
    }
    return decode(std::move(bytes), *header, problem);
}

std::optional<bmpheader> readbmpheader(const std::string& path, std::string& problem) {
    QByteArray start;
    if (!openwithstart(path, start, problem)) {
        return std::nullopt;
    }
    return parsebmpheader(start, problem);
}

} // namespace quarnix
