// A game wired to the recording view, with helpers to lay out boards.
#pragma once

#include "recordingview.h"
#include "rules/newgame.h"

#include <gtest/gtest.h>
#include <string>

namespace quarnix::testing {

// A board with no two equal neighbours in any row or column, so any run a test
// lays over it comes from the test alone.
int patternkind(int row, int column);
boardgrid patternboard();

// Twip point in the middle of cell (row, column).
inline point centre(int row, int column) {
    return {static_cast<int16>(column * cellsize + 600), static_cast<int16>(row * cellsize + 600)};
}

class rulestest : public ::testing::Test {
  protected:
    rulestest() { initgame(g.state); }

    // Writes kinds (digits) into a row starting at a column.
    void setrow(int row, int column, const std::string& kinds);
    void setcolumn(int row, int column, const std::string& kinds);
    void press(int row, int column) {
        const point p = centre(row, column);
        pressat(p.x, p.y);
    }
    void pressat(float x, float y);

    calllog log;
    recordingview view{log};
    scriptedrandom random{log};
    fixedclock clock;
    game g{{}, view, random, clock};
};

} // namespace quarnix::testing
