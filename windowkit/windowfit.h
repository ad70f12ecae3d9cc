// Where a window opens and how large it draws on the screen it opens on.
#pragma once

#include "twips.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quarnix {

// What window managers commonly add round a window: a title bar and thin borders. The real
// frame is only known once the window is up; this much room is kept free for it.
constexpr QMargins typicalframe(8, 40, 8, 8);

struct windowfit {
    twipmap map;      // 15 twips a pixel, or fewer pixels to the twip on a small screen
    QPoint clientpos; // the client area's top-left corner on the screen
};

// The fewest device pixels a cell (80 pixels at the window's own size) may be drawn at: a fit
// smaller than that, under a menu bar taller than the screen say, leaves a board that cannot
// be seen or played.
constexpr int leastdevicecell = 10;

// The device pixels an 80-pixel cell is drawn at under `map` at `pixelratio`.
double devicecell(const twipmap& map, double pixelratio);

// A window whose client area is `client` (logical pixels at 15 twips a pixel) under a menu
// bar `menuheight` high, wanted with its client area at `wanted`. It keeps its place and
// scale when the screen's `available` area holds it there; it moves when it only fits
// elsewhere; and when the area cannot hold its size, everything in it is drawn smaller by one
// factor, chosen so that an 80-pixel cell stays a whole number of device pixels at
// `pixelratio`. An area of 0 x 0 is a screen that is not known yet, not a tiny one: the window
// keeps its place and size.
windowfit fitwindow(QSize client, int menuheight, QRect available, QPoint wanted, double pixelratio,
                    QMargins frame = typicalframe);

// The scale at which a client area of `client` (logical pixels at 15 twips a pixel) fills
// `room` once the player has made its window larger than that: one factor for width and
// height, so everything grows alike, with an 80-pixel cell a whole number of device pixels at
// `pixelratio`; never below `least`, the fit its screen gave it.
twipmap growntofill(QSize client, QSize room, const twipmap& least, double pixelratio);

} // namespace quarnix
