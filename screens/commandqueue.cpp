#include "commandqueue.h"

#include <QWidget>

namespace quarnix {

commandqueue::commandqueue(pacedview& paced, const QWidget& window)
    : paced_(paced), window_(window) {
    connect(&paced_, &pacedview::playedout, this, [this] {
        if (!running_) {
            runwaiting();
        }
    });
}

void commandqueue::run(std::function<void()> command) {
    waiting_.push_back({std::move(command), true});
    ++commandswaiting_;
    if (running_ || paced_.drawingnow()) {
        return; // its turn comes when what is under way ends
    }
    if (paced_.playing()) {
        running_ = true; // a warning the hurry shows lets further commands wait meanwhile
        paced_.hurry();
        running_ = false;
    }
    runwaiting();
}

void commandqueue::afterplay(std::function<void()> followup) {
    waiting_.push_back({std::move(followup), false});
    if (!running_ && !paced_.playing()) {
        runwaiting();
    }
}

// Each command's drawing is played once the command returns: what a later drawing of the
// whole board covers in it is never drawn. A command whose drawing moves waits for it.
void commandqueue::runwaiting() {
    running_ = true;
    while (!waiting_.empty() && !paced_.playing()) {
        const turn next = std::move(waiting_.front());
        waiting_.pop_front();
        if (next.command) {
            --commandswaiting_;
            if (!window_.isVisible()) {
                continue; // another window has taken this one's place
            }
        }
        next.run();
        paced_.play();
    }
    running_ = false;
}

} // namespace quarnix
