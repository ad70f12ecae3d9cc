#include "pacedview.h"

namespace quarnix {

pacedview::pacedview(const gamestate& live, screenview& target, std::function<void()> present)
    : live_(live), target_(target), present_(std::move(present)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(std::chrono::milliseconds(16));
    QObject::connect(&timer_, &QTimer::timeout, [this] { play(); });
}

void pacedview::setpresentinterval(std::chrono::milliseconds interval) {
    timer_.setInterval(std::max(interval, std::chrono::milliseconds(1)));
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
void pacedview::showscore(const std::string& text) {
    record(scorecall{text});
}
void pacedview::warn(const std::string& prompt, const std::string& title) {
    record(warncall{prompt, title});
}
void pacedview::endframe() {
    record(framecall{});
}

void pacedview::record(viewcall call) {
    const bool animates =
        std::holds_alternative<tilecall>(call) || std::holds_alternative<framecall>(call);
    // Anything that does not animate is drawn at once while nothing waits before it.
    if (frametime_.count() == 0 || (queue_.empty() && !animates)) {
        execute(call);
        return;
    }
    if (queue_.empty() && std::holds_alternative<framecall>(call)) {
        return; // a frame that drew nothing costs no time
    }
    if (queue_.empty()) {
        nextframe_ = clock::now();
        timer_.start();
    }
    queue_.push_back(std::move(call));
}

void pacedview::execute(const viewcall& call) {
    if (const auto* c = std::get_if<boardcall>(&call)) {
        target_.drawboard(c->shown);
    } else if (const auto* m = std::get_if<markcall>(&call)) {
        target_.markcell(m->x, m->y, m->colour);
    } else if (const auto* t = std::get_if<tilecall>(&call)) {
        target_.drawtileat(t->x, t->y, t->kind);
        framedrawn_ = true;
    } else if (const auto* s = std::get_if<scorecall>(&call)) {
        target_.showscore(s->text);
    } else if (const auto* w = std::get_if<warncall>(&call)) {
        present_();
        target_.warn(w->prompt, w->title);
        nextframe_ = clock::now(); // the time the message was up is not made up for
    } else if (std::holds_alternative<framecall>(call) && framedrawn_) {
        framedrawn_ = false;
        nextframe_ += frametime_;
    }
}

void pacedview::play() {
    if (inplay_) {
        return; // a message box is up inside an earlier tick
    }
    inplay_ = true;
    const clock::time_point now = clock::now();
    while (!queue_.empty() && nextframe_ <= now) {
        const viewcall call = std::move(queue_.front());
        queue_.pop_front();
        execute(call);
    }
    inplay_ = false;
    present_();
    if (queue_.empty()) {
        timer_.stop();
        if (redrawpending_) {
            redrawpending_ = false;
            redraw();
        }
        runwaitingcommands();
    }
}

void pacedview::whenidle(std::function<void()> command) {
    waiting_.push_back(std::move(command));
    if (!playing() && !incommand_) {
        runwaitingcommands();
    }
}

void pacedview::runwaitingcommands() {
    incommand_ = true;
    while (!waiting_.empty() && !playing()) {
        const std::function<void()> command = std::move(waiting_.front());
        waiting_.pop_front();
        command();
        present_();
    }
    incommand_ = false;
}

void pacedview::redraw() {
    if (playing()) {
        redrawpending_ = true;
        return;
    }
    target_.drawboard(boardsnapshot::of(live_));
}

} // namespace quarnix
