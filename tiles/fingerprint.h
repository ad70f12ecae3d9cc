// A picture's fingerprint: its size, then its pixels' colours row by row, hashed (64-bit
// FNV-1a). The build takes those of the pictures it draws, so the game can tell its own art
// from a player's.
#pragma once

#include "tilekinds.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quarnix::tiles {

// `colourat(x, y)` gives the colour of the pixel in column x of row y.
template <typename Colourat>
std::uint64_t fingerprint(int width, int height, const Colourat& colourat) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 0x100000001b3ULL; };
    mix(static_cast<std::uint64_t>(width));
    mix(static_cast<std::uint64_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const colour pixel = colourat(x, y);
            mix(pixel.red);
            mix(pixel.green);
            mix(pixel.blue);
        }
    }
    return hash;
}

// The same of a picture held as rows of 32-bit 0xffRRGGBB pixels, `stride` bytes apart: how
// the game and the build's tool both hold the pictures they read and draw.
inline std::uint64_t fingerprint(int width, int height, const unsigned char* bits,
                                 std::ptrdiff_t stride) {
    return fingerprint(width, height, [bits, stride](int x, int y) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, bits + y * stride + x * 4, sizeof pixel);
        return colour{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                      static_cast<std::uint8_t>(pixel)};
    });
}

} // namespace quarnix::tiles
