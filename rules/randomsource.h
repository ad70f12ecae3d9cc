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
    // Mixes a value into the generator's state.
    virtual void reseed(int value) = 0;
};

// Mersenne twister turned into floats with 24 bits of resolution, so 1.0 never comes out.
//
// A reseed mixes its value into what the generator has become, so the values after it
// depend on the value and on everything drawn before: two deals in the same clock second
// still differ. The same starting state and the same calls give the same values.
class twisterrandom final : public randomsource {
  public:
    explicit twisterrandom(std::uint32_t start = std::mt19937::default_seed);

    float next() override;
    void reseed(int value) override;

  private:
    std::mt19937 engine_;
    // Seeding the twister is its dearest step, and a deal reseeds twice before drawing,
    // so the mixed key is applied when the next value is drawn.
    std::uint64_t key_ = 0;
    bool keypending_ = false;
};

} // namespace quarnix
