/*
 * Checks refill, which fills empty cells column by column. Tiles above a gap drop one cell at a
 * time, bottom-most first, and new kinds from the random source slide in from above the board. The
 * log records each drawn tile frame in steps of 10 twips, and the board and the draw count show
 * the final result.
 */
#include "support/rulesfixture.h"

#include "rules/refill.h"

namespace quarnix::testkit {
namespace {

class RefillTest : public rulestest {
  protected:
    // Starting from the pattern means the only gaps are the cells each test empties.
    RefillTest() { g.state.board = patternboard(); }

    // The frames of one tile sliding down a column from y = from to y = to.
    static calllog frames(int column, int from, int to, int kind) {
        calllog out;
        // A drop of one cell (1200 twips) in steps of 10 gives 121 frames, including both ends.
        for (int y = from; y <= to; y += 10) {
            out.push_back(tilecallof(column * 1200, y, kind));
        }
        return out;
    }
    static void append(calllog& to, const calllog& more) {
        to.insert(to.end(), more.begin(), more.end());
    }
};

TEST_F(RefillTest, DropsTheTilesAboveBottomMostFirstThenSlidesANewOneIn) {
    g.state.board(5, 3) = 0;
    random.queuekinds({6});
    refill(g, true);

    calllog expected;
    for (int n = 5; n >= 2; --n) {
        // For n = 5, the kind from row 4 slides from y 4800 to 6000; then row 3's tile falls into
        // row 4, and so on up to row 1.
        append(expected, frames(3, (n - 1) * 1200, n * 1200, patternkind(n - 1, 3)));
    }
    // The new tile enters from one cell above the board and travels two cells, giving 241 frames.
    append(expected, frames(3, -1200, 1200, 6));
    EXPECT_EQ(log, expected);
    EXPECT_EQ(view.frames, 725); // 4 drops of 121, one entry of 241

    boardgrid board = patternboard();
    for (int r = 5; r >= 2; --r) {
        board(r, 3) = static_cast<int16>(patternkind(r - 1, 3));
    }
    board(1, 3) = 6;
    EXPECT_EQ(g.state.board, board);
    EXPECT_EQ(random.draws, 1);
}

TEST_F(RefillTest, AnEmptyTopCellTakesTwoKindsAndShowsOnlyTheSecond) {
    g.state.board(1, 8) = 0;
    random.queuekinds({2, 5});
    refill(g, true);
    EXPECT_EQ(log, frames(8, -1200, 1200, 5));
    EXPECT_EQ(view.frames, 2 * 241); // the first entry's frames run but draw nothing
    EXPECT_EQ(g.state.board(1, 8), 5);
    EXPECT_EQ(random.draws, 2);
}

TEST_F(RefillTest, StackedGapsTakeTheTilesAboveDownTogether) {
    // The three cells from row 3 down (rows 3 to 5) of column 4 are emptied. Rows 1 and 2 drop
    // three cells, and the draws 1, 2, 3 fill rows 3, 2, 1 in that order.
    setcolumn(3, 4, "000");
    random.queuekinds({1, 2, 3});
    refill(g, true);
    EXPECT_EQ(g.state.board(5, 4), patternkind(2, 4));
    EXPECT_EQ(g.state.board(4, 4), patternkind(1, 4));
    EXPECT_EQ(g.state.board(3, 4), 1);
    EXPECT_EQ(g.state.board(2, 4), 2);
    EXPECT_EQ(g.state.board(1, 4), 3);
    EXPECT_EQ(g.state.board(6, 4), patternkind(6, 4));
}

TEST_F(RefillTest, AnEmptyColumnTakesNineKindsAndKeepsTheLastEight) {
    setcolumn(1, 2, "00000000");
    // The first draw, 7, is discarded as for any empty top cell. The rest fill from row 8 upward,
    // so row 1 keeps the last draw.
    random.queuekinds({7, 1, 2, 3, 4, 5, 6, 7, 1});
    refill(g, true);
    EXPECT_EQ(random.draws, 9);
    const int expected[] = {1, 7, 6, 5, 4, 3, 2, 1}; // row 1 got the last kind
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(g.state.board(r, 2), expected[r - 1]) << "row " << r;
    }
}

TEST_F(RefillTest, WithoutAnimationEndsOnTheSameBoardAndDrawsNothing) {
    const auto gappy = [this] {
        g.state.board = patternboard();
        setcolumn(1, 1, "00");
        setcolumn(4, 5, "000");
        g.state.board(8, 8) = 0;
    };
    // Six cells are empty, and the empty top cell of column 1 takes the one extra draw.
    const std::vector<int> kinds{3, 4, 5, 6, 7, 1, 2}; // exactly the seven draws

    gappy();
    random.queuekinds(kinds);
    refill(g, true);
    const boardgrid animated = g.state.board;
    EXPECT_FALSE(log.empty());

    log.clear();
    gappy();
    random.queuekinds(kinds);
    refill(g, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(g.state.board, animated);
    // The draw count is cumulative: both runs use seven, so leaving out animation changes no draw.
    EXPECT_EQ(random.draws, 2 * 7);
}

TEST_F(RefillTest, AFullBoardIsLeftAlone) {
    // With no gaps, refill draws nothing and shows nothing.
    refill(g, true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(g.state.board, patternboard());
}

} // namespace
} // namespace quarnix::testkit
