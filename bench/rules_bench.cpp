// CPU cost of the rules with a view that draws nothing.
#include "rules/clearruns.h"
#include "rules/clickat.h"
#include "rules/newgame.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace quarnix {
namespace {

class nullview final : public boardview {
  public:
    void drawboard() override {}
    void markcell(int, int, int) override {}
    void drawtileat(int x, int y, int kind) override { benchmark::DoNotOptimize(x + y + kind); }
    void showscore(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void warn(const std::string&, const std::string&) override {}
};

class fixedclock final : public clocksource {
  public:
    int secondofminute() override { return second++ % 60; }
    int second = 0;
};

// Replays a fixed list of kinds so every move cascades the same way.
class replayrandom final : public randomsource {
  public:
    explicit replayrandom(std::vector<int> kinds) : kinds_(std::move(kinds)) {}
    float next() override {
        const int k = kinds_[next_++ % kinds_.size()];
        return static_cast<float>(k - 1) / 6.0f;
    }
    void reseed(int) override { next_ = 0; }

  private:
    std::vector<int> kinds_;
    std::size_t next_ = 0;
};

void BM_Deal(benchmark::State& state) {
    nullview view;
    twisterrandom random;
    fixedclock clock;
    game g{{}, view, random, clock};
    initgame(g.state);
    for (auto _ : state) {
        deal(g);
        benchmark::DoNotOptimize(g.state.board);
    }
}
BENCHMARK(BM_Deal);

// A board with no equal neighbours; moving the 1 at (3,3) down completes a run in row 4,
// and the new tiles make a second run in row 1 that cascades.
boardgrid cascadeboard() {
    boardgrid b;
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            b(r, c) = static_cast<int16>((r + 2 * c) % tilekinds + 1);
        }
    }
    b(4, 1) = 1;
    b(4, 2) = 1;
    b(3, 3) = 1;
    return b;
}

void BM_MoveWithCascade(benchmark::State& state) {
    nullview view;
    replayrandom random({2, 2, 2, 1, 5, 1, 3, 1, 6});
    fixedclock clock;
    game g{{}, view, random, clock};
    initgame(g.state);
    const boardgrid start = cascadeboard();
    for (auto _ : state) {
        g.state.board = start;
        g.state.score = 0;
        random.reseed(0);
        clickat(g, 4000, 4000);
        clickat(g, 4000, 5000);
        benchmark::DoNotOptimize(g.state.score);
    }
    if (g.state.score != 60) {
        state.SkipWithError("the move did not cascade as planned");
    }
}
BENCHMARK(BM_MoveWithCascade);

void BM_ClearRunsOnSettledBoard(benchmark::State& state) {
    nullview view;
    twisterrandom random;
    fixedclock clock;
    game g{{}, view, random, clock};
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
