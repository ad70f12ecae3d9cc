/*
 * Exchanges the two selected tiles: their points become cells and pixel origins, the cells' offset
 * picks one of four slides, and the kinds are swapped on the board only after the slide, so every
 * frame draws each tile with its old kind.
 */
#include "swaptiles.h"

#include "slide.h"

namespace quarnix {

void swaptiles(game& g) {
    gamestate& s = g.state;
    const int c1 = cellof(s.selection.first.x);
    const int r1 = cellof(s.selection.first.y);
    const int c2 = cellof(s.selection.second.x);
    const int r2 = cellof(s.selection.second.y);
    const int ax = c1 * cellsize;
    const int ay = r1 * cellsize;
    const int bx = c2 * cellsize;
    const int by = r2 * cellsize;
    const int dc = c1 - c2;
    const int dr = r1 - r2;
    const int step = s.slidestep;

    // Each frame draws the first tile, then the second, reading both kinds anew.
    const auto horizontal = [&](int e) {
        g.view.drawtileat(ax - e, ay, s.board(r1, c1));
        g.view.drawtileat(bx + e, by, s.board(r2, c2));
    };
    const auto vertical = [&](int e) {
        g.view.drawtileat(ax, ay - e, s.board(r1, c1));
        g.view.drawtileat(bx, by + e, s.board(r2, c2));
    };
    // With the first cell left of the second, dc is -1 and e falls from 0 to -cellsize, moving the
    // first tile right and the second left.
    if (dc == -1) {
        slide(g.view, 0, -cellsize, -step, horizontal);
    }
    if (dc == 1) {
        slide(g.view, 0, cellsize, step, horizontal);
    }
    if (dr == -1) {
        slide(g.view, 0, -cellsize, -step, vertical);
    }
    if (dr == 1) {
        slide(g.view, 0, cellsize, step, vertical);
    }
    std::swap(s.board(r1, c1), s.board(r2, c2));
}

} // namespace quarnix
