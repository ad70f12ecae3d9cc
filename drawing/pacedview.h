// Paces the rules' animation on the screen.
//
// The rules draw every animation frame back to back and return only once the board is
// settled. This view records what they draw, in order, and once asked to play it, a timer
// plays it back onto the screen view, presenting at the display's refresh what was drawn
// since the last present. Recording keeps the rules plain synchronous code, and the event loop
// stays free while the frames play, so the window keeps repainting and closes at once. At its
// own pace every frame is drawn: each frame's black outline is what wipes the trail of the one
// before.
//
// The pace: a frame every baseframetime, so that a tile dropping one row is seen moving over
// several presents. A playback longer than briskplayback at that pace plays all its frames
// evenly faster: beyond that length it grows half as fast as its frames, and it never takes
// longer than longestplayback, however long a cascade or the refill of a whole empty board.
//
// While frames are still playing the game underneath is already settled. Asked to hurry, the
// view draws the frames still to come at once, in order, and presents them together, so a
// player who knows their next move never waits for an animation. Frames that a later drawing
// of the whole board covers are passed over undrawn, so presses that come faster than moves
// play (a held key, a storm of clicks) cost a board drawing each, not every frame of every move.
//
// What the rules tell of the board (their cues) and the warnings reach listeners as signals
// the moment the frames they stand among are shown; a hurry tells one of each kind for all it
// drew at once.
#pragma once

#include "boarddrawing.h"
#include "presenter.h"
#include "screenview.h"

#include "rules/boardview.h"
#include "rules/gamestate.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <variant>
#include <vector>

namespace quarnix {

// The calls the paced view records, one kind for each of the board view's verbs.
namespace playback {

// What each recorded call is to the playback. Every call says it, so a call added without
// saying it does not compile.
struct calltraits {
    bool animates = false;   // part of a frame: paced
    bool endsframe = false;  // a frame's end
    bool wholeboard = false; // draws the whole board, covering what was drawn before it
    bool covered = false;    // drawn only on the board, so a later whole board covers it
    bool bound = false;      // a message: what it shows over is drawn in full first
    bool tells = false;      // tells listeners; a hurry sums these up, one of each kind
};
struct boardcall {
    static constexpr calltraits traits{.wholeboard = true, .covered = true};
    boardsnapshot shown;
};
struct liveboardcall { // the board as the live game holds it when this is played
    static constexpr calltraits traits{.wholeboard = true, .covered = true};
};
struct markcall {
    static constexpr calltraits traits{.covered = true};
    int x, y, colour;
};
struct tilecall {
    static constexpr calltraits traits{.animates = true, .covered = true};
    int x, y, kind;
};
struct framecall {
    static constexpr calltraits traits{.animates = true, .endsframe = true, .covered = true};
};
struct scorecall {
    static constexpr calltraits traits{};
    scoreshown score;
};
struct warncall {
    static constexpr calltraits traits{.bound = true};
    warning which;
};
struct cuecall {
    static constexpr calltraits traits{.tells = true};
    boardcue happened;
};
using viewcall = std::variant<boardcall, liveboardcall, markcall, tilecall, framecall, scorecall,
                              warncall, cuecall>;

} // namespace playback

class pacedview final : public QObject, public boardview {
    Q_OBJECT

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

    // The base frame time; zero draws everything at once, as the rules draw it.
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
    void cue(const boardcue& happened) override;

    // Plays what was recorded since the last playback: drawn at once when nothing in it moves
    // (a deal, a selection, a warning), else paced from the next tick.
    void play();
    // Whether recorded drawing is still waiting to be shown.
    bool playing() const { return !queue_.empty(); }
    // Whether frames are being drawn this moment (a warning among them may be up): a playback
    // cannot be hurried from inside its own drawing.
    bool drawingnow() const { return stage_ == stage::drawing; }
    // Draws every frame still to come at once, in order, and presents them together.
    void hurry();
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

  signals:
    // A cue of the rules, as the frame it stands among is shown.
    void cued(const quarnix::boardcue& happened);
    // A warning, just before its message shows.
    void warningshown(quarnix::warning which);
    // A playback played to its end at its own pace (a hurried one ends where it is asked to).
    void playedout();

  private:
    using calltraits = playback::calltraits;
    using viewcall = playback::viewcall;
    static calltraits traitsof(const viewcall& call);

    // Where the playback stands: nothing to play; recorded and not yet asked to play; asked,
    // and waiting for its first tick, which sets its start and pace; playing between ticks; or
    // drawing frames now, in a tick or hurried, which may be holding a message up (ticks
    // meanwhile wait for it).
    enum class stage { idle, recorded, due, playing, drawing };

    void record(viewcall call);
    void execute(const viewcall& call);
    void beginplayback(clock::time_point now);
    void playnext();
    void passover();
    void summarise(const boardcue& happened);
    void tellsummary();
    bool animating() const;
    std::size_t drawnover() const;
    void nextframe();
    void stopframes();

    const gamestate& live_;
    screenview& target_;
    presenter& screen_;
    std::function<clock::time_point()> now_;
    std::chrono::microseconds frametime_ = baseframetime;
    QTimer timer_;
    std::function<void()> requestframe_; // set when the display paces the frames

    // Recording.
    std::deque<viewcall> queue_;
    long framesqueued_ = 0;     // frames recorded and not yet shown
    bool tilesinframe_ = false; // a tile was recorded since the last frame's end

    // Playing.
    stage stage_ = stage::idle;
    clock::time_point start_; // when the playback's first frame was due
    clock::duration playbackframetime_{};
    long framesshown_ = 0;
    bool hurrying_ = false;
    std::vector<boardcue> summary_; // what a hurry has told so far, one of each kind
};

} // namespace quarnix
