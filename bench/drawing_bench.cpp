// CPU cost of drawing the board and the animation frames, on a 1x offscreen surface.
#include "drawing/boarddrawing.h"
#include "rules/clickat.h"
#include "rules/newgame.h"
#include "support/boards.h"
#include "support/stubs.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace quarnix {
namespace {

struct drawnboard {
    drawnboard() {
        canvas.resize(QSize(958, 795), 1.0);
        state.board = testing::patternboard();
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
                const auto picture = loadbitmap(hostpath(files[b.state.board(r, c)]), problem);
                b.canvas.paintpicture(c * cellsize, r * cellsize, *picture);
            }
        }
    }
}
BENCHMARK(BM_DrawboardLoadingEachPicture);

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

// The rules' calls drawn straight onto the surface, counting the frames that draw.
class drawingview final : public boardview {
  public:
    drawingview(drawnboard& b, const gamestate& live) : b_(b), live_(live) {}
    void drawboard() override { b_.drawing.drawboard(boardsnapshot::of(live_)); }
    void markcell(int x, int y, int colour) override { b_.drawing.markcell(x, y, colour); }
    void drawtileat(int x, int y, int kind) override {
        b_.drawing.drawtileat(x, y, kind);
        ++tiles;
    }
    void showscore(const std::string&) override {}
    void warn(const std::string&, const std::string&) override {}
    void endframe() override {
        frames += tiles > 0;
        tiles = 0;
    }
    int tiles = 0;
    long frames = 0;

  private:
    drawnboard& b_;
    const gamestate& live_;
};

// A whole move with one cascade (2,656 frames, 2.66 s at 1 ms a frame), drawn unpaced.
void BM_TypicalMoveAllFrames(benchmark::State& s) {
    drawnboard b;
    gamestate state;
    drawingview view(b, state);
    testing::scriptedrandom random;
    testing::fixedclock clock;
    game g{state, view, random, clock};
    initgame(state);
    const boardgrid start = testing::cascadeboard();
    for (auto _ : s) {
        state.board = start;
        random.replay(testing::cascadekinds);
        view.frames = 0;
        clickat(g, 4000, 4000);
        clickat(g, 4000, 5000);
    }
    s.counters["frames"] = static_cast<double>(view.frames);
    s.counters["paced_ms"] = static_cast<double>(view.frames); // one frame a millisecond
}
BENCHMARK(BM_TypicalMoveAllFrames)->Unit(benchmark::kMillisecond);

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
