// Mouse presses on the board and the move they start.
#pragma once

#include "game.h"

namespace quarnix {

// A press at (x, y) in twips, any button.
void clickat(game& g, float x, float y);

// Swap, clear, undo a swap that made nothing, then refill and clear until settled.
void movesequence(game& g);

} // namespace quarnix
