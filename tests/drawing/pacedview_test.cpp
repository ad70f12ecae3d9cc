// The paced animation on the offscreen platform, with a short frame time.
#include "support/rulesfixture.h"

#include "drawing/pacedview.h"
#include "drawing/screenview.h"
#include "rules/swaptiles.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

using namespace std::chrono_literals;

// A game window's screen: a surface, a score label and the window that owns them.
struct screen {
    explicit screen(picturetable& pictures) : view(canvas, pictures, scorelabel, owner) {
        canvas.resize(QSize(958, 795), 1.0);
    }
    surface canvas;
    QWidget owner;
    QLabel scorelabel;
    screenview view;
};

// Plays the rules' calls straight onto a screen, as the rules draw them.
class unpacedview final : public boardview {
  public:
    unpacedview(const gamestate& live, screenview& target) : live_(live), target_(target) {}
    void drawboard() override { target_.drawboard(boardsnapshot::of(live_)); }
    void markcell(int x, int y, int colour) override { target_.markcell(x, y, colour); }
    void drawtileat(int x, int y, int kind) override { target_.drawtileat(x, y, kind); }
    void showscore(const std::string& text) override { target_.showscore(text); }
    void warn(const std::string& prompt, const std::string& title) override {
        target_.warn(prompt, title);
    }

  private:
    const gamestate& live_;
    screenview& target_;
};

// A patterned board with a pair of neighbours selected, ready for a swap.
gamestate readytoswap() {
    gamestate state;
    initgame(state);
    state.board = testing::patternboard();
    state.selection = {testing::centre(4, 4), testing::centre(4, 5)};
    return state;
}

class PacedViewTest : public ::testing::Test {
  protected:
    PacedViewTest() {
        paced.setframetime(50us);
        paced.setpresentinterval(1ms);
    }
    void waitforplayback() {
        while (paced.playing()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    // The same swap drawn straight onto a screen, as the rules draw it.
    QImage unpacedswap() {
        screen direct(pictures);
        gamestate copy = readytoswap();
        unpacedview view(copy, direct.view);
        testing::scriptedrandom random;
        testing::fixedclock clock;
        game other{copy, view, random, clock};
        swaptiles(other);
        return direct.canvas.image();
    }
    // A whole-board redraw of a snapshot on a screen of its own.
    QImage redrawn(const boardsnapshot& shown) {
        screen direct(pictures);
        direct.view.drawboard(shown);
        return direct.canvas.image();
    }

    picturetable pictures{initpictures()};
    gamestate state = readytoswap();
    screen target{pictures};
    int presents = 0;
    pacedview paced{state, target.view, [this] { ++presents; }};
    testing::scriptedrandom random;
    testing::fixedclock clock;
    game g{state, paced, random, clock};
};

TEST_F(PacedViewTest, EveryFrameLandsJustAsWhenDrawnUnpaced) {
    swaptiles(g);
    EXPECT_TRUE(paced.playing()); // the rules are done; the frames are still to come
    waitforplayback();
    EXPECT_GT(presents, 0);
    EXPECT_EQ(target.canvas.image(), unpacedswap());
}

TEST_F(PacedViewTest, CommandsMadeDuringPlaybackRunAfterItInOrder) {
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
    EXPECT_EQ(target.scorelabel.text(), "40");
}

TEST_F(PacedViewTest, ARedrawAskedForDuringPlaybackWaitsForItsEnd) {
    swaptiles(g);
    state.board(1, 1) = 0; // the live game moves on; the screen must not jump ahead
    paced.redraw();
    EXPECT_NE(target.canvas.image(), redrawn(boardsnapshot::of(state)));
    waitforplayback();
    EXPECT_EQ(target.canvas.image(), redrawn(boardsnapshot::of(state)));
}

TEST_F(PacedViewTest, ScoresAndRedrawsKeepTheirPlaceAmongTheFrames) {
    swaptiles(g);
    paced.showscore("10");
    paced.drawboard();
    const boardsnapshot asked = boardsnapshot::of(state);
    state.board(8, 8) = 0; // later changes are not what that redraw shows
    state.selection = {};
    EXPECT_EQ(target.scorelabel.text(), "");
    EXPECT_NE(target.canvas.image(), redrawn(asked));
    waitforplayback();
    EXPECT_EQ(target.scorelabel.text(), "10");
    EXPECT_EQ(target.canvas.image(), redrawn(asked));
}

TEST_F(PacedViewTest, AtZeroFrameTimeEverythingIsDrawnAsItComes) {
    paced.setframetime(0us);
    swaptiles(g);
    EXPECT_FALSE(paced.playing());
    EXPECT_EQ(target.canvas.image(), unpacedswap());
}

} // namespace
} // namespace quarnix
