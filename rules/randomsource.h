// The game's one random generator, injected so every game can be replayed.
#pragma once

#include <cstdint>
#include <random>

namespace quarnix {

class randomsource {
  public:
    virtual ~randomsource() = default;
    // The next value, uniform in [0, 1).
    virtual float next() = 0;
    virtual void reseed(int value) = 0;
};

// Mersenne twister turned into floats with 24 bits of resolution, so 1.0 never comes out.
class twisterrandom final : public randomsource {
  public:
    float next() override;
    void reseed(int value) override;

  private:
    std::mt19937 engine_;
    // Seeding the twister is its dearest step, and a deal reseeds twice before drawing,
    // so the seed is applied when the next value is drawn.
    std::uint32_t seed_ = std::mt19937::default_seed;
    bool seedpending_ = false;
};

} // namespace quarnix
