// A picture's fingerprint: its pixels' colours in order, hashed. The build writes down those of
// the pictures it draws, so the game can tell the shipped art from a player's own.
#pragma once

#include <QImage>
#include <cstdint>

namespace quarnix {

inline std::uint64_t picturechecksum(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::uint64_t hash = 0xcbf29ce484222325ULL; // 64-bit FNV-1a
    const auto mix = [&hash](std::uint64_t byte) { hash = (hash ^ byte) * 0x100000001b3ULL; };
    mix(static_cast<std::uint64_t>(rgb.width()));
    mix(static_cast<std::uint64_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            mix(static_cast<std::uint64_t>(qRed(p)));
            mix(static_cast<std::uint64_t>(qGreen(p)));
            mix(static_cast<std::uint64_t>(qBlue(p)));
        }
    }
    return hash;
}

} // namespace quarnix
