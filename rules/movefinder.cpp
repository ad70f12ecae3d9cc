/*
 * Answers move questions by trial: eachswap walks each cell with its right and lower neighbour,
 * swaps them on a copy of the board and asks hasrun whether the copy holds a run; the three
 * queries differ only in which swaps their visitor keeps and whether it stops early.
 */
#include "movefinder.h"

#include <utility>

namespace quarnix {

namespace {

// Calls `visit` with each swap of neighbours in reading order and whether it lines up a run;
// stops when `visit` returns false.
template <typename Visit> void eachswap(const boardgrid& board, Visit visit) {
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            for (const cell step : {cell{0, 1}, cell{1, 0}}) {
                const cell to{r + step.row, c + step.column};
                if (to.row > boardcells || to.column > boardcells) {
                    continue;
                }
                boardgrid trial = board;
                std::swap(trial(r, c), trial(to.row, to.column));
                if (!visit(cellswap{{r, c}, to}, hasrun(trial))) {
                    return;
                }
            }
        }
    }
}

} // namespace

bool hasrun(const boardgrid& b) {
    for (int i = 1; i <= boardcells; ++i) {
        // j stops where the third cell is the last, 1 to 6 with 8 cells a side; each i checks row
        // i and column i in the same pass.
        for (int j = 1; j + 2 <= boardcells; ++j) {
            if ((b(i, j) == b(i, j + 1) && b(i, j) == b(i, j + 2)) ||
                (b(j, i) == b(j + 1, i) && b(j, i) == b(j + 2, i))) {
                return true;
            }
        }
    }
    return false;
}

std::vector<cellswap> legalmoves(const boardgrid& board) {
    std::vector<cellswap> moves;
    eachswap(board, [&](const cellswap& s, bool lines) {
        if (lines) {
            moves.push_back(s);
        }
        return true;
    });
    return moves;
}

std::optional<cellswap> findmove(const boardgrid& board) {
    std::optional<cellswap> found;
    eachswap(board, [&](const cellswap& s, bool lines) {
        if (lines) {
            found = s;
        }
        // Stopping at the first swap that lines up leaves that swap in found; with none, the walk
        // runs to the end and found stays empty.
        return !lines;
    });
    return found;
}

std::vector<cellswap> idleswaps(const boardgrid& board) {
    std::vector<cellswap> swaps;
    eachswap(board, [&](const cellswap& s, bool lines) {
        if (!lines) {
            swaps.push_back(s);
        }
        return true;
    });
    return swaps;
}

} // namespace quarnix
