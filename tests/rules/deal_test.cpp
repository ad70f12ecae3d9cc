/*
 * Checks dealing a new game. initgame sets only the fixed game constants. deal, run against the
 * recording fixture with queued kinds and a fixed clock second, reseeds, draws, settles any runs
 * and then resets the score and the selection. DealBoards then uses the real generator with a
 * fixed seed to check that many deals are full, settled, varied and repeatable from the seed and
 * the clock seconds alone.
 */
#include "support/boards.h"
#include "support/rulesfixture.h"

#include "rules/clearruns.h"
#include "rules/newgame.h"

#include <array>
#include <set>

namespace quarnix::testkit {
namespace {

using DealTest = rulestest;

TEST_F(DealTest, InitgameSetsTheGameConstantsOnly) {
    gamestate state;
    state.score = 5;
    initgame(state);
    EXPECT_EQ(state.tilepoints, 10);
    EXPECT_EQ(state.slidestep, 10);
    EXPECT_TRUE(state.warnonce);
    // The score and the empty board come through untouched, so initgame leaves everything but the
    // constants alone.
    EXPECT_EQ(state.score, 5);
    EXPECT_EQ(state.board, boardgrid{});
}

// Row 1 opens with three 1s; the settling refill brings 4, 6, 4 (each after a discarded draw).
TEST_F(DealTest, RunsTheTenStepsInOrder) {
    std::vector<int> kinds;
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            // Row 1 columns 1 to 3 hold a run of 1s and every other cell follows the pattern, so
            // exactly one run needs settling after the 64 draws.
            kinds.push_back(r == 1 && c <= 3 ? 1 : patternkind(r, c));
        }
    }
    random.queuekinds(kinds);
    // Each of the three cleared top-row cells takes two draws and keeps only the second, which
    // gives 4, 6, 4 and brings the total to 64 + 6 = 70 draws.
    random.queuekinds({7, 4, 7, 6, 7, 4});
    g.state.score = 50;
    g.state.warnonce = false;
    // A set selection shows up in the log as markcell(3000,3000,0) and must be unset afterwards.
    g.state.selection.first = {3000, 3000};
    clock.second = 37;

    deal(g);

    // The old score 50 is shown first. Then 37 (the clock second) is reseeded, and settling adds
    // 10 per cleared tile (50 to 80), yet the score still ends at 0.
    EXPECT_EQ(log, (calllog{"reseed(420)", "showscore(50)", "reseed(37)", "drawboard()",
                            "markcell(4800,1200,0)", "showscore(60)", "markcell(4800,1200,0)",
                            "showscore(70)", "markcell(4800,1200,0)", "showscore(80)",
                            "markcell(3000,3000,0)", "markcell(0,0,0)", "drawboard()",
                            "showscore(:)-~)"}));
    EXPECT_EQ(random.draws, 70);
    boardgrid expected = patternboard();
    expected(1, 1) = 4;
    expected(1, 2) = 6;
    expected(1, 3) = 4;
    EXPECT_EQ(g.state.board, expected);
    EXPECT_EQ(g.state.score, 0);
    EXPECT_FALSE(g.state.selection.first.isset());
    EXPECT_FALSE(g.state.selection.second.isset());
    EXPECT_FALSE(g.state.warnonce);
}

// The real generator, fixed at a known start, dealing boards the way the game does.
class DealBoards : public ::testing::Test {
  protected:
    // initgame runs once here, since deal does not set the constants.
    DealBoards() { initgame(state); }
    boardgrid dealnew(int second) {
        clock.second = second;
        deal(g);
        return state.board;
    }

    nullview view;
    // The fixed seed makes every count and threshold below repeatable.
    twisterrandom random{2024};
    fixedclock clock;
    gamestate state;
    // g is declared last because members are built in declaration order, and g takes the four
    // members above by reference.
    game g{state, view, random, clock};
};

// Every second of the minute: settled, full boards of all kinds.
TEST_F(DealBoards, AreFullSettledAndUseEveryKind) {
    std::array<int, 8> counts{};
    for (int second = 0; second < 60; ++second) {
        const boardgrid board = dealnew(second);
        ASSERT_FALSE(hasrun(board)) << "second " << second;
        for (int r = 1; r <= boardcells; ++r) {
            for (int c = 1; c <= boardcells; ++c) {
                ASSERT_GE(board(r, c), 1);
                ASSERT_LE(board(r, c), 7);
                ++counts[board(r, c)];
            }
        }
        EXPECT_EQ(state.score, 0);
        // On a settled board clearruns finds nothing to clear.
        EXPECT_FALSE(clearruns(g));
    }
    // 3,840 tiles: each middle kind near 640, the end kinds near 320. A fixed start.
    for (int k = 2; k <= 6; ++k) {
        EXPECT_GT(counts[k], 500) << "kind " << k;
        EXPECT_GT(counts[k], counts[1]);
        EXPECT_GT(counts[k], counts[7]);
    }
    EXPECT_GT(counts[1], 150);
    EXPECT_GT(counts[7], 150);
}

TEST_F(DealBoards, AreNewInEveryGameEvenWithinOneSecond) {
    const boardgrid first = dealnew(12);
    // The same second 12 gives a different board because the generator's state carries over from
    // the first deal.
    EXPECT_NE(dealnew(12), first);

    std::set<boardgrid> seen;
    constexpr int deals = 10000;
    for (int i = 0; i < deals; ++i) {
        seen.insert(dealnew(i % 60));
    }
    // Up to 10 duplicates among 10000 deals are tolerated.
    EXPECT_GE(seen.size(), 9990u);
}

TEST_F(DealBoards, FollowFromTheStartingStateAlone) {
    twisterrandom again{2024};
    gamestate otherstate;
    // Both games share the clock, which dealnew sets just before deal(g), so deal(other) reads the
    // same second.
    game other{otherstate, view, again, clock};
    initgame(otherstate);
    for (int i = 0; i < 50; ++i) {
        const boardgrid mine = dealnew(i % 60);
        deal(other);
        ASSERT_EQ(otherstate.board, mine) << "deal " << i;
    }
}

} // namespace
} // namespace quarnix::testkit
