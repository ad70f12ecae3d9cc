#include "newgame.h"

#include "clearruns.h"
#include "refill.h"
#include "tilekind.h"

namespace quarnix {

namespace {
constexpr int fixedseed = 420;
constexpr const char* freshscore = ":)-~";
} // namespace

std::string scoretext(int16 score) {
    return std::to_string(score);
}

void initgame(gamestate& state) {
    state.tilepoints = 10;
    state.slidestep = 10;
    state.warnonce = true;
}

void clearselection(game& g) {
    point& first = g.state.selection.first;
    point& second = g.state.selection.second;
    // Unset points outline the margin square at the origin, black on black.
    g.view.markcell(first.x, first.y, black);
    g.view.markcell(second.x, second.y, black);
    first = {};
    second = {};
}

void deal(game& g) {
    reseed(g, fixedseed);
    g.view.showscore(scoretext(g.state.score));
    reseed(g, g.clock.secondofminute());
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            g.state.board(r, c) = newtilekind(g);
        }
    }
    g.view.drawboard();
    // Settle the deal without animation; these points are thrown away below.
    while (clearruns(g)) {
        refill(g, false);
    }
    clearselection(g);
    g.view.drawboard();
    g.view.showscore(freshscore);
    g.state.score = 0;
}

} // namespace quarnix
