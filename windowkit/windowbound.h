// How large a window may be made.
#pragma once

#include <QSize>

class QWidget;

namespace quarnix {

// A window may grow to this many times its own width and height: room enough to maximise it
// on a screen of the size it was made for. Beyond that it would show only more plain
// background, and every pixel of a window costs four bytes in the buffer the window system
// keeps of it (a gigabyte at 16000 x 16000), so it grows no further.
constexpr int windowgrowth = 2;

// Lets `window`, whose own size is `size`, grow to windowgrowth times that and no further:
// the window manager is told so, and a resize from outside that still goes beyond it (a
// window system without a manager carries out any request) is pulled back to the bound.
void boundwindow(QWidget* window, QSize size);

} // namespace quarnix
