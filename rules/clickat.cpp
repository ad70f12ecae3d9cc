#include "clickat.h"

#include "clearruns.h"
#include "clearselection.h"
#include "refill.h"
#include "swaptiles.h"

#include <cmath>
#include <cstdlib>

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

// The cells a clearing left empty.
int emptycells(const boardgrid& board) {
    int empty = 0;
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            empty += board(r, c) == 0 ? 1 : 0;
        }
    }
    return empty;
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
    pressoutcome outcome{pressoutcome::kind::cleared};
    swaptiles(g);
    if (clearruns(g)) {
        outcome.tiles += emptycells(g.state.board);
        ++outcome.rounds;
    } else {
        swaptiles(g); // nothing lined up: slide back
        outcome.what = onecell ? pressoutcome::kind::letgo : pressoutcome::kind::swappedback;
    }
    g.view.drawboard();
    clearselection(g);
    refill(g, true);
    while (clearruns(g)) {
        outcome.tiles += emptycells(g.state.board);
        ++outcome.rounds;
        g.view.drawboard();
        refill(g, true);
    }
    g.view.drawboard();
    return outcome;
}

} // namespace quarnix
