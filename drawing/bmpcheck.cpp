/*
 * Reads BMP headers straight from the raw bytes, little-endian, without a decoder. bmpdeclared
 * needs only the start of a file: it turns the header into either a problem or an upper bound on
 * the bytes the whole picture can take, so a caller can limit how much it reads. bmpshortfall
 * takes the whole file and checks that the uncompressed rows its header declares fit between the
 * pixel offset and the file's end. Both share the header sizes, field reader and compression codes
 * below.
 */
#include "bmpcheck.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quarnix {

namespace {

constexpr qsizetype fileheader = 14;
constexpr qsizetype infoheader = 40; // the smallest header that carries a compression field

// Callers check the array's length before each read, since this reads past nothing itself.
template <typename T> T field(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

constexpr std::uint32_t plainrgb = 0, rle8 = 1, rle4 = 2, bitfields = 3, alphabitfields = 6;

} // namespace

bmpdeclaration bmpdeclared(const QByteArray& start) {
    // The 14-byte file header plus the DIB header's size field: the least needed to tell which
    // header follows.
    if (start.size() < fileheader + 4 || !start.startsWith("BM")) {
        return {"does not start with a BMP header", 0};
    }
    const auto dibsize = field<std::uint32_t>(start, fileheader);
    std::int64_t width = 0, height = 0, bitcount = 0;
    std::uint32_t compression = plainrgb;
    if (dibsize == 12 && start.size() >= fileheader + 12) { // the old core header
        width = field<std::uint16_t>(start, fileheader + 4);
        height = field<std::uint16_t>(start, fileheader + 6);
        bitcount = field<std::uint16_t>(start, fileheader + 10);
    } else if (dibsize >= infoheader && start.size() >= fileheader + infoheader) {
        width = field<std::int32_t>(start, fileheader + 4);
        // A negative height marks rows stored top down, so only its magnitude counts; taken in 64
        // bits, the most negative 32-bit value still has an absolute value.
        height = std::abs(static_cast<std::int64_t>(field<std::int32_t>(start, fileheader + 8)));
        bitcount = field<std::uint16_t>(start, fileheader + 14);
        compression = field<std::uint32_t>(start, fileheader + 16);
    } else {
        return {"has a BMP header the game cannot read", 0};
    }
    // A negative width passes here and counts as zero below.
    if (width > maxpictureside || height > maxpictureside) {
        return {"is too large: it declares " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels, more than " +
                    std::to_string(maxpictureside) + " on a side",
                0};
    }
    const std::int64_t dataoffset = field<std::uint32_t>(start, 10);
    if (dataoffset > maxpixeloffset) {
        return {"has its pixels at byte " + std::to_string(dataoffset) + ", after the first " +
                    std::to_string(maxpixeloffset) + " bytes where any BMP picture has them",
                0};
    }
    // Example, plain RGB, 100 x 50 at 24 bits: a row is (2400 + 31) / 32 * 4 = 300 bytes, the body
    // 15000, and with pixels at byte 54 the bound is 138 + 15000 = 15138.
    const std::int64_t pixels = std::max<std::int64_t>(width, 0) * height;
    std::int64_t body = pixels * 4; // no pixel format takes more than 4 bytes
    if (compression == plainrgb || compression == bitfields || compression == alphabitfields) {
        body = (std::max<std::int64_t>(width, 0) * bitcount + 31) / 32 * 4 * height;
    } else if (compression == rle8 || compression == rle4) {
        // At worst a two-byte run for each pixel, two more runs a row, and two bytes to close.
        body = 2 * (std::max<std::int64_t>(width, 0) + 2) * height + 2; // one run a pixel
    }
    // The offset is raised to bmpheaderbytes so the bound always covers the largest header the
    // decoder reads.
    return {{}, std::max(dataoffset, bmpheaderbytes) + body};
}

std::string bmpshortfall(const QByteArray& bytes) {
    if (bytes.size() < fileheader + 4 || !bytes.startsWith("BM")) {
        return "does not start with a BMP header";
    }
    const auto dibsize = field<std::uint32_t>(bytes, fileheader);
    if (dibsize < infoheader || bytes.size() < fileheader + infoheader) {
        return {}; // an old core header, or one the decoder will turn down itself
    }
    const std::int64_t width = field<std::int32_t>(bytes, fileheader + 4);
    const std::int64_t height =
        std::abs(static_cast<std::int64_t>(field<std::int32_t>(bytes, fileheader + 8)));
    const std::int64_t bitcount = field<std::uint16_t>(bytes, fileheader + 14);
    const auto compression = field<std::uint32_t>(bytes, fileheader + 16);
    const std::int64_t dataoffset = field<std::uint32_t>(bytes, 10);
    // Only uncompressed layouts with a positive width and bit count are measured; anything else is
    // passed.
    if ((compression != plainrgb && compression != bitfields) || width <= 0 || bitcount == 0) {
        return {};
    }
    // Width and bit count come from 32 and 16 bits, so the stride cannot overflow; the
    // product with the height can, so it is compared by division.
    const std::int64_t stride = (width * bitcount + 31) / 32 * 4;
    const std::int64_t pixelbytes = bytes.size() - dataoffset;
    // Example: rows of 300 bytes, pixels at byte 54 of a 15000-byte file leave 14946 bytes, room
    // for 49 rows, so a height of 50 is cut short. A negative remainder means the offset lies past
    // the end.
    if (pixelbytes < 0 || height > pixelbytes / stride) {
        return "is cut short: its header declares " + std::to_string(height) + " rows of " +
               std::to_string(stride) + " bytes, the file has " + std::to_string(bytes.size()) +
               " bytes in all";
    }
    return {};
}

} // namespace quarnix
