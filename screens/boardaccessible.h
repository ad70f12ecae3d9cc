// What screen readers are told of the board: a table of 8 x 8 cells named "Board", each cell
// named by where it is and what it holds ("Row 4, column 5: orange hexagon"), selected when it
// is one of the clicked cells, and focused under the keyboard cursor.
#pragma once

class QLabel;

namespace quarnix {

class cellgrid;

// Installs the board's interfaces. Once, after the application object is made.
void installboardaccessibility();

// Tells screen readers that the keyboard cursor is on a cell now: its cell gets the focus.
void announcecursor(cellgrid* grid);
// Tells screen readers the board's description changed (the score), read out with the cell
// under the cursor, or with the board when there is no cursor.
void announceboard(cellgrid* grid);

} // namespace quarnix
