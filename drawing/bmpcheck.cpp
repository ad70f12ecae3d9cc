#include "bmpcheck.h"

#include <QtEndian>
#include <cstdint>
#include <cstdlib>

namespace quarnix {

namespace {

constexpr qsizetype fileheader = 14;
constexpr qsizetype infoheader = 40; // the smallest header that carries a compression field

template <typename T> T field(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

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
    constexpr std::uint32_t plainrgb = 0, bitfields = 3;
    if ((compression != plainrgb && compression != bitfields) || width <= 0 || bitcount == 0) {
        return {};
    }
    // Width and bit count come from 32 and 16 bits, so the stride cannot overflow; the
    // product with the height can, so it is compared by division.
    const std::int64_t stride = (width * bitcount + 31) / 32 * 4;
    const std::int64_t pixelbytes = bytes.size() - dataoffset;
    if (pixelbytes < 0 || height > pixelbytes / stride) {
        return "is cut short: its header declares " + std::to_string(height) + " rows of " +
               std::to_string(stride) + " bytes, the file has " + std::to_string(bytes.size()) +
               " bytes in all";
    }
    return {};
}

} // namespace quarnix
