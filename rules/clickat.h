// Presses on the board and the move they start.
#pragma once

#include "game.h"

namespace quarnix {

// A mouse press at (x, y) in twips, any button. Presses off the board, or on its edge, are
// ignored.
void clickat(game& g, float x, float y);

// A press on a cell, as the keyboard makes it: the same as a click in the middle of the cell.
// A cell off the board is ignored.
void presscell(game& g, cell at);

// Swap, clear, undo a swap that made nothing, then refill and clear until settled.
void movesequence(game& g);

} // namespace quarnix
