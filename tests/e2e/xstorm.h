// Real X input and requests, for the end-to-end tools (xhelper) and the storm benchmark
// (stormtimer): storms of input (XTest) sent as fast as the X server takes them, and the
// close request a window manager's close box sends.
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

// The atom of that name, made if it is not yet.
xcb_atom_t atom(xcb_connection_t* x, const char* name);
// Asks a window to close, as a window manager's close box does; returns once the server has
// taken the request: 0, or 1 with the X error on standard error.
int closewindow(xcb_connection_t* x, xcb_window_t w);

} // namespace quarnix::xstorm
