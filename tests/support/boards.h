// Boards that tests, benchmarks and the soak lay out, and the points they press.
#pragma once

#include "rules/gamestate.h"
#include "rules/movefinder.h"

#include <vector>

namespace quarnix::testkit {

// A board with no two equal neighbours in any row or column, so any run a test
// lays over it comes from the test alone.
constexpr int patternkind(int row, int column) {
    return (row + 2 * column) % tilekinds + 1;
}
inline boardgrid patternboard() {
    boardgrid board;
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            board(r, c) = static_cast<int16>(patternkind(r, c));
        }
    }
    return board;
}

// The pattern with 1s at (4, 1), (4, 2) and (3, 3): moving the 1 at (3, 3) down completes a
// run in row 4. Fed `cascadekinds` over and over, the new tiles line up a second run in row 1
// that cascades: 60 points in all.
inline boardgrid cascadeboard() {
    boardgrid board = patternboard();
    board(4, 1) = 1;
    board(4, 2) = 1;
    board(3, 3) = 1;
    return board;
}
inline const std::vector<int> cascadekinds{2, 2, 2, 1, 5, 1, 3, 1, 6};

// The twip point in the middle of a cell.
inline point centre(int row, int column) {
    return {static_cast<int16>(column * cellsize + cellsize / 2),
            static_cast<int16>(row * cellsize + cellsize / 2)};
}
inline point centre(cell at) {
    return centre(at.row, at.column);
}

} // namespace quarnix::testkit
