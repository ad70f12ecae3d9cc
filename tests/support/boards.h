// Boards that tests, benchmarks and the soak lay out, and the questions they ask of a board.
#pragma once

#include "rules/gamestate.h"

#include <optional>
#include <utility>
#include <vector>

namespace quarnix::testing {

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

// Whether three or more equal kinds stand in a row or a column.
inline bool hasrun(const boardgrid& b) {
    for (int i = 1; i <= boardcells; ++i) {
        for (int j = 1; j + 2 <= boardcells; ++j) {
            if ((b(i, j) == b(i, j + 1) && b(i, j) == b(i, j + 2)) ||
                (b(j, i) == b(j + 1, i) && b(j, i) == b(j + 2, i))) {
                return true;
            }
        }
    }
    return false;
}

struct cell {
    int row = 0;
    int column = 0;
};

// Two neighbouring cells whose swap lines up a run.
struct legalmove {
    cell from;
    cell to;
};

// The first legal move in reading order (each cell with its right, then its lower
// neighbour), or none.
inline std::optional<legalmove> findmove(const boardgrid& board) {
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            for (const cell step : {cell{0, 1}, cell{1, 0}}) {
                const cell to{r + step.row, c + step.column};
                if (to.row > boardcells || to.column > boardcells) {
                    continue;
                }
                boardgrid trial = board;
                std::swap(trial(r, c), trial(to.row, to.column));
                if (hasrun(trial)) {
                    return legalmove{{r, c}, to};
                }
            }
        }
    }
    return std::nullopt;
}

// The twip point in the middle of a cell.
inline point centre(int row, int column) {
    return {static_cast<int16>(column * cellsize + cellsize / 2),
            static_cast<int16>(row * cellsize + cellsize / 2)};
}
inline point centre(cell at) {
    return centre(at.row, at.column);
}

} // namespace quarnix::testing
