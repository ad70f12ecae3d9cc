/*
 * Tests clearruns on boards drawn over the run-free patternboard: which runs of three or more in a
 * row or column it empties, the 10 points each emptied cell adds, the markcell and showscore calls
 * it logs per cell, and the cap on the score. Each case sets the board and score through the
 * rulestest fixture and then reads the fixture's call log. The expected scores show that rows are
 * cleared before columns are checked, so a column crossing an emptied row run is cut short.
 */
#include "support/rulesfixture.h"

#include "rules/clearruns.h"

namespace quarnix::testkit {
namespace {

class ClearRunsTest : public rulestest {
  protected:
    ClearRunsTest() { g.state.board = patternboard(); }

    // Counts the zeros on the 1 to boardcells grid; the pair layout expects 0, so patternboard
    // itself holds none.
    int emptycells() const {
        int n = 0;
        for (int r = 1; r <= boardcells; ++r) {
            for (int c = 1; c <= boardcells; ++c) {
                n += g.state.board(r, c) == 0;
            }
        }
        return n;
    }
};

// Layouts drawn over the run-free pattern: rows first (row, column, kinds), then columns.
struct layout {
    const char* name;
    std::vector<std::tuple<int, int, std::string>> rows;
    std::vector<std::tuple<int, int, std::string>> columns;
    // Ten per emptied cell, counted again when a cell's zero joins a new run, as in the stacked
    // layout.
    int score;
    int emptied;
};

TEST_F(ClearRunsTest, ScoresTenPerEmptiedCellForEachLayout) {
    // A short arm's two 2s only make a run with row 4's cell, which the row clearing has already
    // emptied, so only 30 is scored; a long arm's three 2s make a run of their own and add 30.
    const layout layouts[] = {
        {"run of three", {{4, 1, "111"}}, {}, 30, 3},
        {"run of four", {{4, 1, "3333"}}, {}, 40, 4},
        {"run of five", {{4, 2, "22222"}}, {}, 50, 5},
        {"run of six", {{4, 3, "111111"}}, {}, 60, 6},
        {"run of seven", {{4, 1, "2222222"}}, {}, 70, 7},
        {"full row of eight", {{4, 1, "22222222"}}, {}, 80, 8},
        {"column run of three", {}, {{6, 8, "222"}}, 30, 3},
        {"two runs in one row", {{4, 1, "111"}, {4, 5, "222"}}, {}, 60, 6},
        {"a pair is left alone", {{4, 1, "11"}, {6, 4, "33"}}, {}, 0, 0},
        {"L with a short arm", {{4, 1, "222"}}, {{5, 1, "22"}}, 30, 3},
        {"L with a long arm", {{4, 1, "222"}}, {{5, 1, "222"}}, 60, 6},
        {"T", {{4, 1, "222"}}, {{5, 2, "222"}}, 60, 6},
        {"cross", {{4, 1, "222"}}, {{2, 2, "22"}, {5, 2, "22"}}, 30, 3},
        // Three stacked row runs leave columns of zeros that are emptied and scored again.
        {"stacked", {{3, 1, "111"}, {4, 1, "222"}, {5, 1, "333"}}, {}, 180, 9},
    };
    for (const layout& l : layouts) {
        SCOPED_TRACE(l.name);
        // The board and score are reset for each layout so layouts never add up.
        g.state.board = patternboard();
        g.state.score = 0;
        for (const auto& [row, column, kinds] : l.rows) {
            setrow(row, column, kinds);
        }
        for (const auto& [row, column, kinds] : l.columns) {
            setcolumn(row, column, kinds);
        }
        // The return value says whether anything was emptied.
        EXPECT_EQ(clearruns(g), l.score > 0);
        EXPECT_EQ(g.state.score, l.score);
        EXPECT_EQ(emptycells(), l.emptied);
    }
}

TEST_F(ClearRunsTest, MarksWhereTheScanStandsAndShowsEveryPoint) {
    setrow(2, 3, "333");    // mid-row: the scan stands on column 6
    setrow(5, 6, "333");    // end of row: the scan stands past the board, x = 10800
    setcolumn(6, 2, "444"); // end of column: y = 10800
    g.state.score = 7;
    // All three cells of a run are marked at one point, cell index times 1200, and each adds 10 to
    // the score shown: 7 becomes 17, 27 and so on up to 97.
    ASSERT_TRUE(clearruns(g));
    EXPECT_EQ(log, (calllog{
                       "markcell(7200,2400,0)", "showscore(17)",  //
                       "markcell(7200,2400,0)", "showscore(27)",  //
                       "markcell(7200,2400,0)", "showscore(37)",  //
                       "markcell(10800,6000,0)", "showscore(47)", //
                       "markcell(10800,6000,0)", "showscore(57)", //
                       "markcell(10800,6000,0)", "showscore(67)", //
                       "markcell(2400,10800,0)", "showscore(77)", //
                       "markcell(2400,10800,0)", "showscore(87)", //
                       "markcell(2400,10800,0)", "showscore(97)", //
                   }));
}

TEST_F(ClearRunsTest, ABoardWithoutRunsIsLeftExactlyAsItWas) {
    g.state.score = 40;
    EXPECT_FALSE(clearruns(g));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(g.state.board, patternboard());
    EXPECT_EQ(g.state.score, 40);
}

TEST_F(ClearRunsTest, AnEmptyBoardScoresEveryCellTwice) {
    // Every row is a run of eight zeros, 64 cells at 10 is 640, and the columns score them all
    // again for 1280; 128 marks plus 128 scores make the 256 calls, the first in row 1 past column
    // 8.
    g.state.board = {};
    EXPECT_TRUE(clearruns(g));
    EXPECT_EQ(g.state.score, 1280);
    EXPECT_EQ(log.size(), 256u);
    EXPECT_EQ(log.front(), "markcell(10800,1200,0)");
    EXPECT_EQ(log.back(), "showscore(1280)");
}

TEST_F(ClearRunsTest, ScoreStopsAtTheLargestValueInsteadOfWrapping) {
    // 32740 becomes 32750, then 32760, then would pass 32767 and stays there for cells seven and
    // eight; log[size-3] is the seventh cell's showscore.
    setrow(4, 1, "22222222");
    g.state.score = 32740;
    ASSERT_TRUE(clearruns(g));
    EXPECT_EQ(g.state.score, 32767);
    EXPECT_EQ(log.back(), "showscore(32767)");
    EXPECT_EQ(log[log.size() - 3], "showscore(32767)");
}

} // namespace
} // namespace quarnix::testkit
