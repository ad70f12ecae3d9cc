// The inclusive animation loops of the slides.
#pragma once

#include "gamestate.h"

namespace quarnix {

// Calls frame(v) for v = from, from + step, ... while v has not passed `to` (both ends
// included when reached). A zero step would never finish, so it advances by one instead.
template <typename Frame> void slide(int from, int to, int step, Frame frame) {
    if (step == 0) {
        step = from <= to ? 1 : -1;
    }
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) {
        frame(v);
    }
}

} // namespace quarnix
