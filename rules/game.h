// The game state together with what the rules draw on and draw from.
#pragma once

#include "boardview.h"
#include "clocksource.h"
#include "gamestate.h"
#include "randomsource.h"

namespace quarnix {

struct game {
    gamestate state;
    boardview& view;
    randomsource& random;
    clocksource& clock;
};

} // namespace quarnix
