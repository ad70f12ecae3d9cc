// The game state together with what the rules draw on and draw from.
#pragma once

#include "boardview.h"
#include "clocksource.h"
#include "gamestate.h"
#include "randomsource.h"

namespace quarnix {

// The state is owned by whoever plays the game (the game window, a test); the rules only
// change it.
struct game {
    gamestate& state;
    boardview& view;
    randomsource& random;
    clocksource& clock;
};

} // namespace quarnix
