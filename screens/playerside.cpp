#include "playerside.h"

#include "boardaccessible.h"
#include "cellgrid.h"

#include "rules/clearselection.h"
#include "rules/newgame.h"
#include "texts/playertexts.h"
#include "windowkit/accessibility.h"

#include <QLabel>
#include <algorithm>
#include <utility>

namespace quarnix {

playerside::playerside(game& g, pacedview& paced, const screenview& screen, QLabel& scorelabel,
                       QWidget* area)
    : game_(g), paced_(paced), screen_(screen), scorelabel_(scorelabel) {
    // Made once every member it asks about is: it reads the cursor and the hint as it is made.
    grid_ = new cellgrid(*this, area);
}

void playerside::whenidle(std::function<void()> command) {
    paced_.whenidle([this, command = std::move(command)] {
        if (boardshown_()) {
            command();
        }
    });
}

void playerside::mousepress(float x, float y) {
    ++pressesqueued_;
    paced_.whenidle([this, x, y] {
        --pressesqueued_;
        if (!boardshown_()) {
            dragfrom_.reset();
            return;
        }
        hidecursor();
        clearhint();
        dragfrom_.reset();
        play(
            [&] {
                const pressoutcome outcome = clickat(game_, x, y);
                if (outcome.what == pressoutcome::kind::selected) {
                    const point& first = game_.state.selection.first;
                    dragfrom_ = cell{cellof(first.y), cellof(first.x)};
                }
                return outcome;
            },
            speech::newscore);
    });
}

// A plain click's release hurries nothing: only a release over another cell of the board,
// which is a press of that cell, waits its turn as a press does.
void playerside::mouserelease(float x, float y) {
    const std::optional<cell> over = cellat(x, y);
    const auto dropped = [this, over] {
        const std::optional<cell> from = std::exchange(dragfrom_, std::nullopt);
        return from && over && *over != *from;
    };
    const auto pressover = [this, over] {
        play([&] { return presscell(game_, *over); }, speech::newscore);
    };
    if (pressesqueued_ > 0) {
        whenidle([dropped, pressover] {
            if (dropped()) {
                pressover();
            }
        });
    } else if (dropped()) {
        whenidle(pressover);
    }
}

bool playerside::keypress(int key) {
    const auto whenidle = [this](std::function<void()> command) {
        this->whenidle([this, command] {
            clearhint();
            command();
        });
    };
    const auto arrow = [&](int drow, int dcolumn) {
        whenidle([this, drow, dcolumn] { movecursor(drow, dcolumn); });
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
        whenidle([this] { presscursor(); });
        return true;
    case Qt::Key_Escape:
        whenidle([this] { letgo(); });
        return true;
    case Qt::Key_H:
        whenidle([this] { showhint(); });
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
        speech::board);
}

void playerside::boardshown() {
    tellboard(description());
}

// Runs a rule that may make a move or deal a board. Once what it drew has played, the player
// hears what they asked for: the board after a deal; what a move cleared and scored, or that
// it was swapped back; the cursor's cell again after a key press that did neither.
void playerside::play(const std::function<pressoutcome()>& rule, speech after) {
    const std::optional<scoreshown> scorebefore = screen_.shownscore();
    const int pointsbefore = game_.state.score;
    const pressoutcome outcome = rule();
    paced_.afterplay([this, outcome, after, scorebefore, pointsbefore] {
        settled(outcome, after, scorebefore, pointsbefore);
    });
}

void playerside::settled(const pressoutcome& outcome, speech after,
                         const std::optional<scoreshown>& scorebefore, int pointsbefore) {
    using kind = pressoutcome::kind;
    grid_->cursormoved(); // the selection under the cursor may have changed
    const bool moved = after == speech::board || outcome.what == kind::cleared ||
                       outcome.what == kind::swappedback;
    if (moved) {
        const bool nowstuck = legalmoves(game_.state.board).empty();
        if (nowstuck != stuck_) {
            stuck_ = nowstuck;
            if (stuckchanged_) {
                stuckchanged_(stuck_);
            }
        }
    }
    QString news;
    if (outcome.what == kind::cleared && outcome.rounds > 0) {
        news = texts::clearedspeech(outcome.tiles, outcome.rounds, game_.state.score - pointsbefore,
                                    game_.state.score);
    } else if (outcome.what == kind::swappedback) {
        news = texts::swappedbackspeech();
    } else if (after == speech::board || screen_.shownscore() != scorebefore) {
        news = description();
    }
    if (moved && stuck_) {
        news =
            news.isEmpty() ? texts::nomovesleft() : news + QLatin1Char(' ') + texts::nomovesleft();
    }
    if (!news.isEmpty()) {
        tellboard(news);
    } else if (after == speech::cursorcell) {
        tellcursor();
    }
}

// The first arrow only shows the cursor: on the selected cell if there is one, else on the
// top left cell. Later ones move it, and it stops at the board's edges.
void playerside::movecursor(int drow, int dcolumn) {
    if (cursor_) {
        showcursor({cursor_->row + drow, cursor_->column + dcolumn});
    } else {
        const point& first = game_.state.selection.first;
        showcursor(first.isset() ? cell{cellof(first.y), cellof(first.x)} : cell{1, 1});
    }
    tellcursor();
}

// Space or Enter presses the cursor's cell; with no cursor yet, it shows it.
void playerside::presscursor() {
    if (!cursor_) {
        movecursor(0, 0);
        return;
    }
    const cell at = *cursor_;
    play([&] { return presscell(game_, at); }, speech::cursorcell);
}

// Escape lets go of the selection, as a rejected pair is let go.
void playerside::letgo() {
    if (!game_.state.selection.first.isset()) {
        return;
    }
    clearselection(game_);
    grid_->cursormoved();
    tellcursor();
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
    grid_->cursormoved();
    tellboard(
        texts::hintspeech(hint_->from.row, hint_->from.column, hint_->to.row, hint_->to.column));
}

void playerside::clearhint() {
    if (hint_) {
        hint_.reset();
        grid_->cursormoved();
    }
    setundealtasked(false);
}

void playerside::setundealtasked(bool asked) {
    if (asked != undealtasked_) {
        undealtasked_ = asked;
        if (undealtaskchanged_) {
            undealtaskchanged_(asked);
        }
    }
}

void playerside::showcursor(cell at) {
    at.row = std::clamp(at.row, 1, boardcells);
    at.column = std::clamp(at.column, 1, boardcells);
    if (cursor_ == at) {
        return;
    }
    cursor_ = at;
    grid_->cursormoved();
}

void playerside::hidecursor() {
    if (cursor_) {
        cursor_.reset();
        grid_->cursormoved();
    }
}

QString playerside::description() const {
    const std::optional<scoreshown> shown = screen_.shownscore();
    if (!shown) {
        return texts::nogamedescription();
    }
    const auto* points = std::get_if<std::int16_t>(&*shown);
    return points != nullptr ? texts::scoredescription(*points) : texts::freshgamedescription();
}

bool playerside::isselected(cell at) const {
    const selection& sel = game_.state.selection;
    const auto holds = [&](const point& p) {
        return p.isset() && cell{cellof(p.y), cellof(p.x)} == at;
    };
    return holds(sel.first) || holds(sel.second);
}

QString playerside::cellname(cell at) const {
    const int holds = game_.state.board(at.row, at.column);
    const bool shipped = !shippedart_ || shippedart_(holds);
    return texts::cellname(at.row, at.column, texts::tilename(holds, shipped), isselected(at));
}

QString playerside::news(cell at) const {
    return cursor_ == at ? news_ : QString();
}

QString playerside::boardnews() const {
    return !cursor_ && !news_.isEmpty() ? news_ : description();
}

void playerside::tellcursor() {
    news_.clear();
    tellfocus(grid_);
}

// The label changed once a cell while the move played; screen readers hear of it once, now,
// and then the news with the cell under the cursor, or with the board.
void playerside::tellboard(const QString& news) {
    const std::optional<scoreshown> shown = screen_.shownscore();
    telltextchange(scorelabel_, scorelabeltext(toldscore_), scorelabeltext(shown));
    toldscore_ = shown;
    news_ = news;
    tellfocus(grid_);
}

} // namespace quarnix
