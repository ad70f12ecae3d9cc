// Forgetting the clicked points.
#pragma once

#include "game.h"

namespace quarnix {

// Forgets both clicked points, blacking out their outlines first.
void clearselection(game& g);

} // namespace quarnix
