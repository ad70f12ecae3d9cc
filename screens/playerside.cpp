#include "playerside.h"

#include "boardwords.h"

#include "rules/clearselection.h"
#include "rules/dragtarget.h"
#include "rules/newgame.h"
#include "texts/playertexts.h"
#include "windowkit/accessibility.h"

#include <QLabel>
#include <algorithm>
#include <utility>

namespace quarnix {

namespace {

cell cellofpoint(const point& p) {
    return cell{cellof(p.y), cellof(p.x)};
}

} // namespace

playerside::playerside(game& g, commandqueue& queue, pacedview& paced, const screenview& screen,
                       QLabel& scorelabel)
    : game_(g), queue_(queue), screen_(screen), scorelabel_(scorelabel) {
    connect(&paced, &pacedview::cued, this, &playerside::heard);
    connect(&paced, &pacedview::warningshown, this, &playerside::warned);
}

void playerside::mousepress(float x, float y) {
    queue_.run([this, x, y] {
        hidecursor();
        dragfrom_.reset();
        play(
            [&] {
                const pressoutcome outcome = clickat(game_, x, y);
                if (outcome.what == pressoutcome::kind::selected) {
                    dragfrom_ = cellofpoint(game_.state.selection.first);
                }
                return outcome;
            },
            cellat(x, y), speech::newscore);
    });
}

// A plain click's release hurries nothing: only a release beyond the selected cell, which
// presses the neighbour the drag went towards, takes its turn as a press does. Behind commands
// still waiting, the press it would be is known only in its turn.
void playerside::mouserelease(float x, float y) {
    const auto target = [this, x, y]() -> std::optional<cell> {
        const std::optional<cell> from = std::exchange(dragfrom_, std::nullopt);
        if (!from || selected() != from) {
            return std::nullopt;
        }
        return dragtarget(*from, x, y);
    };
    const auto pressover = [this](cell over) {
        play([&] { return presscell(game_, over); }, over, speech::newscore);
    };
    if (queue_.commandswaiting()) {
        queue_.run([target, pressover] {
            if (const std::optional<cell> over = target()) {
                pressover(*over);
            }
        });
    } else if (const std::optional<cell> over = target()) {
        queue_.run([pressover, over] { pressover(*over); });
    }
}

// A key of the board's acts in its turn. Most take the hint away first; an arrow keeps it while
// a hinted cell is selected, on the way to its partner; a press of the cursor's cell leaves it
// to what the press does.
void playerside::boardkey(std::function<void()> action, hintkept keeps) {
    queue_.run([this, action = std::move(action), keeps] {
        if (keeps == hintkept::no || (keeps == hintkept::whileinuse && !hinted(selected()))) {
            clearhint();
        }
        action();
    });
}

bool playerside::keypress(int key) {
    const auto arrow = [this](int drow, int dcolumn) {
        boardkey([this, drow, dcolumn] { movecursor(drow, dcolumn); }, hintkept::whileinuse);
    };
    switch (key) {
    case Qt::Key_Up:
        arrow(-1, 0);
        return true;
    case Qt::Key_Down:
        arrow(1, 0);
        return true;
    case Qt::Key_Left:
        arrow(0, -1);
        return true;
    case Qt::Key_Right:
        arrow(0, 1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        boardkey([this] { presscursor(); }, hintkept::bypress);
        return true;
    case Qt::Key_Escape:
        boardkey([this] { letgo(); });
        return true;
    case Qt::Key_H:
        boardkey([this] { showhint(); });
        return true;
    default:
        return false;
    }
}

void playerside::deal() {
    clearhint();
    play(
        [this] {
            quarnix::deal(game_);
            return pressoutcome{};
        },
        std::nullopt, speech::board);
}

void playerside::boardshown() {
    tellboard(description());
}

// Runs a rule that may make a move or deal a board. Once what it drew has played, the player
// hears what they asked for: the board after a deal; what a move cleared and scored, or that
// it was swapped back; the cursor's cell again after a key press that did neither.
void playerside::play(const std::function<pressoutcome()>& rule, std::optional<cell> pressed,
                      speech after) {
    const int before = game_.state.score;
    const point first = game_.state.selection.first;
    const pressoutcome outcome = rule();
    keephintif(outcome, pressed);
    pressreport report{
        outcome.what,     {}, outcome.tiles, outcome.rounds, game_.state.score - before,
        game_.state.score};
    if (outcome.what != pressoutcome::kind::ignored && pressed) {
        if (first.isset() && outcome.what != pressoutcome::kind::selected) {
            report.cells.push_back(cellofpoint(first));
        }
        report.cells.push_back(*pressed);
    }
    queue_.afterplay([this, report = std::move(report), after] { settled(report, after); });
}

void playerside::settled(const pressreport& report, speech after) {
    using kind = pressoutcome::kind;
    emit selectionchanged(selected());
    if (after != speech::board) {
        emit pressed(report);
    }
    const bool moved =
        after == speech::board || report.what == kind::cleared || report.what == kind::swappedback;
    if (moved) {
        const bool nowstuck = legalmoves(game_.state.board).empty();
        if (nowstuck != stuck_) {
            stuck_ = nowstuck;
            emit stuckchanged(stuck_);
        }
    }
    QString news;
    if (report.what == kind::cleared && report.rounds > 0) {
        news = texts::clearedspeech(report.tiles, report.rounds, report.points, report.score);
    } else if (report.what == kind::swappedback) {
        news = texts::swappedbackspeech();
    } else if (after == speech::board) {
        news = description();
    }
    if (moved && stuck_) {
        news =
            news.isEmpty() ? texts::nomovesleft() : news + QLatin1Char(' ') + texts::nomovesleft();
    }
    if (!news.isEmpty()) {
        tellboard(news);
    } else if (after == speech::cursorcell) {
        emit told(QString());
    }
}

// The rules' cues, as the frames they stand among are shown.
void playerside::heard(const boardcue& happened) {
    const auto pair = [&] { return cellswap{happened.cells.at(0), happened.cells.at(1)}; };
    switch (happened.what) {
    case boardcue::kind::swapstarting:
        emit swapstarted(pair());
        break;
    case boardcue::kind::roundcleared:
        emit roundcleared(happened.round, happened.cells);
        break;
    case boardcue::kind::tileslanded:
        emit tileslanded();
        break;
    case boardcue::kind::swappingback:
        emit swappedback(pair());
        break;
    case boardcue::kind::dealt:
        emit dealt();
        break;
    }
}

// The first arrow only shows the cursor: on the selected cell if there is one, else on the
// top left cell. Later ones move it, and it stops at the board's edges.
void playerside::movecursor(int drow, int dcolumn) {
    if (cursor_) {
        const cell from = *cursor_;
        showcursor({from.row + drow, from.column + dcolumn});
        if (cursor_ == from && (drow != 0 || dcolumn != 0)) {
            emit bumped(from);
        }
    } else {
        showcursor(selected().value_or(cell{1, 1}));
    }
    emit told(QString());
}

// Space or Enter presses the cursor's cell; with no cursor yet, it shows it.
void playerside::presscursor() {
    if (!cursor_) {
        movecursor(0, 0);
        return;
    }
    const cell at = *cursor_;
    play([&] { return presscell(game_, at); }, at, speech::cursorcell);
}

// Escape lets go of the selection, as a rejected pair is let go, and says so: the missing
// "selected" alone would be easy to miss by ear.
void playerside::letgo() {
    if (!game_.state.selection.first.isset()) {
        return;
    }
    clearselection(game_);
    emit selectionchanged(std::nullopt);
    emit told(texts::letgospeech());
}

// The first legal move the move finder sees: both its cells marked, the cursor on the first.
void playerside::showhint() {
    // Before the first deal every cell is empty, and the move finder takes a line of empty
    // cells for a run (as the rules do: two of them swapped still score). A hint there helps
    // nobody.
    if (!screen_.shownscore()) {
        setundealtasked(true);
        tellboard(texts::nogamedealt());
        return;
    }
    hint_ = findmove(game_.state.board);
    if (!hint_) {
        tellboard(texts::nomovesleft());
        return;
    }
    cursor_ = hint_->from;
    emit cursorchanged(cursor_);
    emit hintchanged(hint_);
    tellboard(
        texts::hintspeech(hint_->from.row, hint_->from.column, hint_->to.row, hint_->to.column));
}

void playerside::clearhint() {
    if (hint_) {
        hint_.reset();
        emit hintchanged(hint_);
    }
    setundealtasked(false);
}

// A press that selects either hinted cell keeps the hint, so its partner stays marked; any
// other press (the move itself, a letting go, another cell) takes it away.
void playerside::keephintif(const pressoutcome& outcome, std::optional<cell> pressed) {
    if (!(hinted(pressed) && outcome.what == pressoutcome::kind::selected)) {
        clearhint();
    }
}

bool playerside::hinted(std::optional<cell> at) const {
    return hint_ && at && (*at == hint_->from || *at == hint_->to);
}

void playerside::setundealtasked(bool asked) {
    if (asked != undealtasked_) {
        undealtasked_ = asked;
        emit undealtaskchanged(asked);
    }
}

void playerside::showcursor(cell at) {
    at.row = std::clamp(at.row, 1, boardcells);
    at.column = std::clamp(at.column, 1, boardcells);
    if (cursor_ == at) {
        return;
    }
    cursor_ = at;
    emit cursorchanged(cursor_);
}

void playerside::hidecursor() {
    if (cursor_) {
        cursor_.reset();
        emit cursorchanged(cursor_);
    }
}

QString playerside::description() const {
    return boarddescription(screen_.shownscore());
}

std::optional<cell> playerside::selected() const {
    const point& first = game_.state.selection.first;
    return first.isset() ? std::optional<cell>(cellofpoint(first)) : std::nullopt;
}

// The label changed once a cell while the move played; screen readers hear of it once, now,
// and then the news with the cell under the cursor, or with the board.
void playerside::tellboard(const QString& news) {
    const std::optional<scoreshown> shown = screen_.shownscore();
    telltextchange(scorelabel_, scorelabeltext(toldscore_), scorelabeltext(shown));
    toldscore_ = shown;
    emit told(news);
}

} // namespace quarnix
