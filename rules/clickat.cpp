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

// A press at a point of the board, as it is stored.
void pressat(game& g, point pressed) {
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
            return;
        }
    }
    if (sel.second.isset()) {
        movesequence(g);
    } else {
        g.view.markcell(pressed.x, pressed.y, brightwhite);
    }
}

} // namespace

void clickat(game& g, float x, float y) {
    if (!onboard(x) || !onboard(y)) {
        return;
    }
    pressat(g, point{pointcoordinate(x), pointcoordinate(y)});
}

void presscell(game& g, cell at) {
    if (at.row < 1 || at.row > boardcells || at.column < 1 || at.column > boardcells) {
        return;
    }
    const auto middle = [](int index) {
        return static_cast<int16>(index * cellsize + cellsize / 2);
    };
    pressat(g, point{middle(at.column), middle(at.row)});
}

void movesequence(game& g) {
    swaptiles(g);
    if (!clearruns(g)) {
        swaptiles(g); // nothing lined up: slide back
    }
    g.view.drawboard();
    clearselection(g);
    refill(g, true);
    while (clearruns(g)) {
        g.view.drawboard();
        refill(g, true);
    }
    g.view.drawboard();
}

} // namespace quarnix
