// Everything the rules show goes through this view; the game window implements it. The rules
// pass values, never texts: the windows word them in the player's language.
#pragma once

#include "gamestate.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace quarnix {

enum paletteindex : int { black = 0, blue = 1, brightwhite = 15 };

// What the score label shows: the score, or the face of a fresh game that has no points yet.
struct freshgame {
    friend bool operator==(freshgame, freshgame) = default;
};
using scoreshown = std::variant<std::int16_t, freshgame>;

// Why a pair of clicks was let go.
enum class warning { notadjacent, diagonal };

// What has just happened on the board, told among the drawing it goes with, so that a view
// that paces the drawing can tell its listeners when the player sees it.
struct boardcue {
    enum class kind {
        swapstarting, // the two cells' tiles start to slide past each other
        roundcleared, // a round's runs emptied, their outlines drawn
        tileslanded,  // the tiles that fell and came in have landed
        swappingback, // the two tiles lined up nothing and start to slide back
        dealt,        // a new board is drawn
    };
    kind what = kind::dealt;
    std::vector<cell> cells; // the swap's two cells, or the cells a round emptied
    int round = 0;           // a round's number in its move, from 1
    friend bool operator==(const boardcue&, const boardcue&) = default;
};

class boardview {
  public:
    virtual ~boardview() = default;
    // Redraws the whole board and the selection outlines from the game state.
    virtual void drawboard() = 0;
    // Outlines the cell containing (x, y) in a palette colour.
    virtual void markcell(int x, int y, int colour) = 0;
    // Draws one tile with its top-left corner at (x, y): one element of an animation frame.
    virtual void drawtileat(int x, int y, int kind) = 0;
    virtual void showscore(scoreshown score) = 0;
    // Modal message with one OK button; returns when it is dismissed.
    virtual void warn(warning which) = 0;
    // Ends one animation frame. Draws nothing; a view that paces its animation waits here.
    virtual void endframe() {}
    // Tells what has just happened; draws nothing.
    virtual void cue(const boardcue& /*happened*/) {}
};

} // namespace quarnix
