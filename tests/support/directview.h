// The rules' calls drawn straight onto a board drawing, as the rules make them, with no pace:
// what the paced view must end up showing, and what the drawing benchmarks time. Counts the
// frames as the paced view counts them: those that drew a tile.
#pragma once

#include "drawing/boarddrawing.h"
#include "rules/boardview.h"
#include "rules/gamestate.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quarnix::testkit {

class directview final : public boardview {
  public:
    directview(const gamestate& live, boarddrawing& drawing) : live_(live), drawing_(drawing) {}

    void drawboard() override { drawing_.drawboard(boardsnapshot::of(live_)); }
    void markcell(int x, int y, int colour) override { drawing_.markcell(x, y, colour); }
    void drawtileat(int x, int y, int kind) override {
        drawing_.drawtileat(x, y, kind);
        ++tiles_;
    }
    void showscore(scoreshown) override {}
    void warn(warning) override {}
    void cue(const boardcue& happened) override { cues.emplace_back(happened, frames); }
    void endframe() override {
        if (tiles_ > 0) {
            ++frames;
            if (onframe) {
                onframe(frames);
            }
        }
        tiles_ = 0;
    }

    long frames = 0;
    // The rules' cues, each with how many frames were drawn before it.
    std::vector<std::pair<boardcue, long>> cues;
    // Called with the frame's number (from 1) as each frame ends.
    std::function<void(long)> onframe;

  private:
    const gamestate& live_;
    boarddrawing& drawing_;
    int tiles_ = 0;
};

} // namespace quarnix::testkit
