/*
 * Maps palette indices to colours; only 1 and 15 differ from black.
 */
#include "palette.h"

namespace quarnix {

QColor palettecolour(int index) {
    switch (index) {
    case 1:
        return QColor(0, 0, 128);
    case 15:
        return QColor(255, 255, 255);
    default:
        return QColor(0, 0, 0);
    }
}

} // namespace quarnix
