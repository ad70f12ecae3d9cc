#include "randomsource.h"

namespace quarnix {

float twisterrandom::next() {
    if (seedpending_) {
        engine_.seed(seed_);
        seedpending_ = false;
    }
    constexpr float step = 1.0f / 16777216.0f; // 2^-24: every value is exact in a float
    return static_cast<float>(engine_() >> 8) * step;
}

void twisterrandom::reseed(int value) {
    seed_ = static_cast<std::uint32_t>(value);
    seedpending_ = true;
}

} // namespace quarnix
