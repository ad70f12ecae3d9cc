// Questions tests ask of a board.
#pragma once

#include "rules/gamestate.h"

namespace quarnix::testing {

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

} // namespace quarnix::testing
