// The animated exchange of the two selected tiles.
#pragma once

#include "game.h"

namespace quarnix {

// Slides the tiles of the two selected cells past each other, then exchanges their kinds.
void swaptiles(game& g);

} // namespace quarnix
