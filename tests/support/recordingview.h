// A board view, generator and clock that log every call, so tests can state exact sequences.
#pragma once

#include "rules/game.h"

#include <deque>
#include <string>
#include <vector>

namespace quarnix::testing {

using calllog = std::vector<std::string>;

class recordingview final : public boardview {
  public:
    explicit recordingview(calllog& log) : log_(log) {}
    void drawboard() override { log_.push_back("drawboard()"); }
    void markcell(int x, int y, int colour) override {
        log_.push_back("markcell(" + std::to_string(x) + "," + std::to_string(y) + "," +
                       std::to_string(colour) + ")");
    }
    void drawtileat(int x, int y, int kind) override {
        log_.push_back("drawtileat(" + std::to_string(x) + "," + std::to_string(y) + "," +
                       std::to_string(kind) + ")");
    }
    void showscore(const std::string& text) override { log_.push_back("showscore(" + text + ")"); }
    void warn(const std::string& prompt, const std::string& title) override {
        log_.push_back("warn(" + prompt + "|" + title + ")");
    }
    // Frame ends are counted rather than logged, so logs read as the drawing itself.
    void endframe() override { ++frames; }
    int frames = 0;

  private:
    calllog& log_;
};

// The uniform value that newtilekind turns into `kind`.
constexpr float uniformfor(int kind) {
    return static_cast<float>(kind - 1) / 6.0f;
}

// Hands out a scripted list of kinds; logs reseeds and counts draws.
class scriptedrandom final : public randomsource {
  public:
    explicit scriptedrandom(calllog& log) : log_(log) {}
    void queuekinds(const std::vector<int>& kinds) {
        for (int k : kinds) {
            values_.push_back(uniformfor(k));
        }
    }
    float next() override {
        ++draws;
        if (values_.empty()) {
            return uniformfor(1);
        }
        const float v = values_.front();
        values_.pop_front();
        return v;
    }
    void reseed(int value) override { log_.push_back("reseed(" + std::to_string(value) + ")"); }
    std::size_t left() const { return values_.size(); }
    int draws = 0;

  private:
    calllog& log_;
    std::deque<float> values_;
};

class fixedclock final : public clocksource {
  public:
    int secondofminute() override { return second; }
    int second = 37;
};

// Collapses runs of drawtileat calls into "drawtileat x N" so move sequences read at a glance.
calllog collapseframes(const calllog& log);

} // namespace quarnix::testing
