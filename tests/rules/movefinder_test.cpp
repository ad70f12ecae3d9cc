#include "support/boards.h"

#include "rules/movefinder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quarnix::testkit {
namespace {

TEST(MoveFinder, FindsTheSwapsThatLineUpARunAndThoseThatDoNot) {
    EXPECT_FALSE(hasrun(patternboard()));
    EXPECT_TRUE(legalmoves(patternboard()).empty());
    EXPECT_EQ(findmove(patternboard()), std::nullopt);
    // 8 rows of 7 side by side pairs, and as many pairs one above the other.
    EXPECT_EQ(idleswaps(patternboard()).size(), 2u * 8 * 7);

    // The 1 at (3, 3) moved down lines up row 4, and three more swaps line up a run: every
    // swap is either legal or idle, in reading order, and the first legal one is found.
    const boardgrid board = cascadeboard();
    const std::vector<cellswap> legal = legalmoves(board);
    const std::vector<cellswap> idle = idleswaps(board);
    EXPECT_EQ(legal, (std::vector<cellswap>{
                         {{3, 1}, {3, 2}}, {{3, 1}, {4, 1}}, {{3, 3}, {4, 3}}, {{5, 1}, {5, 2}}}));
    EXPECT_EQ(findmove(board), legal.front());
    EXPECT_EQ(idle.size() + legal.size(), 2u * 8 * 7);
    for (const cellswap& s : legal) {
        EXPECT_EQ(std::find(idle.begin(), idle.end(), s), idle.end());
    }
}

TEST(MoveFinder, SeesRunsInRowsAndColumnsAtEveryPlace) {
    for (int line = 1; line <= boardcells; ++line) {
        for (int first = 1; first + 2 <= boardcells; ++first) {
            boardgrid rows = patternboard();
            boardgrid columns = patternboard();
            for (int k = first; k < first + 3; ++k) {
                rows(line, k) = 9;
                columns(k, line) = 9;
            }
            EXPECT_TRUE(hasrun(rows)) << "row " << line << " from " << first;
            EXPECT_TRUE(hasrun(columns)) << "column " << line << " from " << first;
        }
    }
}

} // namespace
} // namespace quarnix::testkit
