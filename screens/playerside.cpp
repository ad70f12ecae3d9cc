#include "playerside.h"

#include "boardaccessible.h"
#include "cellgrid.h"

#include "rules/clickat.h"
#include "rules/newgame.h"
#include "texts/playertexts.h"
#include "windowkit/accessibility.h"

#include <QLabel>
#include <algorithm>

namespace quarnix {

playerside::playerside(game& g, pacedview& paced, const screenview& screen, QLabel& scorelabel,
                       QWidget* area)
    : game_(g), paced_(paced), screen_(screen), scorelabel_(scorelabel),
      grid_(new cellgrid(*this, area)) {}

void playerside::mousepress(float x, float y) {
    paced_.whenidle([this, x, y] {
        hidecursor();
        play([&] { clickat(game_, x, y); }, speech::newscore);
    });
}

bool playerside::keypress(int key) {
    const auto arrow = [this](int drow, int dcolumn) {
        paced_.whenidle([this, drow, dcolumn] { movecursor(drow, dcolumn); });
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
        paced_.whenidle([this] { presscursor(); });
        return true;
    default:
        return false;
    }
}

void playerside::deal() {
    play([this] { quarnix::deal(game_); }, speech::board);
}

void playerside::boardshown() {
    tellboard();
}

// Runs a rule that may make a move or deal a board. Once what it drew has played, screen
// readers hear what the player asked for: the board after a deal; the new score after a
// move; the cursor's cell again after a key press, with the score if it changed.
void playerside::play(const std::function<void()>& rule, speech after) {
    const std::optional<scoreshown> before = screen_.shownscore();
    rule();
    paced_.afterplay([this, before, after] {
        if (after == speech::board || screen_.shownscore() != before) {
            tellboard();
        } else if (after == speech::cursorcell) {
            tellcursor();
        }
    });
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
    play([&] { presscell(game_, at); }, speech::cursorcell);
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

void playerside::tellcursor() {
    news_.clear();
    tellfocus(grid_);
}

// The label changed once a cell while the move played; screen readers hear of it once, now,
// and then the board's description with the cell under the cursor.
void playerside::tellboard() {
    const std::optional<scoreshown> shown = screen_.shownscore();
    telltextchange(scorelabel_, scorelabeltext(toldscore_), scorelabeltext(shown));
    toldscore_ = shown;
    news_ = description();
    tellfocus(grid_);
}

} // namespace quarnix
