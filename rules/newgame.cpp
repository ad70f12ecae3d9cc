/*
 * Sets the rules' starting values and deals a new game: deal reseeds the shared generator, gives
 * every cell a random kind, then clears runs and refills without animation until clearruns reports
 * none, so play starts from a board with no standing run.
 */
#include "newgame.h"

#include "clearruns.h"
#include "clearselection.h"
#include "refill.h"
#include "tilekind.h"

namespace quarnix {

namespace {
constexpr int fixedseed = 420;
} // namespace

void initgame(gamestate& state) {
    state.tilepoints = pointspertile;
    state.slidestep = slidetwips;
    state.warnonce = true;
}

void deal(game& g) {
    reseed(g, fixedseed);
    g.view.showscore(g.state.score);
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
    g.view.showscore(freshgame{});
    g.state.score = 0;
    g.view.cue({boardcue::kind::dealt, {}, 0});
}

} // namespace quarnix
