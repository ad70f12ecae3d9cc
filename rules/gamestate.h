// The one record that holds the whole game, and the board geometry in twips.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>

namespace quarnix {

using int16 = std::int16_t;

constexpr int cellsize = 1200;      // one cell is 1200 twips square
constexpr int boardlow = 1200;      // left and top edge of the board
constexpr int boardhigh = 10800;    // right and bottom edge of the board
constexpr int boardcells = 8;       // rows and columns
constexpr int tilekinds = 7;        // kinds 1..7; 0 is an empty cell
constexpr int16 pointspertile = 10; // what each emptied cell scores
constexpr int16 slidetwips = 10;    // how far a sliding tile moves in one frame

// A clicked point in twips. A point whose x is 0 has not been clicked.
struct point {
    int16 x = 0;
    int16 y = 0;
    bool isset() const { return x != 0; }
    friend bool operator==(const point&, const point&) = default;
};

struct selection {
    point first;
    point second;
};

// A cell of the board by row and column, 1..8 each.
struct cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const cell&, const cell&) = default;
};

// Rows and columns run 1..8 so that cell (r, c) sits at (c * 1200, r * 1200).
class boardgrid {
  public:
    int16& operator()(int row, int column) { return cells_[index(row, column)]; }
    int16 operator()(int row, int column) const { return cells_[index(row, column)]; }
    friend auto operator<=>(const boardgrid&, const boardgrid&) = default;

  private:
    static int index(int row, int column) { return (row - 1) * boardcells + (column - 1); }
    std::array<int16, boardcells * boardcells> cells_{};
};

struct gamestate {
    boardgrid board;
    int16 score = 0;
    int16 tilepoints = pointspertile;
    int16 slidestep = slidetwips;
    quarnix::selection selection;
    bool warnonce = true; // the next adjacency warning is still to be shown
};

// The cell index (1..8 on the board) of a twip coordinate, truncating toward zero.
constexpr int cellof(int twips) {
    return twips / cellsize;
}

// Adds points without ever wrapping past the largest 16-bit score.
constexpr int16 addpoints(int16 score, int points) {
    return static_cast<int16>(std::clamp(score + points, INT16_MIN + 0, INT16_MAX + 0));
}

} // namespace quarnix
