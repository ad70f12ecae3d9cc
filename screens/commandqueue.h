// The order the player's commands run in. A press, a key or a menu entry runs at once when
// nothing is playing; during a playback it hurries it to its end and then runs, in turn after
// the commands before it. The game's own follow-ups (what screen readers hear once a move has
// been seen) wait for the playback without hurrying it. One window at a time: a command that
// waited its turn behind one that put another window in the game window's place is dropped
// when its turn comes.
#pragma once

#include "drawing/pacedview.h"

#include <QObject>
#include <deque>
#include <functional>

class QWidget;

namespace quarnix {

class commandqueue final : public QObject {
    Q_OBJECT

  public:
    // Plays what each command draws through `paced`; commands run while `window` is shown.
    commandqueue(pacedview& paced, const QWidget& window);

    // A command of the player's.
    void run(std::function<void()> command);
    // A follow-up of the game's own, once what was drawn before it has played.
    void afterplay(std::function<void()> followup);
    // Whether commands of the player's are waiting their turn.
    bool commandswaiting() const { return commandswaiting_ > 0; }

  private:
    struct turn {
        std::function<void()> run;
        bool command; // the player's, not a follow-up
    };
    void runwaiting();

    pacedview& paced_;
    const QWidget& window_;
    std::deque<turn> waiting_;
    int commandswaiting_ = 0;
    bool running_ = false; // a command, or the hurry before one, is under way
};

} // namespace quarnix
