#include "pacedview.h"

#include <algorithm>

namespace quarnix {

namespace {

// The calls' handlers side by side, for std::visit: one left out does not compile.
template <typename... Handlers> struct overloaded : Handlers... { using Handlers::operator()...; };
template <typename... Handlers> overloaded(Handlers...) -> overloaded<Handlers...>;

} // namespace

using namespace playback;

pacedview::pacedview(const gamestate& live, screenview& target, presenter& screen,
                     std::function<clock::time_point()> now)
    : live_(live), target_(target), screen_(screen), now_(std::move(now)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(std::chrono::milliseconds(16));
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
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
void pacedview::cue(const boardcue& happened) {
    record(cuecall{happened});
}

pacedview::calltraits pacedview::traitsof(const viewcall& call) {
    return std::visit([](const auto& c) { return std::decay_t<decltype(c)>::traits; }, call);
}

void pacedview::record(viewcall call) {
    const calltraits traits = traitsof(call);
    if (traits.endsframe) {
        if (!tilesinframe_) {
            return; // a frame that drew nothing costs no time
        }
        tilesinframe_ = false;
    } else if (traits.animates) {
        tilesinframe_ = true;
    }
    if (frametime_.count() == 0) {
        execute(call);
        return;
    }
    if (stage_ == stage::idle) {
        stage_ = stage::recorded;
    }
    framesqueued_ += traits.endsframe ? 1 : 0;
    queue_.push_back(std::move(call));
}

void pacedview::execute(const viewcall& call) {
    std::visit(overloaded{
                   [&](const boardcall& b) { target_.drawboard(b.shown); },
                   [&](const liveboardcall&) { target_.drawboard(boardsnapshot::of(live_)); },
                   [&](const markcall& m) { target_.markcell(m.x, m.y, m.colour); },
                   [&](const tilecall& t) { target_.drawtileat(t.x, t.y, t.kind); },
                   [](const framecall&) {},
                   [&](const scorecall& s) { target_.showscore(s.score); },
                   [&](const warncall& w) {
                       tellsummary(); // what came before the message is heard before it
                       screen_.present();
                       emit warningshown(w.which);
                       const clock::time_point shown = now_();
                       target_.warn(w.which);
                       start_ += now_() - shown; // the time the message was up is not made up for
                   },
                   [&](const cuecall& c) {
                       if (hurrying_) {
                           summarise(c.happened);
                       } else {
                           emit cued(c.happened);
                       }
                   },
               },
               call);
}

void pacedview::play() {
    if (stage_ == stage::recorded) {
        if (framesqueued_ == 0 && !animating()) {
            hurry(); // nothing to pace: a deal, a selection, a warning
            return;
        }
        stage_ = stage::due;
        nextframe();
        // The first frame shows as soon as the event loop is free again.
        QMetaObject::invokeMethod(this, &pacedview::tick, Qt::QueuedConnection);
    } else if (frametime_.count() == 0) {
        screen_.present(); // what was drawn as it came, at no pace
    }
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

// Calls are played where they stand in the queue: a message shown by one may let a redraw be
// queued behind it meanwhile, which leaves the calls before it in place.
void pacedview::playnext() {
    const viewcall call = std::move(queue_.front());
    queue_.pop_front();
    if (traitsof(call).endsframe) {
        ++framesshown_;
        --framesqueued_;
    }
    execute(call);
}

void pacedview::tick() {
    if (stage_ != stage::due && stage_ != stage::playing) {
        return; // an earlier tick holds a message up, or nothing has been asked to play
    }
    const clock::time_point now = now_();
    if (stage_ == stage::due) {
        beginplayback(now);
    }
    stage_ = stage::drawing;
    // Frame n (from 0) is due playbackframetime * n after the start.
    const long due = static_cast<long>((now - start_) / playbackframetime_) + 1;
    while (!queue_.empty()) {
        if (traitsof(queue_.front()).animates && framesshown_ >= due) {
            break; // the next frame's time has not come
        }
        playnext();
    }
    stage_ = queue_.empty() ? stage::idle : stage::playing;
    screen_.present();
    if (!queue_.empty()) {
        if (requestframe_) {
            requestframe_();
        }
        return;
    }
    stopframes();
    emit playedout();
}

// Every frame still to come, at once and in order, then shown in one present. Frames that a
// later drawing of the whole board covers are passed over undrawn: none of them would ever be
// seen, and a storm of presses, each hurrying the one before, costs one board drawing a press
// and not every frame of every move. A message is a bound: what it shows over is drawn in full.
void pacedview::hurry() {
    if (stage_ == stage::recorded || stage_ == stage::due) {
        framesshown_ = 0; // a playback of its own, though never paced
    }
    stage_ = stage::drawing; // a message among the frames holds further ticks off
    hurrying_ = true;
    while (!queue_.empty()) {
        for (std::size_t covered = drawnover(); covered > 0; --covered) {
            passover();
        }
        // Up to and including the next message, or to the end.
        bool message = false;
        while (!queue_.empty() && !message) {
            message = traitsof(queue_.front()).bound;
            playnext();
        }
    }
    hurrying_ = false;
    tellsummary();
    stage_ = stage::idle;
    stopframes();
    screen_.present();
}

bool pacedview::animating() const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [](const viewcall& call) { return traitsof(call).animates; });
}

// How many calls at the front of the queue draw only what a later drawing of the whole board,
// before the next message, draws over.
std::size_t pacedview::drawnover() const {
    std::size_t covered = 0;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const calltraits traits = traitsof(queue_[i]);
        if (traits.bound) {
            break;
        }
        if (traits.wholeboard) {
            covered = i;
        }
    }
    return covered;
}

// Takes the call at the front without drawing it: what it draws is covered; what it says
// that is not drawing (the score) still counts, and what it tells is summed up.
void pacedview::passover() {
    const viewcall call = std::move(queue_.front());
    queue_.pop_front();
    const calltraits traits = traitsof(call);
    if (traits.endsframe) {
        ++framesshown_;
        --framesqueued_;
    }
    if (traits.tells) {
        summarise(std::get<cuecall>(call).happened);
    } else if (!traits.covered && !traits.bound) {
        execute(call);
    }
}

// A hurry tells one cue of each kind for all it drew at once, in the order they first came.
void pacedview::summarise(const boardcue& happened) {
    const auto same = std::find_if(summary_.begin(), summary_.end(),
                                   [&](const boardcue& c) { return c.what == happened.what; });
    if (same == summary_.end()) {
        summary_.push_back(happened);
    } else if (happened.what == boardcue::kind::roundcleared) {
        // Every cell any round emptied, at the pitch of the last round.
        for (const cell at : happened.cells) {
            if (std::find(same->cells.begin(), same->cells.end(), at) == same->cells.end()) {
                same->cells.push_back(at);
            }
        }
        same->round = happened.round;
    } else {
        *same = happened;
    }
}

void pacedview::tellsummary() {
    const std::vector<boardcue> told = std::exchange(summary_, {});
    for (const boardcue& happened : told) {
        emit cued(happened);
    }
}

void pacedview::redraw() {
    if (playing()) {
        if (std::get_if<liveboardcall>(&queue_.back()) == nullptr) {
            queue_.emplace_back(std::in_place_type<liveboardcall>);
        }
        return;
    }
    target_.drawboard(boardsnapshot::of(live_));
    screen_.present();
}

} // namespace quarnix
