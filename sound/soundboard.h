// What the board sounds like: the game's events made sounds. Each sound is about cells and is
// heard at their column, a clearing round a step higher with each round of a cascade; the
// hint's two cells are sounded one after the other. Never a pile-up: a sound is not started
// again within a moment of its last start, so a storm of presses plays a few sounds, and none
// is heard long after the storm. The switch turns every sound off.
#pragma once

#include "soundout.h"
#include "soundtable.h"

#include "rules/gamestate.h"

#include <QObject>
#include <array>
#include <chrono>
#include <functional>
#include <vector>

namespace quarnix {

class soundboard final : public QObject {
  public:
    using clock = std::chrono::steady_clock;
    // Two starts of a sound closer than this are one.
    static constexpr std::chrono::milliseconds leastgap{40};
    // How long after a hint's first cell its second is heard.
    static constexpr std::chrono::milliseconds hintpause{110};

    using pauser = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    soundboard();
    // `now` is the clock the gaps are kept by; `later` runs what it is given after a pause of
    // the length it is given. The steady clock and a timer, unless a test gives its own.
    void settiming(std::function<clock::time_point()> now, pauser later);

    // Where sounds go; with none (before the player is loaded, or where it cannot be), none
    // plays.
    void setoutput(soundout* out) { out_ = out; }
    soundout* output() const { return out_; }
    void seton(bool on) { on_ = on; }
    bool on() const { return on_; }

    // What happened on the board.
    void selected(cell at);
    void swapstarted(cell first, cell second);
    void roundcleared(int round, const std::vector<cell>& cells);
    void swappedback(cell first, cell second);
    void warned();
    void dealt();
    void stuck();
    void bumped(cell at);
    void hinted(cell first, cell second);

  private:
    void play(sounds::sound what, int column, int round = 0);

    std::function<clock::time_point()> now_;
    pauser later_;
    soundout* out_ = nullptr;
    bool on_ = true;
    std::array<clock::time_point, 9> laststart_{};
    std::array<bool, 9> started_{};
};

} // namespace quarnix
