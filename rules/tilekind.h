// Random tile kinds.
#pragma once

#include "game.h"

namespace quarnix {

// 6r + 1 rounded half to even: kinds 2..6 come twice as often as 1 and 7.
int16 kindfromuniform(float r);

int16 newtilekind(game& g);
void reseed(game& g, int value);

} // namespace quarnix
