// Long play without a screen: random presses on and off the board through the same rules the
// game window calls, with New Game now and then, checking the game after every press.
//
//   longplay <presses> <seed>
//
// Prints what it played and its resident memory before and after; exits 1 on the first
// broken rule, naming the press.
#include "rules/clickat.h"
#include "rules/newgame.h"
#include "support/boards.h"
#include "support/stubs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace quarnix {
namespace {

using testkit::centre;

long residentkb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

} // namespace
} // namespace quarnix

int main(int argc, char** argv) {
    using namespace quarnix;
    if (argc != 3) {
        std::fprintf(stderr, "usage: longplay <presses> <seed>\n");
        return 2;
    }
    const long presses = std::atol(argv[1]);
    std::mt19937 chance(static_cast<std::uint32_t>(std::atol(argv[2])));
    testkit::nullview view;
    twisterrandom random;
    testkit::fixedclock clock;
    gamestate state;
    game g{state, view, random, clock};
    initgame(g.state);

    const long startkb = residentkb();
    const auto start = std::chrono::steady_clock::now();
    bool dealt = false;
    long games = 0, moves = 0, saturated = 0;
    int best = 0;
    std::uniform_real_distribution<float> anywhere(-600.0f, 12600.0f);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> direction(0, 3);
    point planned;
    const auto fail = [&](long press, const char* what) {
        std::fprintf(stderr, "longplay: press %ld: %s\n", press, what);
        std::exit(1);
    };

    for (long press = 1; press <= presses; ++press) {
        // Now and then a new game; long games in between, so the score can reach its ceiling.
        if (chance() % 5000 == 0 || (press == 1 && percent(chance) < 50)) {
            clock.second = static_cast<int>(chance() % 60);
            deal(g);
            dealt = true;
            ++games;
            // Half the games start as if long played, so the score's ceiling is reached often.
            if (percent(chance) < 50) {
                g.state.score = 32500;
            }
        }
        const int16 before = g.state.score;
        const point first = g.state.selection.first;
        float x = anywhere(chance);
        float y = anywhere(chance);
        // Some pairs are good moves, so that long games reach the score's ceiling; some second
        // presses land beside the first more often than chance would have it.
        std::optional<cellswap> move;
        if (planned.isset()) {
            x = planned.x;
            y = planned.y;
            planned = {};
        } else if (!first.isset() && percent(chance) < 40 &&
                   (move = findmove(g.state.board)).has_value()) {
            x = centre(move->from).x;
            y = centre(move->from).y;
            planned = centre(move->to);
        } else if (first.isset() && percent(chance) < 60) {
            const int d = direction(chance);
            x = static_cast<float>(first.x + (d == 0 ? 1200 : d == 1 ? -1200 : 0));
            y = static_cast<float>(first.y + (d == 2 ? 1200 : d == 3 ? -1200 : 0));
        }
        clickat(g, x, y);

        const gamestate& s = g.state;
        if (first.isset() && !s.selection.first.isset()) {
            ++moves;
        }
        if (s.selection.second.isset()) {
            fail(press, "a second point is still selected");
        }
        if (s.score < before) {
            fail(press, "the score went down within a game");
        }
        if (s.score == INT16_MAX && before != INT16_MAX) {
            ++saturated;
        }
        best = std::max<int>(best, s.score);
        bool anytile = false;
        for (int r = 1; r <= boardcells; ++r) {
            for (int c = 1; c <= boardcells; ++c) {
                anytile = anytile || s.board(r, c) != 0;
            }
        }
        // Before the first deal the board may still be empty; after any fill it stays full.
        dealt = dealt || anytile;
        for (int r = 1; dealt && r <= boardcells; ++r) {
            for (int c = 1; c <= boardcells; ++c) {
                if (s.board(r, c) < 1 || s.board(r, c) > tilekinds) {
                    fail(press, "a cell is empty or holds no kind");
                }
            }
        }
        // Every press returns with the board settled: no run is left standing.
        if (dealt && hasrun(s.board)) {
            fail(press, "a run was left on the board");
        }
        if (view.fault != nullptr) {
            fail(press, view.fault);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld presses, %ld pairs played, %ld games, best score %d, reached 32767 %ld "
                "times, %d warnings, %.2f s\n",
                presses, moves, games, best, saturated, view.warnings, seconds);
    std::printf("resident memory: %ld kB at start, %ld kB at end\n", startkb, residentkb());
    std::printf("longplay: 1 passed, 0 failed\n");
    return 0;
}
