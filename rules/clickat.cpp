#include "clickat.h"

#include "clearruns.h"
#include "newgame.h"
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

} // namespace

void clickat(game& g, float x, float y) {
    if (!onboard(x) || !onboard(y)) {
        return;
    }
    const point pressed{pointcoordinate(x), pointcoordinate(y)};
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
                g.view.warn(dc == 1 && dr == 1 ? "Must be ajacent!!! NOT DIAGONAL!!!"
                                               : "Must be ajacent!!!",
                            "You Messed up");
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
