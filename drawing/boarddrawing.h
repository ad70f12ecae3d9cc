// Draws the board, cell outlines and moving tiles on a surface.
#pragma once

#include "picturetable.h"
#include "surface.h"

#include "rules/gamestate.h"

namespace quarnix {

class boarddrawing {
  public:
    // Draws the board as `shown` holds it, which may lag the live game during an animation.
    boarddrawing(surface& target, picturetable& pictures, const gamestate& shown)
        : surface_(target), pictures_(pictures), shown_(shown) {}

    // Clears the surface, paints every tile and outlines the clicked cells in white.
    void drawboard();
    // Outlines the cell that contains (x, y).
    void markcell(int x, int y, int colour);
    // One tile with its top-left corner at (x, y) and a black outline round it.
    void drawtileat(int x, int y, int kind);

  private:
    surface& surface_;
    picturetable& pictures_;
    const gamestate& shown_;
};

} // namespace quarnix
