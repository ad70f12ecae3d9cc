// Paces the rules' animation on the screen.
//
// The rules draw every animation frame back to back and return only once the board is
// settled. This view records what they draw, in order, and a timer plays it back onto the
// screen view, presenting at the display's refresh what was drawn since the last present.
// Recording keeps the rules plain synchronous code, and the event loop stays free while the
// frames play, so the window keeps repainting and closes at once. Every frame is played, none
// skipped: each frame's black outline is what wipes the trail of the one before.
//
// The pace: a frame every baseframetime, so that a tile dropping one row is seen moving over
// several presents. A playback longer than briskplayback at that pace plays all its frames
// evenly faster: beyond that length it grows half as fast as its frames, and it never takes
// longer than longestplayback, however long a cascade or the refill of a whole empty board.
//
// While frames are still playing the game underneath is already settled. A command from the
// player (a press, a key, a menu entry) hurries the playback: the frames still to come are
// all drawn at once, in order, and presented together, and then the command runs. A player who
// knows their next move never waits for an animation. Frames that a later drawing of the whole
// board covers are not drawn at all, so presses that come faster than moves play (a held key,
// a storm of clicks) cost a board drawing each, not every frame of every move.
#pragma once

#include "boarddrawing.h"
#include "presenter.h"
#include "screenview.h"

#include "rules/boardview.h"
#include "rules/gamestate.h"

#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <variant>

namespace quarnix {

class pacedview final : public boardview {
  public:
    using clock = std::chrono::steady_clock;
    static constexpr std::chrono::microseconds baseframetime{500};
    static constexpr std::chrono::milliseconds briskplayback{250};
    static constexpr std::chrono::milliseconds longestplayback{1200};

    // `live` is the game the rules change; each redraw takes a copy of its board and
    // selection, so the screen shows them as they were when the redraw was asked for.
    // `screen` shows what has been drawn on the target since its last present. `now` is the
    // clock the pace is kept by.
    pacedview(const gamestate& live, screenview& target, presenter& screen,
              std::function<clock::time_point()> now = clock::now);

    // The base frame time; zero plays everything at once, as the rules draw it.
    void setframetime(std::chrono::microseconds frametime) { frametime_ = frametime; }
    // Ticks come from a timer at this interval, the display's refresh...
    void setpresentinterval(std::chrono::milliseconds interval);
    // ...or, where the display says when it wants the next frame (a Wayland compositor's frame
    // callbacks), from there: `requestframe` asks for the next one, and its owner calls tick()
    // when it comes.
    void followframes(std::function<void()> requestframe);

    void drawboard() override;
    void markcell(int x, int y, int colour) override;
    void drawtileat(int x, int y, int kind) override;
    void showscore(scoreshown score) override;
    void warn(warning which) override;
    void endframe() override;

    // Whether recorded drawing is still waiting to be shown.
    bool playing() const { return !queue_.empty(); }
    // Runs a player's command now, or, when a playback is under way, hurries it to its end and
    // then runs the commands waiting, this one last.
    void whenidle(std::function<void()> command);
    // Runs a follow-up of the game's own once what was drawn before it has played, in order
    // with the player's commands, without hurrying anything.
    void afterplay(std::function<void()> followup);
    // How long a playback of `frames` frames takes at the base frame time given.
    static clock::duration playbacklength(long frames, clock::duration base);
    // Redraws the board from the live game and presents what changed; during a playback,
    // once it has finished.
    void redraw();

    // Plays the frames that are due by now, then presents. The timer calls it at every
    // refresh of the display; tests call it themselves, with a clock of their own.
    void tick();
    // Frames of the current (or last) playback shown so far, and how long each one stays.
    long framesshown() const { return framesshown_; }
    clock::duration playbackframetime() const { return playbackframetime_; }

  private:
    struct boardcall {
        boardsnapshot shown;
    };
    struct liveboardcall {}; // the board as the live game holds it when this is played
    struct markcall {
        int x, y, colour;
    };
    struct tilecall {
        int x, y, kind;
    };
    struct scorecall {
        scoreshown score;
    };
    struct warncall {
        warning which;
    };
    struct framecall {};
    using viewcall =
        std::variant<boardcall, liveboardcall, markcall, tilecall, scorecall, warncall, framecall>;

    // Where the playback stands: nothing to play; recorded and waiting for its first tick,
    // which sets its start and pace; playing between ticks; or drawing frames now, in a tick or
    // hurried, which may be holding a message up (ticks meanwhile wait for it).
    enum class stage { idle, recorded, playing, drawing };

    void record(viewcall call);
    void execute(const viewcall& call);
    void beginplayback(clock::time_point now);
    void playframe();
    void playnext();
    void hurry();
    bool animating() const;
    std::size_t drawnover() const;
    void passover();
    void runwaitingcommands();

    const gamestate& live_;
    screenview& target_;
    presenter& screen_;
    std::function<clock::time_point()> now_;
    std::chrono::microseconds frametime_ = baseframetime;
    QTimer timer_;
    std::function<void()> requestframe_; // set when the display paces the frames
    void nextframe();
    void stopframes();

    // Recording.
    std::deque<viewcall> queue_;
    long framesqueued_ = 0;     // frames recorded and not yet shown
    bool tilesinframe_ = false; // a tile was recorded since the last frame's end

    // Playing.
    stage stage_ = stage::idle;
    clock::time_point start_; // when the playback's first frame was due
    clock::duration playbackframetime_{};
    long framesshown_ = 0;

    // The player's commands.
    std::deque<std::function<void()>> waiting_;
    bool incommand_ = false;
};

} // namespace quarnix
