// A board view that logs every call, so tests can state exact sequences.
#pragma once

#include "stubs.h"

#include <string>

namespace quarnix::testkit {

// How the recording view writes the calls that take numbers, for tests to state them.
inline std::string markcallof(int x, int y, int colour) {
    return "markcell(" + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(colour) + ")";
}
inline std::string tilecallof(int x, int y, int kind) {
    return "drawtileat(" + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(kind) + ")";
}
// The score as the label shows it in English.
inline std::string scoretextof(scoreshown score) {
    const auto* points = std::get_if<std::int16_t>(&score);
    return points != nullptr ? std::to_string(*points) : ":)-~";
}
// The warning's prompt and title, in English.
inline std::string warntextof(warning which) {
    return which == warning::diagonal ? "Must be ajacent!!! NOT DIAGONAL!!!|You Messed up"
                                      : "Must be ajacent!!!|You Messed up";
}

class recordingview final : public boardview {
  public:
    explicit recordingview(calllog& log) : log_(log) {}
    void drawboard() override { log_.push_back("drawboard()"); }
    void markcell(int x, int y, int colour) override { log_.push_back(markcallof(x, y, colour)); }
    void drawtileat(int x, int y, int kind) override { log_.push_back(tilecallof(x, y, kind)); }
    void showscore(scoreshown score) override {
        log_.push_back("showscore(" + scoretextof(score) + ")");
    }
    void warn(warning which) override { log_.push_back("warn(" + warntextof(which) + ")"); }
    // Frame ends are counted rather than logged, so logs read as the drawing itself.
    void endframe() override { ++frames; }
    int frames = 0;

  private:
    calllog& log_;
};

// Collapses runs of drawtileat calls into "drawtileat x N" so move sequences read at a glance.
calllog collapseframes(const calllog& log);

} // namespace quarnix::testkit
