// A picture's fingerprint: its size, then its pixels' colours row by row, hashed (64-bit
// FNV-1a). The build takes those of the pictures it draws, so the game can tell its own art
// from a player's; and of the files of their larger versions, so the game knows its own
// versions by their bytes without decoding them.
#pragma once

#include "tilekinds.h"

#include <bit>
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

// A file's fingerprint: its bytes as little-endian 64-bit words in four lanes, each lane every
// fourth word hashed as above, so that the lanes' multiplications overlap; then the length, the
// four lanes and the last few bytes hashed as above. A version of 170 kB takes some 10
// microseconds.
inline std::uint64_t filefingerprint(const unsigned char* bytes, std::size_t size) {
    constexpr std::uint64_t basis = 0xcbf29ce484222325ULL;
    constexpr std::uint64_t prime = 0x100000001b3ULL;
    const auto word = [bytes](std::size_t at) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes + at, sizeof value);
        if constexpr (std::endian::native == std::endian::big) {
            value = __builtin_bswap64(value);
        }
        return value;
    };
    std::uint64_t lanes[4] = {basis, basis ^ 1, basis ^ 2, basis ^ 3};
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            lanes[lane] = (lanes[lane] ^ word(at + lane * 8)) * prime;
        }
    }
    std::uint64_t hash = basis;
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * prime; };
    mix(static_cast<std::uint64_t>(size));
    for (const std::uint64_t lane : lanes) {
        mix(lane);
    }
    for (; at < size; ++at) {
        mix(bytes[at]);
    }
    return hash;
}

} // namespace quarnix::tiles
