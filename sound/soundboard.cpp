/*
 * Turns the board's events into sound calls heard at the middle column of their cells, and passes
 * each to the output only when the switch is on, an output is set and that sound's last start is
 * at least leastgap ago. A hint plays its first cell now and its second through later_, after
 * hintpause. The clock and the pauser default to the steady clock and a Qt timer, and settiming
 * replaces both.
 */
#include "soundboard.h"

#include <QTimer>
#include <cmath>

namespace quarnix {

using sounds::sound;

namespace {

// The column a group of cells is heard at: their middle, rounded half up.
int columnof(const std::vector<cell>& cells) {
    // With no cells the column is 0, which filed moves to column 1 for placed sounds.
    if (cells.empty()) {
        return 0;
    }
    double sum = 0;
    for (const cell at : cells) {
        sum += at.column;
    }
    // Rounded half up: cells in columns 3 and 4 average 3.5, heard at 4.
    return static_cast<int>(std::floor(sum / static_cast<double>(cells.size()) + 0.5));
}

} // namespace

soundboard::soundboard()
    : now_(clock::now), later_([this](std::chrono::milliseconds pause, std::function<void()> then) {
          // With this as the timer's context, a pending hint is dropped if the board goes first.
          QTimer::singleShot(pause, this, std::move(then));
      }) {}

void soundboard::settiming(std::function<clock::time_point()> now, pauser later) {
    now_ = std::move(now);
    later_ = std::move(later);
}

void soundboard::selected(cell at) {
    play(sound::select, at.column);
}
void soundboard::swapstarted(cell first, cell second) {
    play(sound::swap, columnof({first, second}));
}
void soundboard::roundcleared(int round, const std::vector<cell>& cells) {
    play(sound::clear, columnof(cells), round);
}
void soundboard::swappedback(cell first, cell second) {
    play(sound::swapback, columnof({first, second}));
}
void soundboard::warned() {
    play(sound::warning, 0);
}
void soundboard::dealt() {
    play(sound::deal, 0);
}
void soundboard::stuck() {
    play(sound::nomoves, 0);
}
void soundboard::bumped(cell at) {
    play(sound::bump, at.column);
}
void soundboard::hinted(cell first, cell second) {
    play(sound::hint, first.column);
    const int column = second.column;
    later_(hintpause, [this, column] { play(sound::hint, column); });
}

void soundboard::play(sound what, int column, int round) {
    if (!on_ || out_ == nullptr) {
        return;
    }
    // The sound's value indexes both arrays, one slot for each of the nine sounds.
    const auto kind = static_cast<std::size_t>(what);
    const clock::time_point now = now_();
    // started_ tells a sound never played from one started at the clock's zero. A select at 100 ms
    // drops a second one at 130 ms but plays one at 140 ms.
    if (started_[kind] && now - laststart_[kind] < leastgap) {
        return;
    }
    started_[kind] = true;
    laststart_[kind] = now;
    out_->play(sounds::filed({what, column, round}));
}

} // namespace quarnix
