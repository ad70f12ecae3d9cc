// Where a tile dragged off its cell goes: the drag is the player's own gesture, so it follows
// the way the pointer went rather than the rules for a second click.
#pragma once

#include "gamestate.h"

#include <optional>

namespace quarnix {

// The neighbour of `from` a drag released at (x, y) in twips swaps it with: one cell along the
// axis the pointer went further on, in cells, wherever on or off the board it was let go. None
// when it was let go on `from` itself, as far along both axes, or towards the board's edge.
std::optional<cell> dragtarget(cell from, float x, float y);

} // namespace quarnix
