#include "pacedview.h"

#include <algorithm>

namespace quarnix {

namespace {

// The calls' handlers side by side, for std::visit: one left out does not compile.
template <typename... Handlers> struct overloaded : Handlers... { using Handlers::operator()...; };
template <typename... Handlers> overloaded(Handlers...) -> overloaded<Handlers...>;

} // namespace

pacedview::pacedview(const gamestate& live, screenview& target, presenter& screen,
                     std::function<clock::time_point()> now)
    : live_(live), target_(target), screen_(screen), now_(std::move(now)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(std::chrono::milliseconds(16));
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void pacedview::setpresentinterval(std::chrono::milliseconds interval) {
    timer_.setInterval(std::max(interval, std::chrono::milliseconds(1)));
}

void pacedview::followframes(std::function<void()> requestframe) {
    requestframe_ = std::move(requestframe);
}

void pacedview::nextframe() {
    if (requestframe_) {
        requestframe_();
    } else if (!timer_.isActive()) {
        timer_.start();
    }
}

void pacedview::stopframes() {
    timer_.stop();
}

void pacedview::drawboard() {
    record(boardcall{boardsnapshot::of(live_)});
}
void pacedview::markcell(int x, int y, int colour) {
    record(markcall{x, y, colour});
}
void pacedview::drawtileat(int x, int y, int kind) {
    record(tilecall{x, y, kind});
}
void pacedview::showscore(scoreshown score) {
    record(scorecall{score});
}
void pacedview::warn(warning which) {
    record(warncall{which});
}
void pacedview::endframe() {
    record(framecall{});
}

void pacedview::record(viewcall call) {
    if (std::holds_alternative<framecall>(call)) {
        if (!tilesinframe_) {
            return; // a frame that drew nothing costs no time
        }
        tilesinframe_ = false;
    } else if (std::holds_alternative<tilecall>(call)) {
        tilesinframe_ = true;
    }
    const bool animates =
        std::holds_alternative<tilecall>(call) || std::holds_alternative<framecall>(call);
    // Anything that does not animate is drawn at once while nothing waits before it; a
    // command's drawing once the command is done, so that what it draws over is not drawn.
    if (frametime_.count() == 0 || (queue_.empty() && !animates && !incommand_)) {
        execute(call);
        return;
    }
    if (queue_.empty()) {
        stage_ = stage::recorded;
        nextframe();
        // The first frame shows as soon as the command that drew it has returned.
        QMetaObject::invokeMethod(
            &timer_, [this] { tick(); }, Qt::QueuedConnection);
    }
    framesqueued_ += std::holds_alternative<framecall>(call) ? 1 : 0;
    queue_.push_back(std::move(call));
}

void pacedview::execute(const viewcall& call) {
    std::visit(overloaded{
                   [&](const boardcall& b) { target_.drawboard(b.shown); },
                   [&](const liveboardcall&) { target_.drawboard(boardsnapshot::of(live_)); },
                   [&](const markcall& m) { target_.markcell(m.x, m.y, m.colour); },
                   [&](const tilecall& t) { target_.drawtileat(t.x, t.y, t.kind); },
                   [&](const scorecall& s) { target_.showscore(s.score); },
                   [&](const warncall& w) {
                       screen_.present();
                       const clock::time_point shown = now_();
                       target_.warn(w.which);
                       start_ += now_() - shown; // the time the message was up is not made up for
                   },
                   [](const framecall&) {},
               },
               call);
}

pacedview::clock::duration pacedview::playbacklength(long frames, clock::duration base) {
    const clock::duration atbase = base * frames;
    if (atbase <= briskplayback) {
        return atbase;
    }
    return std::min<clock::duration>(briskplayback + (atbase - briskplayback) / 2, longestplayback);
}

// The whole playback is recorded before its first tick, so its length is known here.
void pacedview::beginplayback(clock::time_point now) {
    stage_ = stage::playing;
    start_ = now;
    framesshown_ = 0;
    playbackframetime_ = framesqueued_ == 0
                             ? clock::duration(frametime_)
                             : playbacklength(framesqueued_, frametime_) / framesqueued_;
}

// Plays one frame: its tiles, up to and including its end.
void pacedview::playframe() {
    while (!queue_.empty()) {
        const bool frameend = std::holds_alternative<framecall>(queue_.front());
        playnext();
        if (frameend) {
            ++framesshown_;
            --framesqueued_;
            return;
        }
    }
}

// Calls are played where they stand in the queue: a message shown by one may let a redraw be
// queued behind it meanwhile, which leaves the calls before it in place.
void pacedview::playnext() {
    execute(queue_.front());
    queue_.pop_front();
}

void pacedview::tick() {
    if (stage_ == stage::drawing || queue_.empty()) {
        return; // an earlier tick holds a message up, or nothing is left to play
    }
    const clock::time_point now = now_();
    if (stage_ == stage::recorded) {
        beginplayback(now);
    }
    stage_ = stage::drawing;
    // Frame n (from 0) is due playbackframetime * n after the start.
    const long due = static_cast<long>((now - start_) / playbackframetime_) + 1;
    while (!queue_.empty()) {
        if (std::holds_alternative<tilecall>(queue_.front())) {
            if (framesshown_ >= due) {
                break; // the next frame's time has not come
            }
            playframe();
        } else {
            playnext();
        }
    }
    stage_ = queue_.empty() ? stage::idle : stage::playing;
    screen_.present();
    if (!queue_.empty() && requestframe_) {
        requestframe_();
    }
    if (queue_.empty()) {
        stopframes();
        runwaitingcommands();
    }
}

void pacedview::whenidle(std::function<void()> command) {
    waiting_.push_back(std::move(command));
    if (playing() && stage_ != stage::drawing && !incommand_) {
        hurry();
    }
    if (!playing() && !incommand_) {
        runwaitingcommands();
    }
}

void pacedview::afterplay(std::function<void()> followup) {
    waiting_.push_back(std::move(followup));
    if (!playing() && !incommand_) {
        runwaitingcommands();
    }
}

// Every frame still to come, at once and in order, then shown in one present. Frames that a
// later drawing of the whole board covers are passed over undrawn: none of them would ever be
// seen, and a storm of presses, each hurrying the one before, costs one board drawing a press
// and not every frame of every move. A message is a bound: what it shows over is drawn in full.
void pacedview::hurry() {
    if (stage_ == stage::recorded) {
        framesshown_ = 0; // a playback of its own, though never paced
    }
    stage_ = stage::drawing; // a message among the frames holds further ticks off
    while (!queue_.empty()) {
        for (std::size_t covered = drawnover(); covered > 0; --covered) {
            passover();
        }
        // Up to and including the next message, or to the end.
        bool message = false;
        while (!queue_.empty() && !message) {
            message = std::holds_alternative<warncall>(queue_.front());
            const bool frameend = std::holds_alternative<framecall>(queue_.front());
            playnext();
            if (frameend) {
                ++framesshown_;
                --framesqueued_;
            }
        }
    }
    stage_ = stage::idle;
    stopframes();
    screen_.present();
}

bool pacedview::animating() const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [](const viewcall& call) { return std::holds_alternative<tilecall>(call); });
}

// How many calls at the front of the queue draw only what a later drawing of the whole board,
// before the next message, draws over.
std::size_t pacedview::drawnover() const {
    std::size_t covered = 0;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const viewcall& call = queue_[i];
        if (std::holds_alternative<warncall>(call)) {
            break;
        }
        if (std::holds_alternative<boardcall>(call) ||
            std::holds_alternative<liveboardcall>(call)) {
            covered = i;
        }
    }
    return covered;
}

// Takes the call at the front without drawing it; what it says that is not drawing (the
// score) still counts.
void pacedview::passover() {
    const viewcall& call = queue_.front();
    if (std::holds_alternative<scorecall>(call)) {
        execute(call);
    } else if (std::holds_alternative<framecall>(call)) {
        ++framesshown_;
        --framesqueued_;
    }
    queue_.pop_front();
}

void pacedview::runwaitingcommands() {
    incommand_ = true;
    while (!waiting_.empty() && !playing()) {
        const std::function<void()> command = std::move(waiting_.front());
        waiting_.pop_front();
        command();
        if (playing() && stage_ == stage::recorded && framesqueued_ == 0 && !animating()) {
            hurry(); // nothing to pace: a deal, a selection, a redraw
        } else {
            screen_.present();
        }
    }
    incommand_ = false;
}

void pacedview::redraw() {
    if (playing()) {
        if (!std::holds_alternative<liveboardcall>(queue_.back())) {
            queue_.emplace_back(std::in_place_type<liveboardcall>);
        }
        return;
    }
    target_.drawboard(boardsnapshot::of(live_));
    screen_.present();
}

} // namespace quarnix
