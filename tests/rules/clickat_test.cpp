/*
 * Tests clickat and its helpers: where a press counts, how a first press selects, and how a second
 * swaps, slides back, deselects or is rejected, with the cascade a good swap sets off. In board
 * coordinates, cell n runs from n times 1200 up to the next cell, so the board spans 1200 to 10800
 * and a cell's middle lies 600 past its corner. Each case presses through the rulestest fixture
 * and compares the call log, board and score. Long runs of drawtileat calls are checked as counts
 * through collapseframes.
 */
#include "support/rulesfixture.h"

#include "rules/clickat.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>

namespace quarnix::testkit {
namespace {

class ClickAtTest : public rulestest {
  protected:
    ClickAtTest() { g.state.board = patternboard(); }
    // True when neither end of the selection is set: the state an ignored, rejected or finished
    // press must leave.
    bool nothingselected() const {
        return !g.state.selection.first.isset() && !g.state.selection.second.isset();
    }
};

TEST_F(ClickAtTest, PressesOffTheBoardOrOnItsEdgeAreIgnored) {
    // Both edges and anything beyond them are ignored on either axis; 1199.9 still falls short of
    // the first cell.
    const std::pair<float, float> presses[] = {
        {1200, 5000},  {10800, 5000}, {5000, 1200}, {5000, 10800}, {600, 600},
        {11000, 5000}, {5000, 12000}, {-15, 5000},  {5000, -30},   {1199.9f, 5000},
    };
    for (const auto& [x, y] : presses) {
        pressat(x, y);
        EXPECT_TRUE(log.empty()) << x << "," << y;
        EXPECT_TRUE(nothingselected());
    }
}

// The cell a press lands on, as a drag's release asks for it: none where clickat ignores it.
TEST(CellAt, IsTheCellAClickSelects) {
    EXPECT_EQ(cellat(1200, 5000), std::nullopt);
    EXPECT_EQ(cellat(5000, 10800), std::nullopt);
    EXPECT_EQ(cellat(-15, 5000), std::nullopt);
    // 1200.5 lies past the near edge, so unlike 1200 it counts and lands in cell 1.
    EXPECT_EQ(cellat(1200.5f, 1200.5f), (cell{1, 1}));
    EXPECT_EQ(cellat(2399.6f, 3001.5f), (cell{2, 2})); // rounded onto the next cell's edge
    // 10799.7 stays in cell 8 and does not become the far edge, which would be ignored.
    EXPECT_EQ(cellat(10799.7f, 10799.7f), (cell{8, 8}));
}

TEST_F(ClickAtTest, AFirstPressIsOutlinedBlueThenWhite) {
    pressat(2400.5f, 3001.5f); // rounded half to even
    // The selection is the rounded press point, not the cell's middle; both outlines are drawn
    // there.
    EXPECT_EQ(log, (calllog{"markcell(2400,3002,1)", "markcell(2400,3002,15)"}));
    EXPECT_EQ(g.state.selection.first, (point{2400, 3002}));
    EXPECT_FALSE(g.state.selection.second.isset());
}

TEST_F(ClickAtTest, APressJustShortOfTheFarEdgeStaysInTheLastCell) {
    pressat(10799.6f, 10799.7f);
    // The point is held at 10799, inside cell 8, rather than rounded up onto the edge at 10800.
    EXPECT_EQ(g.state.selection.first, (point{10799, 10799}));
}

// Keys press a cell, not a point: each press must play exactly as a click in the cell's middle,
// and a cell off the board must be ignored as a press off the board is.
TEST_F(ClickAtTest, APressOnACellPlaysAsAClickInItsMiddle) {
    const std::pair<cell, cell> pairs[] = {
        {{3, 3}, {4, 3}}, // lines up a run, then a cascade
        {{2, 2}, {2, 3}}, // lines up nothing
        {{2, 2}, {4, 4}}, // rejected with the warning
        {{8, 8}, {8, 8}}, // the same cell twice
    };
    // Each run starts from a fresh game, the cascade board, a full random queue and an empty log,
    // so the clicked and keyed runs draw the same kinds and their log, board and score can be
    // compared whole.
    const auto play = [&](const std::function<void(cell)>& pressed, cell from, cell to) {
        g.state = gamestate{};
        initgame(g.state);
        g.state.board = cascadeboard();
        random = scriptedrandom{&log};
        random.queuekinds(cascadekinds);
        log.clear();
        pressed(from);
        pressed(to);
        return std::tuple(log, g.state.board, g.state.score);
    };
    for (const auto& [from, to] : pairs) {
        const auto clicked = play([&](cell at) { press(at.row, at.column); }, from, to);
        const auto keyed = play([&](cell at) { presscell(g, at); }, from, to);
        EXPECT_EQ(keyed, clicked) << from.row << from.column << to.row << to.column;
    }
    // Rows and columns 0 and 9, and negatives, lie off the board's cells 1 to 8.
    for (const cell off : {cell{0, 4}, cell{9, 4}, cell{4, 0}, cell{4, 9}, cell{-1, -1}}) {
        log.clear();
        presscell(g, off);
        EXPECT_TRUE(log.empty()) << off.row << "," << off.column;
        EXPECT_TRUE(nothingselected());
    }
}

// What each press did, as the player is told it.
TEST_F(ClickAtTest, EveryPressSaysWhatItDid) {
    using kind = pressoutcome::kind;
    struct pair {
        const char* name;
        cell from, to;
        pressoutcome second;
    };
    // The 6 and 2 fit the cascade test's log: three cells emptied in row 4, then three in row 1.
    const pair pairs[] = {
        {"a move with a cascade", {3, 3}, {4, 3}, {kind::cleared, 6, 2}},
        {"neighbours that line up nothing", {2, 2}, {2, 3}, {kind::swappedback}},
        {"two apart", {2, 2}, {2, 4}, {kind::letgo}},
        {"diagonal", {2, 2}, {3, 3}, {kind::letgo}},
        {"one cell twice", {5, 5}, {5, 5}, {kind::letgo}},
    };
    for (const pair& p : pairs) {
        SCOPED_TRACE(p.name);
        // The board and the queue are refilled for each pair, because a cascade uses up kinds and
        // changes cells.
        g.state.board = cascadeboard();
        random = scriptedrandom{&log};
        random.queuekinds(cascadekinds);
        EXPECT_EQ(presscell(g, p.from), pressoutcome{kind::selected});
        EXPECT_EQ(presscell(g, p.to), p.second);
    }
    // A press off the board gives the default outcome.
    EXPECT_EQ(clickat(g, 600, 600), pressoutcome{});
}

struct rejection {
    const char* name;
    int r2, c2;
    const char* warning;
};

TEST_F(ClickAtTest, RejectedPairsWarnOnceInTheWholeRun) {
    const rejection firsts[] = {
        {"two apart", 2, 4, "warn(Must be ajacent!!!|You Messed up)"},
        {"diagonal", 3, 3, "warn(Must be ajacent!!! NOT DIAGONAL!!!|You Messed up)"},
    };
    for (const rejection& shown : firsts) {
        SCOPED_TRACE(shown.name);
        log.clear();
        // warnonce is set again so each warning is shown once; the first rejection clears it.
        g.state.warnonce = true;
        press(2, 2);
        log.clear();
        press(shown.r2, shown.c2);
        const point a = centre(2, 2);
        const point b = centre(shown.r2, shown.c2);
        // The second press is outlined, then both points are unmarked, then the warning is shown;
        // centre gives each cell's middle.
        EXPECT_EQ(log, (calllog{markcallof(b.x, b.y, 1), markcallof(a.x, a.y, 0),
                                markcallof(b.x, b.y, 0), shown.warning}));
        EXPECT_TRUE(nothingselected());
        EXPECT_FALSE(g.state.warnonce);

        // Later rejections of either kind just deselect.
        for (const rejection& later : firsts) {
            log.clear();
            press(2, 2);
            press(later.r2, later.c2);
            // Five calls: the first press's two outlines, then the second's outline and the two
            // unmarks, with no warning now that warnonce is false.
            EXPECT_EQ(log.size(), 5u);
            EXPECT_FALSE(log.back().starts_with("warn"));
            EXPECT_TRUE(nothingselected());
        }
    }
    // No rejection moves a tile.
    EXPECT_EQ(g.state.board, patternboard());
}

TEST_F(ClickAtTest, TheSameCellTwiceJustDeselects) {
    press(5, 5);
    log.clear();
    pressat(6500, 6500);
    // 6500 is inside cell (5,5) but off its middle, so the new outline and its unmark use 6500,
    // while the first selection, made at the middle, is unmarked at 6600.
    EXPECT_EQ(log, (calllog{"markcell(6500,6500,1)", "drawboard()", "markcell(6600,6600,0)",
                            "markcell(6500,6500,0)", "drawboard()"}));
    EXPECT_TRUE(nothingselected());
    EXPECT_EQ(g.state.board, patternboard());
}

TEST_F(ClickAtTest, ASwapThatLinesUpNothingSlidesBack) {
    g.state.score = 90;
    press(4, 4);
    log.clear();
    press(4, 5);
    // 484 tile draws are 121 frames of two tiles for the swap and as many again for the slide
    // back.
    EXPECT_EQ(collapseframes(log),
              (calllog{"markcell(6600,5400,1)", "drawtileat x 484", "drawboard()",
                       "markcell(5400,5400,0)", "markcell(6600,5400,0)", "drawboard()"}));
    // The slide back starts with the exchanged kind in the first cell: after the blue outline
    // and the 121 frames of two tiles each of the swap.
    constexpr std::size_t slideback = 1 + 121 * 2;
    // Tiles are drawn at a cell's corner: 4800 for cell 4.
    EXPECT_EQ(log[slideback], tilecallof(4800, 4800, patternkind(4, 5)));
    EXPECT_EQ(g.state.board, patternboard());
    // Nothing was cleared, so the score stays at 90.
    EXPECT_EQ(g.state.score, 90);
    EXPECT_TRUE(nothingselected());
}

// Moving the 1 at (3,3) down completes 1 1 1 in row 4; the refill brings 2 2 2 into row 1,
// which cascades once more.
class CascadeTest : public ClickAtTest {
  protected:
    CascadeTest() {
        g.state.board = cascadeboard();
        random = scriptedrandom{&log};
        random.queuekinds(cascadekinds);
    }
    void move() {
        // 4000,4000 falls in cell (3,3), and 4000,5000 in cell (4,3), since 5000 lies between 4800
        // and 6000.
        pressat(4000, 4000);
        log.clear();
        pressat(4000, 5000);
    }
};

TEST_F(CascadeTest, ClearsRedrawsRefillsAndRepeatsUntilSettled) {
    move();
    // Marks at 4800,4800 stand past row 4's run, at column 4; marks at 4800,1200 stand past row
    // 1's. Each adds 10, as clearruns scores.
    EXPECT_EQ(collapseframes(log), (calllog{"markcell(4000,5000,1)",
                                            "drawtileat x 242", // swap
                                            "markcell(4800,4800,0)",
                                            "showscore(10)", // clear row 4
                                            "markcell(4800,4800,0)",
                                            "showscore(20)", //
                                            "markcell(4800,4800,0)",
                                            "showscore(30)", //
                                            "drawboard()",
                                            "markcell(4000,4000,0)",
                                            "markcell(4000,5000,0)",
                                            "drawtileat x 1812", // 3 x (3 drops + entry)
                                            "markcell(4800,1200,0)",
                                            "showscore(40)", // cascade in row 1
                                            "markcell(4800,1200,0)",
                                            "showscore(50)", //
                                            "markcell(4800,1200,0)",
                                            "showscore(60)", //
                                            "drawboard()",
                                            "drawtileat x 723", // 3 entries
                                            "drawboard()"}));
    EXPECT_EQ(g.state.score, 60);
    // The cascade uses every queued kind.
    EXPECT_EQ(random.left(), 0u);
    const int row1[] = {5, 3, 6};
    // Columns 1 and 2 get row 3's kinds as the emptied row 4 fills from above; column 3 gets the
    // kind swapped up to (3,3), which came from (4,3).
    const int row4[] = {patternkind(3, 1), patternkind(3, 2), patternkind(4, 3)};
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(g.state.board(1, c), row1[c - 1]);
        EXPECT_EQ(g.state.board(4, c), row4[c - 1]);
    }
    EXPECT_TRUE(nothingselected());
}

TEST_F(CascadeTest, ScoreStopsAtTheLargestValue) {
    // The first emptied cell reaches 32760; the other five are shown as 32767.
    g.state.score = 32750;
    move();
    EXPECT_EQ(g.state.score, 32767);
    calllog scores;
    std::copy_if(log.begin(), log.end(), std::back_inserter(scores),
                 [](const std::string& call) { return call.starts_with("showscore("); });
    EXPECT_EQ(scores, (calllog{"showscore(32760)", "showscore(32767)", "showscore(32767)",
                               "showscore(32767)", "showscore(32767)", "showscore(32767)"}));
}

TEST_F(ClickAtTest, BeforeTheFirstDealAPairEmptiesAndRefillsTheWholeBoard) {
    g.state.board = {};
    for (int c = 1; c <= 8; ++c) {
        std::vector<int> column{7}; // the discarded first kind of the empty top cell
        // Kinds are queued from row 8 up to row 1, the order the refill must take for the board to
        // end as patternboard.
        for (int r = 8; r >= 1; --r) {
            column.push_back(patternkind(r, c));
        }
        random.queuekinds(column);
    }
    press(4, 4);
    press(5, 4);
    // 1280 is each of the 64 zeros scored once in a row run and again in a column run.
    EXPECT_EQ(g.state.score, 1280);
    EXPECT_EQ(g.state.board, patternboard());
    // The swap draws a zero tile at the corner of cell (4,4).
    EXPECT_NE(std::find(log.begin(), log.end(), "drawtileat(4800,4800,0)"), log.end());
    EXPECT_EQ(log.back(), "drawboard()");
}

} // namespace
} // namespace quarnix::testkit
