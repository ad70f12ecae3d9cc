// Presses on the board and the move they start.
#pragma once

#include "game.h"

#include <optional>

namespace quarnix {

// What a press did, for the player to be told.
struct pressoutcome {
    enum class kind {
        ignored,     // off the board
        selected,    // the first of a pair
        letgo,       // a pair that was not two neighbours, or one cell twice: nothing selected
        swappedback, // two neighbours that lined up nothing
        cleared,     // a move: runs cleared, the board refilled until settled
    };
    kind what = kind::ignored;
    int tiles = 0;  // cells emptied, over every round of the move
    int rounds = 0; // times runs were cleared: 1, and one more for each cascade
    friend bool operator==(const pressoutcome&, const pressoutcome&) = default;
};

// The cell a press at (x, y) in twips lands on, as clickat finds it; none off the board or on
// its edge.
std::optional<cell> cellat(float x, float y);

// A mouse press at (x, y) in twips, any button. Presses off the board, or on its edge, are
// ignored.
pressoutcome clickat(game& g, float x, float y);

// A press on a cell, as keys and drags make it: the same as a click in the middle of the
// cell. A cell off the board is ignored.
pressoutcome presscell(game& g, cell at);

// Swap, clear, undo a swap that made nothing, then refill and clear until settled.
pressoutcome movesequence(game& g);

} // namespace quarnix
