// The stand-ins that tests, benchmarks and the soak give the rules in place of the screen,
// the generator and the clock.
#pragma once

#include "rules/game.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace quarnix::testkit {

using calllog = std::vector<std::string>;

// Draws nothing. Counts warnings and frames, and notes the first call whose arguments no
// rule should ever pass, so a long run can check it cheaply.
class nullview final : public boardview {
  public:
    void drawboard() override {}
    void markcell(int, int, int colour) override {
        check(colour == black || colour == blue || colour == brightwhite, "markcell colour");
    }
    void drawtileat(int, int, int kind) override {
        check(kind >= 0 && kind <= tilekinds, "tile kind");
    }
    void showscore(scoreshown) override {}
    void warn(warning which) override {
        check(which == warning::notadjacent || which == warning::diagonal, "warning");
        ++warnings;
    }
    void endframe() override { ++frames; }

    int warnings = 0;
    long frames = 0;
    const char* fault = nullptr; // what the first bad call was, if any

  private:
    void check(bool ok, const char* what) {
        if (!ok && fault == nullptr) {
            fault = what;
        }
    }
};

// The clock second a deal reads: fixed, or moving on by `step` at every reading.
class fixedclock final : public clocksource {
  public:
    explicit fixedclock(int start = 37, int step = 0) : second(start), step_(step) {}
    int secondofminute() override {
        const int now = second;
        second = (second + step_) % 60;
        return now;
    }
    int second;

  private:
    int step_;
};

// The uniform value that newtilekind turns into `kind`.
constexpr float uniformfor(int kind) {
    return static_cast<float>(kind - 1) / 6.0f;
}

// Hands out the kinds it is given: first those queued, in order, then the replay list over
// and over (kind 1 unless set). Logs reseeds when given a log, and counts draws.
class scriptedrandom final : public randomsource {
  public:
    explicit scriptedrandom(calllog* log = nullptr) : log_(log) {}
    void queuekinds(const std::vector<int>& kinds) {
        for (int k : kinds) {
            queued_.push_back(uniformfor(k));
        }
    }
    // Replays `kinds` from its start once the queue is empty.
    void replay(const std::vector<int>& kinds) {
        replay_.clear();
        for (int k : kinds) {
            replay_.push_back(uniformfor(k));
        }
        nextreplay_ = 0;
    }
    float next() override {
        ++draws;
        if (!queued_.empty()) {
            const float v = queued_.front();
            queued_.pop_front();
            return v;
        }
        return replay_[nextreplay_++ % replay_.size()];
    }
    void reseed(int value) override {
        if (log_ != nullptr) {
            log_->push_back("reseed(" + std::to_string(value) + ")");
        }
    }
    std::size_t left() const { return queued_.size(); }
    long draws = 0;

  private:
    calllog* log_;
    std::deque<float> queued_;
    std::vector<float> replay_{uniformfor(1)};
    std::size_t nextreplay_ = 0;
};

} // namespace quarnix::testkit
