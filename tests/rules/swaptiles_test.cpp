/*
 * Checks swaptiles, which exchanges the kinds of the two cells under the selected points and
 * animates both tiles sliding one cell towards each other. Each frame draws the first tile and
 * then the second, 10 twips further each time, for 121 frames. The swap is its own inverse, and an
 * empty cell slides as kind 0.
 */
#include "support/rulesfixture.h"

#include "rules/swaptiles.h"

namespace quarnix::testkit {
namespace {

class SwapTilesTest : public rulestest {
  protected:
    SwapTilesTest() { g.state.board = patternboard(); }
    // The selection holds points in twips, and swaptiles finds the cells from them.
    void select(point first, point second) { g.state.selection = {first, second}; }
};

struct direction {
    const char* name;
    int r1, c1, r2, c2;
    int dx, dy; // where the first tile goes, one cell
};

TEST_F(SwapTilesTest, SlidesBothTilesFrameByFrameInEveryDirection) {
    const direction directions[] = {
        {"first left of second", 4, 4, 4, 5, 1, 0},
        {"first right of second", 4, 5, 4, 4, -1, 0},
        {"first above second", 4, 4, 5, 4, 0, 1},
        {"first below second", 5, 4, 4, 4, 0, -1},
    };
    for (const direction& d : directions) {
        SCOPED_TRACE(d.name);
        log.clear();
        g.state.board = patternboard();
        select(centre(d.r1, d.c1), centre(d.r2, d.c2));
        const int k1 = patternkind(d.r1, d.c1);
        const int k2 = patternkind(d.r2, d.c2);
        swaptiles(g);

        calllog expected;
        // s runs from 0 to 1200 in steps of 10, which gives 121 pairs of frames. The first tile
        // moves by s along (dx, dy) and the second moves the opposite way.
        for (int s = 0; s <= 1200; s += 10) {
            expected.push_back(tilecallof(d.c1 * 1200 + d.dx * s, d.r1 * 1200 + d.dy * s, k1));
            expected.push_back(tilecallof(d.c2 * 1200 - d.dx * s, d.r2 * 1200 - d.dy * s, k2));
        }
        EXPECT_EQ(log, expected);
        EXPECT_EQ(view.frames, 121);
        // view.frames adds up over loop iterations and log.clear does not reset it.
        view.frames = 0;
        EXPECT_EQ(g.state.board(d.r1, d.c1), k2);
        EXPECT_EQ(g.state.board(d.r2, d.c2), k1);
    }
}

TEST_F(SwapTilesTest, ACellSwappedWithItselfDrawsNothing) {
    // {3700, 4700} lies inside cell (3, 3), as centre(3, 3) does, so nothing moves.
    select(centre(3, 3), {3700, 4700});
    swaptiles(g);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(g.state.board, patternboard());
}

TEST_F(SwapTilesTest, SwappingTwiceSlidesBackAndRestoresTheBoard) {
    select(centre(2, 7), centre(2, 8));
    swaptiles(g);
    log.clear();
    swaptiles(g);
    EXPECT_EQ(g.state.board, patternboard());
    // The second call alone logs 121 frames for each of two tiles.
    ASSERT_EQ(log.size(), 242u);
    // The second call starts with the exchanged kinds and moves them home.
    EXPECT_EQ(log.front(), tilecallof(8400, 2400, patternkind(2, 8)));
    EXPECT_EQ(log.back(), tilecallof(8400, 2400, patternkind(2, 7)));
}

TEST_F(SwapTilesTest, AnEmptyCellSlidesAsKindZero) {
    g.state.board(6, 6) = 0;
    select(centre(6, 6), centre(7, 6));
    swaptiles(g);
    // The empty cell's first frame draws kind 0 at its own place, and after the swap the 0 sits in
    // (7, 6).
    EXPECT_EQ(log.front(), "drawtileat(7200,7200,0)");
    EXPECT_EQ(log.back(), tilecallof(7200, 7200, patternkind(7, 6)));
    EXPECT_EQ(g.state.board(7, 6), 0);
}

} // namespace
} // namespace quarnix::testkit
