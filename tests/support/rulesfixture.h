// A game wired to the recording view, with helpers to lay out boards.
#pragma once

#include "boards.h"
#include "recordingview.h"
#include "rules/newgame.h"

#include <gtest/gtest.h>
#include <string>

namespace quarnix::testkit {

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
    scriptedrandom random{&log};
    fixedclock clock;
    gamestate state;
    game g{state, view, random, clock};
};

} // namespace quarnix::testkit
