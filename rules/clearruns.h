// Finding and emptying lines of three or more equal kinds.
#pragma once

#include "game.h"

namespace quarnix {

// Empties every run of three or more in the rows, then in the columns, scoring each cell.
// Returns whether anything was emptied. Does not redraw the board.
bool clearruns(game& g);

} // namespace quarnix
