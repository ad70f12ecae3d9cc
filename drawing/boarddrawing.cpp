/*
 * Paints a board snapshot onto a surface: drawboard clears it, paints a picture for each nonzero
 * cell, then outlines the clicked cells. drawtileat places one tile at a pixel position for
 * animation frames. Pictures are always fetched at the surface's current scale.
 */
#include "boarddrawing.h"

#include "palette.h"

#include "rules/boardview.h"

namespace quarnix {

void boarddrawing::drawboard(const boardsnapshot& shown) {
    surface_.clear();
    // Rows and columns count from 1, and cell (r, c) is painted at (c * cellsize, r * cellsize);
    // kind 0 is left as cleared.
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            const int kind = shown.board(r, c);
            if (kind != 0) {
                surface_.paintpicture(c * cellsize, r * cellsize,
                                      pictures_.picture(kind, surface_.scale()));
            }
        }
    }
    const selection& sel = shown.selection;
    if (sel.first.isset()) {
        markcell(sel.first.x, sel.first.y, brightwhite);
    }
    if (sel.second.isset()) {
        markcell(sel.second.x, sel.second.y, brightwhite);
    }
}

void boarddrawing::markcell(int x, int y, int colour) {
    surface_.setdrawcolour(palettecolour(colour));
    // x and y are points, turned into cells by cellof, so the outline lands on cell boundaries.
    const int left = cellof(x) * cellsize;
    const int top = cellof(y) * cellsize;
    surface_.outline(left, top, left + cellsize, top + cellsize);
}

void boarddrawing::drawtileat(int x, int y, int kind) {
    surface_.paintpicture(x, y, pictures_.picture(kind, surface_.scale()));
    surface_.setdrawcolour(palettecolour(black));
    surface_.outline(x, y, x + cellsize, y + cellsize);
}

} // namespace quarnix
