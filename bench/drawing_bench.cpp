// CPU cost of drawing the board and the animation frames, on a 1x offscreen surface.
#include "drawing/boarddrawing.h"
#include "drawing/pacedview.h"
#include "files/bitmapfile.h"
#include "rules/clickat.h"
#include "rules/newgame.h"
#include "support/boards.h"
#include "support/directview.h"
#include "support/randommoves.h"
#include "support/stubs.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace quarnix {
namespace {

struct drawnboard {
    drawnboard() {
        canvas.resize(QSize(958, 795), 1.0);
        state.board = testkit::patternboard();
    }
    surface canvas;
    picturetable pictures{initpictures()};
    boardsnapshot state;
    boarddrawing drawing{canvas, pictures};
};

void BM_DrawboardKeepingPictures(benchmark::State& s) {
    drawnboard b;
    for (auto _ : s) {
        b.drawing.drawboard(b.state);
    }
}
BENCHMARK(BM_DrawboardKeepingPictures);

// The plain reading: every tile loads its picture from its file.
void BM_DrawboardLoadingEachPicture(benchmark::State& s) {
    drawnboard b;
    const picturefiles files = initpictures();
    for (auto _ : s) {
        b.canvas.clear();
        for (int r = 1; r <= boardcells; ++r) {
            for (int c = 1; c <= boardcells; ++c) {
                std::string problem;
                const auto picture =
                    loadbitmap(tiles::hostpath(files[b.state.board(r, c)]), problem);
                b.canvas.paintpicture(c * cellsize, r * cellsize, *picture);
            }
        }
    }
}
BENCHMARK(BM_DrawboardLoadingEachPicture);

// What the game window waits on as it is made: every picture and every larger version read
// and checked.
void BM_PictureTableMade(benchmark::State& s) {
    const picturefiles files = initpictures();
    for (auto _ : s) {
        picturetable table(files);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_PictureTableMade)->Unit(benchmark::kMillisecond);

// One frame of a swap: two tiles, each with its outline.
void BM_SwapFrame(benchmark::State& s) {
    drawnboard b;
    int e = 0;
    for (auto _ : s) {
        b.drawing.drawtileat(4800 + e, 4800, 3);
        b.drawing.drawtileat(6000 - e, 4800, 5);
        e = (e + 10) % 1200;
    }
}
BENCHMARK(BM_SwapFrame);

// A whole move with one cascade (2,656 frames), drawn unpaced. `paced_ms` is how long the game
// plays it (pacedview::playbacklength).
void BM_TypicalMoveAllFrames(benchmark::State& s) {
    drawnboard b;
    gamestate state;
    testkit::directview view(state, b.drawing);
    testkit::scriptedrandom random;
    testkit::fixedclock clock;
    game g{state, view, random, clock};
    initgame(state);
    const boardgrid start = testkit::cascadeboard();
    for (auto _ : s) {
        state.board = start;
        random.replay(testkit::cascadekinds);
        view.frames = 0;
        clickat(g, 4000, 4000);
        clickat(g, 4000, 5000);
    }
    s.counters["frames"] = static_cast<double>(view.frames);
    s.counters["paced_ms"] = std::chrono::duration<double, std::milli>(
                                 pacedview::playbacklength(view.frames, pacedview::baseframetime))
                                 .count();
}
BENCHMARK(BM_TypicalMoveAllFrames)->Unit(benchmark::kMillisecond);

// Moves as players make them, every frame drawn: a legal move chosen at random on boards the
// game deals. `frames` and `paced_ms` are per move, on average.
void BM_RandomLegalMoveAllFrames(benchmark::State& s) {
    drawnboard b;
    gamestate state;
    testkit::directview view(state, b.drawing);
    twisterrandom random(11);
    testkit::fixedclock clock(0, 1);
    game g{state, view, random, clock};
    initgame(state);
    deal(g);
    static const std::uint32_t seed = testkit::moveseed("drawing_bench");
    testkit::randommoves moves(seed);
    std::chrono::duration<double, std::milli> paced{};
    long played = 0;
    for (auto _ : s) {
        const long before = view.frames;
        moves.play(g);
        paced += pacedview::playbacklength(view.frames - before, pacedview::baseframetime);
        ++played;
    }
    s.counters["frames"] = static_cast<double>(view.frames) / static_cast<double>(played);
    s.counters["paced_ms"] = paced.count() / static_cast<double>(played);
    s.SetLabel("seed " + std::to_string(seed));
}
BENCHMARK(BM_RandomLegalMoveAllFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quarnix

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(QUARNIX_GAME_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
