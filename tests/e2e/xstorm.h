// Storms of real X input (XTest), sent as fast as the X server takes them: for the end-to-end
// storm cases (xhelper) and the storm benchmark (stormtimer).
#pragma once

#include <xcb/xcb.h>

namespace quarnix::xstorm {

// `count` key strokes chosen at random from `seed` among the arrows, Space, Return, F2, Tab,
// Escape and the letters, with no pause between them. Returns the X events sent.
long keys(xcb_connection_t* x, long count, unsigned seed);
// `count` clicks taking turns on (x1, y1) and (x2, y2), `persecond` of them. Returns the X
// events sent.
long clicks(xcb_connection_t* x, long count, double persecond, int x1, int y1, int x2, int y2);
// F2 pressed and let go. Returns the X events sent.
long f2(xcb_connection_t* x);
// Returns once the server has taken every request sent before.
void roundtrip(xcb_connection_t* x);

} // namespace quarnix::xstorm
