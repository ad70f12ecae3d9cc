// Paces the rules' animation on the screen.
//
// The rules draw every animation frame back to back and return only once the board is
// settled. This view records what they draw, in order, and a timer plays it back onto the
// screen view: one frame per frame time, shown at the display's refresh rate. Recording keeps
// the rules plain synchronous code, and the event loop stays free while the frames play, so
// the window keeps repainting and closes at once. Every frame is played, none skipped: each
// frame's black outline is what wipes the trail of the one before.
//
// While frames are still playing the game underneath is already settled, so commands from
// the player wait in order and run once the playback has finished.
#pragma once

#include "boarddrawing.h"
#include "screenview.h"

#include "rules/boardview.h"
#include "rules/gamestate.h"

#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <variant>

namespace quarnix {

class pacedview final : public boardview {
  public:
    using clock = std::chrono::steady_clock;
    // How long one animation frame stays on the surface before the next.
    static constexpr std::chrono::microseconds defaultframetime{1000};

    // `live` is the game the rules change; each redraw takes a copy of its board and
    // selection, so the screen shows them as they were when the redraw was asked for.
    // `present` shows what has been drawn on the target so far.
    pacedview(const gamestate& live, screenview& target, std::function<void()> present);

    // Zero plays everything at once, as the rules draw it.
    void setframetime(std::chrono::microseconds frametime) { frametime_ = frametime; }
    void setpresentinterval(std::chrono::milliseconds interval);

    void drawboard() override;
    void markcell(int x, int y, int colour) override;
    void drawtileat(int x, int y, int kind) override;
    void showscore(const std::string& text) override;
    void warn(const std::string& prompt, const std::string& title) override;
    void endframe() override;

    // Whether recorded drawing is still waiting to be shown.
    bool playing() const { return !queue_.empty(); }
    // Runs a player's command now, or after the playback and any commands before it.
    void whenidle(std::function<void()> command);
    // Forgets the commands still waiting: the window they came from has gone out of sight.
    void dropwaiting() { waiting_.clear(); }
    // Redraws the board from the live game; during a playback, once it has finished.
    void redraw();

  private:
    struct boardcall {
        boardsnapshot shown;
    };
    struct markcall {
        int x, y, colour;
    };
    struct tilecall {
        int x, y, kind;
    };
    struct scorecall {
        std::string text;
    };
    struct warncall {
        std::string prompt, title;
    };
    struct framecall {};
    using viewcall = std::variant<boardcall, markcall, tilecall, scorecall, warncall, framecall>;

    void record(viewcall call);
    void execute(const viewcall& call);
    void play();
    void runwaitingcommands();

    const gamestate& live_;
    screenview& target_;
    std::function<void()> present_;
    std::chrono::microseconds frametime_ = defaultframetime;
    QTimer timer_;
    std::deque<viewcall> queue_;
    std::deque<std::function<void()>> waiting_;
    clock::time_point nextframe_;
    bool framedrawn_ = false;
    bool inplay_ = false;
    bool incommand_ = false;
    bool redrawpending_ = false;
};

} // namespace quarnix
