// What screen readers are told of the board: a table of 8 x 8 cells named "Board", each cell
// named by where it is and what it holds ("Row 4, column 5: orange hexagon"), selected when it
// is one of the clicked cells, and focused under the keyboard cursor. What each says, the
// player's side of the board decides.
#pragma once

namespace quarnix {

class cellgrid;

// Installs the board's interfaces. Once, after the application object is made.
void installboardaccessibility();

// Gives the focus to the cell under the cursor, or to the board when there is no cursor, so
// that screen readers read it out with its description.
void tellfocus(cellgrid* grid);

} // namespace quarnix
