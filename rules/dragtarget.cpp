/*
 * Turns a drag's release point into the one neighbour its tile swaps with, by comparing how many
 * whole cells the pointer went down and right from the starting cell.
 */
#include "dragtarget.h"

#include <cmath>
#include <cstdlib>

namespace quarnix {

std::optional<cell> dragtarget(cell from, float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    // Cells counted from the board's own origin, so a release past an edge still counts.
    const auto cellsto = [](float twips, int at) {
        // Floor rather than truncation, so a release left of or above the board still counts as
        // cells moved that way.
        return static_cast<int>(std::floor(twips / cellsize)) - at;
    };
    const int down = cellsto(y, from.row);
    const int right = cellsto(x, from.column);
    // Equal distances, zero both ways included, name no single axis.
    if (std::abs(down) == std::abs(right)) {
        return std::nullopt;
    }
    const auto step = [](int cells) { return (cells > 0) - (cells < 0); };
    // From row 3, column 4, a release at (7300, 4000) gives right 2 and down 0, so column 5.
    const cell to = std::abs(right) > std::abs(down) ? cell{from.row, from.column + step(right)}
                                                     : cell{from.row + step(down), from.column};
    const auto onboard = [](int index) { return index >= 1 && index <= boardcells; };
    if (!onboard(to.row) || !onboard(to.column)) {
        return std::nullopt;
    }
    return to;
}

} // namespace quarnix
