// Where a dragged tile goes: one cell along the drag's longer axis, measured in cells.
#include "rules/dragtarget.h"

#include <gtest/gtest.h>
#include <limits>

namespace quarnix {
namespace {

// The middle of cell (row, column) in twips, nudged by a part of a cell.
float at(double index, double nudge = 0.5) {
    // For index 4 and the default nudge, this gives 4.5 cellsize, the centre of cell 4. A nudge of
    // 0.99 or 0.01 places the point just inside a cell's far or near edge.
    return static_cast<float>((index + nudge) * cellsize);
}

TEST(DragTargetTest, SwapsWithTheNeighbourAlongTheLongerAxis) {
    struct release {
        const char* name;
        cell from;
        float x, y;
        // nullopt means no swap: released on the pressed cell, tied axes, off the board or not a
        // number.
        std::optional<cell> to;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const release releases[] = {
        {"onto the right-hand neighbour", {4, 4}, at(5), at(4), cell{4, 5}},
        {"three cells right", {4, 4}, at(7), at(4), cell{4, 5}},
        {"three up", {4, 4}, at(4), at(1), cell{3, 4}},
        {"left, near the pressed cell's edge", {4, 4}, at(3, 0.99), at(4, 0.01), cell{4, 3}},
        {"three right and one down: right", {4, 4}, at(7), at(5), cell{4, 5}},
        {"one left and two down: down", {4, 4}, at(3), at(6), cell{5, 4}},
        {"far past the right-hand edge of the board", {2, 6}, at(40), at(2), cell{2, 7}},
        {"below the board", {8, 1}, at(1), at(12), std::nullopt},
        {"back on the pressed cell", {4, 4}, at(4, 0.9), at(4, 0.1), std::nullopt},
        {"a diagonal neighbour: a tie", {4, 4}, at(5), at(5), std::nullopt},
        {"two each way: a tie", {4, 4}, at(2), at(6), std::nullopt},
        {"towards the left edge from the first column", {3, 1}, at(0), at(3), std::nullopt},
        {"left of the board's origin", {3, 1}, -5000.0f, at(3), std::nullopt},
        {"not a number", {3, 3}, nan, at(3), std::nullopt},
    };
    for (const release& r : releases) {
        SCOPED_TRACE(r.name);
        // The from cell and the release point in twips decide the target.
        EXPECT_EQ(dragtarget(r.from, r.x, r.y), r.to);
    }
}

} // namespace
} // namespace quarnix
