// Gravity and refill.
#pragma once

#include "game.h"

namespace quarnix {

// Fills every empty cell: tiles above drop one row and a new tile enters at the top,
// one empty cell at a time. With animate, every drop and entry is drawn frame by frame.
void refill(game& g, bool animate);

} // namespace quarnix
