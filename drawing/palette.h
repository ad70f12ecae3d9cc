// The colours of the game window, in one place: the palette the rules draw the board with by
// index, and the colours of the controls round the board and of the frames over its cells.
#pragma once

#include <QColor>

namespace quarnix {

// Palette index 0 black, 1 blue, 15 bright white; any other index draws black.
QColor palettecolour(int index);

namespace colours {
inline const QColor textgreen(0, 255, 0);      // the score's caption and the word beside the board
inline const QColor framered(255, 0, 0);       // the board's frames and the score's border
inline const QColor panelblue(0, 0, 255);      // the score panel's rounded outline
inline const QColor cursoryellow(255, 255, 0); // the keyboard cursor's frame
inline const QColor hintmagenta(255, 0, 255);  // the hint's frames
inline const QColor selectedwhite(255, 255, 255); // a selected cell under the cursor
} // namespace colours

} // namespace quarnix
