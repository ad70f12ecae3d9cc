// Long play without a screen: random presses on and off the board through the same rules the
// game window calls, with New Game now and then, checking the game after every press.
//
//   longplay <presses> <seed>
//
// Prints what it played and its resident memory before and after; exits 1 on the first
// broken rule, naming the press.
#include "../support/boardchecks.h"
#include "rules/clickat.h"
#include "rules/newgame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace quarnix {
namespace {

using testing::hasrun;

// Draws nothing, but checks that everything the rules ask to draw makes sense.
class checkingview final : public boardview {
  public:
    void drawboard() override {}
    void markcell(int, int, int colour) override {
        check(colour == 0 || colour == 1 || colour == 15, "markcell colour");
    }
    void drawtileat(int, int, int kind) override { check(kind >= 0 && kind <= 7, "tile kind"); }
    void showscore(const std::string& text) override { check(!text.empty(), "score text"); }
    void warn(const std::string&, const std::string&) override { ++warnings; }
    static void check(bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "longplay: bad %s\n", what);
            std::exit(1);
        }
    }
    int warnings = 0;
};

class fixedclock final : public clocksource {
  public:
    int secondofminute() override { return second; }
    int second = 0;
};

// The first swap, in reading order, that lines up a run: the cells as two twip points.
bool findmove(const boardgrid& board, point& a, point& b) {
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                if (r + dr > boardcells || c + dc > boardcells) {
                    continue;
                }
                boardgrid trial = board;
                std::swap(trial(r, c), trial(r + dr, c + dc));
                if (hasrun(trial)) {
                    a = {static_cast<int16>(c * cellsize + 600),
                         static_cast<int16>(r * cellsize + 600)};
                    b = {static_cast<int16>((c + dc) * cellsize + 600),
                         static_cast<int16>((r + dr) * cellsize + 600)};
                    return true;
                }
            }
        }
    }
    return false;
}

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
    checkingview view;
    twisterrandom random;
    fixedclock clock;
    game g{{}, view, random, clock};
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
        point movefrom, moveto;
        if (planned.isset()) {
            x = planned.x;
            y = planned.y;
            planned = {};
        } else if (!first.isset() && percent(chance) < 40 &&
                   findmove(g.state.board, movefrom, moveto)) {
            x = movefrom.x;
            y = movefrom.y;
            planned = moveto;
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
