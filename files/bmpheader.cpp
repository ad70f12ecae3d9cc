#include "bmpheader.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace quarnix {

namespace {

constexpr qsizetype fileheader = 14;
constexpr qsizetype coreheader = 12;
constexpr qsizetype infoheader = 40; // the smallest header that carries a compression field

template <typename T> T field(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

constexpr std::uint32_t plainrgb = 0, rle8 = 1, rle4 = 2, bitfields = 3, alphabitfields = 6;

// Bytes of one row of uncompressed pixels, padded to four. Width and bit count come from 32
// and 16 bits, so this cannot overflow.
std::int64_t rowbytes(const bmpheader& h) {
    return (std::max<std::int64_t>(h.width, 0) * h.bitcount + 31) / 32 * 4;
}

} // namespace

std::optional<bmpheader> parsebmpheader(const QByteArray& start, std::string& problem) {
    if (start.size() < fileheader + 4 || !start.startsWith("BM")) {
        problem = "does not start with a BMP header";
        return std::nullopt;
    }
    bmpheader h;
    h.dataoffset = field<std::uint32_t>(start, 10);
    const auto dibsize = field<std::uint32_t>(start, fileheader);
    if (dibsize == coreheader && start.size() >= fileheader + coreheader) {
        h.coreheader = true;
        h.width = field<std::uint16_t>(start, fileheader + 4);
        h.height = field<std::uint16_t>(start, fileheader + 6);
        h.bitcount = field<std::uint16_t>(start, fileheader + 10);
        return h;
    }
    if (dibsize >= infoheader && start.size() >= fileheader + infoheader) {
        h.width = field<std::int32_t>(start, fileheader + 4);
        h.height = std::abs(static_cast<std::int64_t>(field<std::int32_t>(start, fileheader + 8)));
        h.bitcount = field<std::uint16_t>(start, fileheader + 14);
        h.compression = field<std::uint32_t>(start, fileheader + 16);
        return h;
    }
    problem = "has a BMP header the game cannot read";
    return std::nullopt;
}

std::string bmpsizeproblem(const bmpheader& h) {
    if (h.width > maxpictureside || h.height > maxpictureside) {
        return "is too large: it declares " + std::to_string(h.width) + " x " +
               std::to_string(h.height) + " pixels, more than " + std::to_string(maxpictureside) +
               " on a side";
    }
    if (h.dataoffset > maxpixeloffset) {
        return "has its pixels at byte " + std::to_string(h.dataoffset) + ", after the first " +
               std::to_string(maxpixeloffset) + " bytes where any BMP picture has them";
    }
    return {};
}

std::int64_t bmpneededbytes(const bmpheader& h) {
    const std::int64_t width = std::max<std::int64_t>(h.width, 0);
    std::int64_t body = width * h.height * 4; // no pixel format takes more than 4 bytes
    if (h.compression == plainrgb || h.compression == bitfields ||
        h.compression == alphabitfields) {
        body = rowbytes(h) * h.height;
    } else if (h.compression == rle8 || h.compression == rle4) {
        body = 2 * (width + 2) * h.height + 2; // one run a pixel
    }
    return std::max(h.dataoffset, bmpheaderbytes) + body;
}

std::string bmpshortfall(const bmpheader& h, std::int64_t filebytes) {
    // An old core header, or a format the decoder checks or turns down itself.
    if (h.coreheader || (h.compression != plainrgb && h.compression != bitfields) || h.width <= 0 ||
        h.bitcount == 0) {
        return {};
    }
    // The rows times the height can overflow, so they are compared by division.
    const std::int64_t stride = rowbytes(h);
    const std::int64_t pixelbytes = filebytes - h.dataoffset;
    if (pixelbytes < 0 || h.height > pixelbytes / stride) {
        return "is cut short: its header declares " + std::to_string(h.height) + " rows of " +
               std::to_string(stride) + " bytes, the file has " + std::to_string(filebytes) +
               " bytes in all";
    }
    return {};
}

} // namespace quarnix
