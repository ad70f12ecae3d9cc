// Starting the rules and dealing a new game.
#pragma once

#include "game.h"

namespace quarnix {

// Once, when the game window loads: the points a cell scores, the slide's step, and the
// warning that is still to be shown.
void initgame(gamestate& state);

// New Game: a fresh settled board with the score back at 0.
void deal(game& g);

} // namespace quarnix
