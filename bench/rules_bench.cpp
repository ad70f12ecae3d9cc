// CPU cost of the rules with a view that draws nothing.
#include "rules/clearruns.h"
#include "rules/clickat.h"
#include "rules/newgame.h"
#include "support/boards.h"
#include "support/randommoves.h"
#include "support/stubs.h"

#include <benchmark/benchmark.h>

namespace quarnix {
namespace {

using testkit::fixedclock;
using testkit::nullview;

void BM_Deal(benchmark::State& state) {
    nullview view;
    twisterrandom random;
    fixedclock clock(0, 1); // a new second for every deal
    gamestate played;
    game g{played, view, random, clock};
    initgame(g.state);
    for (auto _ : state) {
        deal(g);
        benchmark::DoNotOptimize(g.state.board);
    }
}
BENCHMARK(BM_Deal);

void BM_MoveWithCascade(benchmark::State& state) {
    nullview view;
    testkit::scriptedrandom random;
    fixedclock clock;
    gamestate played;
    game g{played, view, random, clock};
    initgame(g.state);
    const boardgrid start = testkit::cascadeboard();
    for (auto _ : state) {
        g.state.board = start;
        g.state.score = 0;
        random.replay(testkit::cascadekinds);
        clickat(g, 4000, 4000);
        clickat(g, 4000, 5000);
        benchmark::DoNotOptimize(g.state.score);
    }
    if (g.state.score != 60) {
        state.SkipWithError("the move did not cascade as planned");
    }
}
BENCHMARK(BM_MoveWithCascade);

// Moves as players make them: a legal move chosen at random on boards the game deals (a board
// with none is dealt again, within the timing). Choosing the move is timed too.
void BM_RandomLegalMove(benchmark::State& state) {
    nullview view;
    twisterrandom random(11);
    fixedclock clock(0, 1);
    gamestate played;
    game g{played, view, random, clock};
    initgame(g.state);
    deal(g);
    static const std::uint32_t seed = testkit::moveseed("rules_bench");
    testkit::randommoves moves(seed);
    for (auto _ : state) {
        moves.play(g);
    }
    state.SetLabel("seed " + std::to_string(seed));
}
BENCHMARK(BM_RandomLegalMove);

void BM_ClearRunsOnSettledBoard(benchmark::State& state) {
    nullview view;
    twisterrandom random;
    fixedclock clock;
    gamestate played;
    game g{played, view, random, clock};
    initgame(g.state);
    deal(g);
    for (auto _ : state) {
        benchmark::DoNotOptimize(clearruns(g));
    }
}
BENCHMARK(BM_ClearRunsOnSettledBoard);

} // namespace
} // namespace quarnix

BENCHMARK_MAIN();
