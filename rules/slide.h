// The inclusive animation loops of the slides.
#pragma once

#include "boardview.h"

namespace quarnix {

// Draws frame(v) for v = from, from + step, ... while v has not passed `to` (both ends
// included when reached), ending each frame on the view.
template <typename Frame> void slide(boardview& view, int from, int to, int step, Frame frame) {
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) {
        frame(v);
        view.endframe();
    }
}

} // namespace quarnix
