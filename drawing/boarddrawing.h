// Draws the board, cell outlines and moving tiles on a surface.
#pragma once

#include "picturetable.h"
#include "surface.h"

#include "rules/gamestate.h"

namespace quarnix {

// The board and the clicked points as they were when a redraw was asked for. During an
// animation the live game is already settled, so what is drawn is a copy taken at the time.
struct boardsnapshot {
    boardgrid board;
    quarnix::selection selection;

    static boardsnapshot of(const gamestate& state) { return {state.board, state.selection}; }
};

class boarddrawing {
  public:
    boarddrawing(surface& target, picturetable& pictures) : surface_(target), pictures_(pictures) {}

    // Clears the surface, paints every tile and outlines the clicked cells in white.
    void drawboard(const boardsnapshot& shown);
    // Outlines the cell that contains (x, y).
    void markcell(int x, int y, int colour);
    // One tile with its top-left corner at (x, y) and a black outline round it.
    void drawtileat(int x, int y, int kind);

  private:
    surface& surface_;
    picturetable& pictures_;
};

} // namespace quarnix
