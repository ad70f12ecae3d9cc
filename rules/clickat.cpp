#include "clickat.h"

#include "clearruns.h"
#include "clearselection.h"
#include "refill.h"
#include "swaptiles.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace quarnix {

namespace {

bool onboard(float v) {
    return v > boardlow && v < boardhigh;
}

// Rounds half to even. A press just short of the board's far edge would round onto the
// edge itself and name a ninth cell, so it is kept inside the last cell.
int16 pointcoordinate(float v) {
    const double rounded = std::nearbyint(static_cast<double>(v));
    return static_cast<int16>(std::min(rounded, static_cast<double>(boardhigh - 1)));
}

// The cells a clearing left empty, in reading order.
std::vector<cell> emptycells(const boardgrid& board) {
    std::vector<cell> empty;
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            if (board(r, c) == 0) {
                empty.push_back({r, c});
            }
        }
    }
    return empty;
}

// A round cleared: counted, and told among its outlines.
void roundcleared(game& g, pressoutcome& outcome) {
    std::vector<cell> emptied = emptycells(g.state.board);
    outcome.tiles += static_cast<int>(emptied.size());
    ++outcome.rounds;
    g.view.cue({boardcue::kind::roundcleared, std::move(emptied), outcome.rounds});
}

// Fills the board again; the tiles' landing is told once they have.
void refillanimated(game& g) {
    const bool empty = !emptycells(g.state.board).empty();
    refill(g, true);
    if (empty) {
        g.view.cue({boardcue::kind::tileslanded, {}, 0});
    }
}

// A press at a point of the board, as it is stored.
pressoutcome pressat(game& g, point pressed) {
    selection& sel = g.state.selection;
    if (!sel.first.isset()) {
        sel.first = pressed;
        g.view.markcell(pressed.x, pressed.y, blue);
    } else if (!sel.second.isset()) {
        sel.second = pressed;
        g.view.markcell(pressed.x, pressed.y, blue);
        const int dc = std::abs(cellof(sel.first.x) - cellof(sel.second.x));
        const int dr = std::abs(cellof(sel.first.y) - cellof(sel.second.y));
        if (dc > 1 || dr > 1 || (dc == 1 && dr == 1)) {
            clearselection(g);
            if (g.state.warnonce) {
                g.view.warn(dc == 1 && dr == 1 ? warning::diagonal : warning::notadjacent);
                g.state.warnonce = false;
            }
            return {pressoutcome::kind::letgo};
        }
    }
    if (sel.second.isset()) {
        return movesequence(g);
    }
    g.view.markcell(pressed.x, pressed.y, brightwhite);
    return {pressoutcome::kind::selected};
}

} // namespace

std::optional<cell> cellat(float x, float y) {
    if (!onboard(x) || !onboard(y)) {
        return std::nullopt;
    }
    return cell{cellof(pointcoordinate(y)), cellof(pointcoordinate(x))};
}

pressoutcome clickat(game& g, float x, float y) {
    if (!onboard(x) || !onboard(y)) {
        return {};
    }
    return pressat(g, point{pointcoordinate(x), pointcoordinate(y)});
}

pressoutcome presscell(game& g, cell at) {
    if (at.row < 1 || at.row > boardcells || at.column < 1 || at.column > boardcells) {
        return {};
    }
    const auto middle = [](int index) {
        return static_cast<int16>(index * cellsize + cellsize / 2);
    };
    return pressat(g, point{middle(at.column), middle(at.row)});
}

pressoutcome movesequence(game& g) {
    const selection& sel = g.state.selection;
    const bool onecell =
        cellof(sel.first.x) == cellof(sel.second.x) && cellof(sel.first.y) == cellof(sel.second.y);
    const std::vector<cell> pair{{cellof(sel.first.y), cellof(sel.first.x)},
                                 {cellof(sel.second.y), cellof(sel.second.x)}};
    pressoutcome outcome{pressoutcome::kind::cleared};
    if (!onecell) {
        g.view.cue({boardcue::kind::swapstarting, pair});
    }
    swaptiles(g);
    if (clearruns(g)) {
        roundcleared(g, outcome);
    } else {
        if (!onecell) {
            g.view.cue({boardcue::kind::swappingback, pair});
        }
        swaptiles(g); // nothing lined up: slide back
        outcome.what = onecell ? pressoutcome::kind::letgo : pressoutcome::kind::swappedback;
    }
    g.view.drawboard();
    clearselection(g);
    refillanimated(g);
    while (clearruns(g)) {
        roundcleared(g, outcome);
        g.view.drawboard();
        refillanimated(g);
    }
    g.view.drawboard();
    return outcome;
}

} // namespace quarnix
