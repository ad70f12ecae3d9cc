#include "randomsource.h"

namespace quarnix {

namespace {

// The splitmix64 finaliser: every input bit reaches every output bit.
constexpr std::uint64_t scramble(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

twisterrandom::twisterrandom(std::uint32_t start) : engine_(start) {}

float twisterrandom::next() {
    if (keypending_) {
        engine_.seed(static_cast<std::uint32_t>(key_ ^ (key_ >> 32)));
        keypending_ = false;
    }
    constexpr float step = 1.0f / 16777216.0f; // 2^-24: every value is exact in a float
    return static_cast<float>(engine_() >> 8) * step;
}

void twisterrandom::reseed(int value) {
    if (!keypending_) {
        // What the generator has become so far: the next 64 bits it would have given.
        key_ = (static_cast<std::uint64_t>(engine_()) << 32) | engine_();
    }
    key_ = scramble(key_ + static_cast<std::uint32_t>(value) + 0x9e3779b97f4a7c15ULL);
    keypending_ = true;
}

} // namespace quarnix
