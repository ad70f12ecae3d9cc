// How large a window may be made.
#pragma once

#include <QSize>

class QWidget;

namespace quarnix {

// A window may grow to fill a screen of up to `fillablescreen`, or to `windowgrowth` times its
// own width and height where that is more. Beyond that it would show only more plain
// background, and every pixel of a window costs four bytes in the buffer the window system
// keeps of it (a gigabyte at 16000 x 16000), so it grows no further.
constexpr QSize fillablescreen(1920, 1200);
constexpr int windowgrowth = 2;

// A window whose content grows with it may fill a screen of up to 8K device pixels, and no
// larger.
constexpr QSize largestscreen(7680, 4320);

// Lets `window`, whose own size is `size`, grow to its bound and no further: the window
// manager is told so, and a resize from outside that still goes beyond it (a window system
// without a manager carries out any request) is pulled back to the bound, once: a window
// system that gives the same size again insists, and the window takes it.
void boundwindow(QWidget* window, QSize size);
// The same for a window whose content grows with it: it may fill the largest screen at
// `pixelratio` device pixels to a logical one.
void boundgrowingwindow(QWidget* window, QSize size, double pixelratio);

} // namespace quarnix
