// The few palette colours the game draws with.
#pragma once

#include <QColor>

namespace quarnix {

// Palette index 0 black, 1 blue, 15 bright white; any other index draws black.
QColor palettecolour(int index);

} // namespace quarnix
