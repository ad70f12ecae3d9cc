// Questions about a board that the game, its tests and its tools ask: does a run stand on it,
// and which swaps of neighbours line one up.
#pragma once

#include "gamestate.h"

#include <optional>
#include <vector>

namespace quarnix {

// Whether three or more equal kinds stand in a row or a column.
bool hasrun(const boardgrid& board);

// Two neighbouring cells to swap, `to` right of or below `from`.
struct cellswap {
    cell from;
    cell to;
    friend bool operator==(const cellswap&, const cellswap&) = default;
};

// Every swap of two neighbours that lines up a run, in reading order (each cell with its
// right, then its lower neighbour).
std::vector<cellswap> legalmoves(const boardgrid& board);
// The first of them, or none.
std::optional<cellswap> findmove(const boardgrid& board);
// Every swap of two neighbours that lines up nothing, in the same order.
std::vector<cellswap> idleswaps(const boardgrid& board);

} // namespace quarnix
