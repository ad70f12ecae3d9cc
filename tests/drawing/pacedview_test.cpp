// The paced animation on the offscreen platform, with a short frame time.
#include "../support/rulesfixture.h"

#include "drawing/boarddrawing.h"
#include "drawing/pacedview.h"
#include "rules/swaptiles.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

using namespace std::chrono_literals;

// The board drawing on its own surface, standing in for the game window.
class surfaceview final : public boardview {
  public:
    explicit surfaceview(picturetable& pictures) : drawing(canvas, pictures, shown) {
        canvas.resize(QSize(958, 795), 1.0);
    }
    void drawboard() override { drawing.drawboard(); }
    void markcell(int x, int y, int colour) override { drawing.markcell(x, y, colour); }
    void drawtileat(int x, int y, int kind) override { drawing.drawtileat(x, y, kind); }
    void showscore(const std::string& text) override { scores.push_back(text); }
    void warn(const std::string&, const std::string&) override {}

    surface canvas;
    gamestate shown;
    boarddrawing drawing;
    std::vector<std::string> scores;
};

class PacedViewTest : public ::testing::Test {
  protected:
    PacedViewTest() {
        live.board = testing::patternboard();
        live.slidestep = 10;
        live.selection = {testing::centre(4, 4), testing::centre(4, 5)};
        paced.setframetime(50us);
        paced.setpresentinterval(1ms);
    }
    void waitforplayback() {
        while (paced.playing()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    // The same swap drawn straight onto a surface, as the rules draw it.
    QImage unpacedswap() {
        surfaceview direct(pictures);
        testing::calllog log;
        testing::scriptedrandom random(log);
        testing::fixedclock clock;
        game g{live, direct, random, clock};
        g.state.board = testing::patternboard();
        swaptiles(g);
        return direct.canvas.image();
    }

    picturetable pictures{initpictures()};
    gamestate live;
    surfaceview target{pictures};
    int presents = 0;
    pacedview paced{live, target.shown, target, [this] { ++presents; }};
    testing::calllog log;
    testing::scriptedrandom random{log};
    testing::fixedclock clock;
    game g{{}, paced, random, clock};
};

TEST_F(PacedViewTest, EveryFrameLandsJustAsWhenDrawnUnpaced) {
    g.state = live;
    swaptiles(g);
    EXPECT_TRUE(paced.playing()); // the rules are done; the frames are still to come
    waitforplayback();
    EXPECT_GT(presents, 0);
    EXPECT_EQ(target.canvas.image(), unpacedswap());
}

TEST_F(PacedViewTest, CommandsMadeDuringPlaybackRunAfterItInOrder) {
    g.state = live;
    swaptiles(g);
    std::vector<std::string> ran;
    paced.whenidle([&] {
        ran.push_back(paced.playing() ? "first, too early" : "first");
        EXPECT_EQ(target.canvas.image(), unpacedswap());
    });
    paced.whenidle([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    waitforplayback();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PacedViewTest, CommandsAndCallsWhileIdleRunAtOnce) {
    bool ran = false;
    paced.whenidle([&] { ran = true; });
    EXPECT_TRUE(ran);
    paced.showscore("40");
    paced.endframe(); // a frame that drew nothing costs no time
    EXPECT_FALSE(paced.playing());
    EXPECT_EQ(target.scores, std::vector<std::string>{"40"});
}

TEST_F(PacedViewTest, ARedrawAskedForDuringPlaybackWaitsForItsEnd) {
    g.state = live;
    swaptiles(g);
    g.state.board(1, 1) = 0; // the live game moves on; the screen must not jump ahead
    live = g.state;
    paced.redraw();
    EXPECT_EQ(target.shown.board, boardgrid{});
    waitforplayback();
    EXPECT_EQ(target.shown.board, live.board);
}

TEST_F(PacedViewTest, ScoresAndRedrawsKeepTheirPlaceAmongTheFrames) {
    g.state = live;
    swaptiles(g);
    paced.showscore("10");
    paced.drawboard();
    EXPECT_TRUE(target.scores.empty());
    waitforplayback();
    EXPECT_EQ(target.scores, std::vector<std::string>{"10"});
}

TEST_F(PacedViewTest, AtZeroFrameTimeEverythingIsDrawnAsItComes) {
    paced.setframetime(0us);
    g.state = live;
    swaptiles(g);
    EXPECT_FALSE(paced.playing());
    EXPECT_EQ(target.canvas.image(), unpacedswap());
}

} // namespace
} // namespace quarnix
