#include "refill.h"

#include "slide.h"
#include "tilekind.h"

namespace quarnix {

namespace {

// A new tile slides in from a full cell above the window into row 1. It is drawn only while
// row 1 already holds a tile. An empty row-1 cell is entered twice, once before its column
// drops and once as the top of the drop, so it takes two kinds; the first fills row 1, which
// is why the second is drawn, and only the second stays.
void enter(game& g, int column, bool animate) {
    const int16 kind = newtilekind(g);
    if (animate) {
        slide(g.view, -cellsize, cellsize, g.state.slidestep, [&](int y) {
            if (g.state.board(1, column) != 0) {
                g.view.drawtileat(column * cellsize, y, kind);
            }
        });
    }
    g.state.board(1, column) = kind;
}

void drop(game& g, int column, int row, bool animate) {
    if (animate) {
        slide(g.view, 0, cellsize, g.state.slidestep, [&](int d) {
            g.view.drawtileat(column * cellsize, (row - 1) * cellsize + d,
                              g.state.board(row - 1, column));
        });
    }
    g.state.board(row, column) = g.state.board(row - 1, column);
}

} // namespace

void refill(game& g, bool animate) {
    for (int c = 1; c <= boardcells; ++c) {
        for (int r = 1; r <= boardcells; ++r) {
            if (g.state.board(r, c) != 0) {
                continue;
            }
            if (r == 1) {
                enter(g, c, animate);
            }
            for (int n = r; n >= 1; --n) {
                if (n == 1) {
                    enter(g, c, animate);
                } else {
                    drop(g, c, n, animate);
                }
            }
        }
    }
}

} // namespace quarnix
