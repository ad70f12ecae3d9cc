// The paced animation on the offscreen platform: in real time with a short frame time, and
// on a clock of the test's own for the pace itself.
#include "support/directview.h"
#include "support/rulesfixture.h"

#include "drawing/pacedview.h"
#include "drawing/screenview.h"
#include "rules/clickat.h"
#include "rules/movefinder.h"
#include "rules/swaptiles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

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

// Counts presents, or does what the test says a present does.
class testpresenter final : public presenter {
  public:
    explicit testpresenter(std::function<void()> onpresent) : onpresent_(std::move(onpresent)) {}
    void present() override { onpresent_(); }

  private:
    std::function<void()> onpresent_;
};

// A patterned board with a pair of neighbours selected, ready for a swap.
gamestate readytoswap() {
    gamestate state;
    initgame(state);
    state.board = testkit::patternboard();
    state.selection = {testkit::centre(4, 4), testkit::centre(4, 5)};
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
        boarddrawing drawing(direct.canvas, pictures);
        testkit::directview view(copy, drawing);
        testkit::scriptedrandom random;
        testkit::fixedclock clock;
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
    testpresenter counter{[this] { ++presents; }};
    pacedview paced{state, target.view, counter};
    testkit::scriptedrandom random;
    testkit::fixedclock clock;
    game g{state, paced, random, clock};
};

TEST_F(PacedViewTest, EveryFrameLandsJustAsWhenDrawnUnpaced) {
    swaptiles(g);
    paced.play();
    EXPECT_TRUE(paced.playing()); // the rules are done; the frames are still to come
    waitforplayback();
    EXPECT_GT(presents, 0);
    EXPECT_EQ(target.canvas.image(), unpacedswap());
}

// Presses that come faster than moves play, as in a storm of clicks: each hurries the move
// before it, whose frames are covered by its closing drawing of the whole board and are not
// drawn; the screen ends just as if every frame had been.
TEST_F(PacedViewTest, HurriedMovesEndOnTheScreenTheirFramesWouldHaveDrawn) {
    state.board = testkit::cascadeboard();
    state.selection = {};
    screen direct(pictures);
    gamestate copy = state;
    boarddrawing drawing(direct.canvas, pictures);
    testkit::directview view(copy, drawing);
    testkit::scriptedrandom otherrandom;
    game other{copy, view, otherrandom, clock};
    random.replay(testkit::cascadekinds);
    otherrandom.replay(testkit::cascadekinds);
    for (int n = 0; n < 4; ++n) {
        // A legal move where there is one (the first cascades), else a swap that slides back.
        const std::vector<cellswap> moves = legalmoves(copy.board);
        const cellswap move = moves.empty() ? cellswap{{1, n + 1}, {1, n + 2}} : moves.front();
        presscell(other, move.from);
        presscell(other, move.to);
        paced.hurry(); // as a press does
        EXPECT_FALSE(paced.playing());
        presscell(g, move.from);
        presscell(g, move.to);
        paced.play();
        EXPECT_TRUE(paced.playing());
        ASSERT_EQ(state.board, copy.board);
    }
    paced.hurry();
    EXPECT_EQ(target.canvas.image(), direct.canvas.image());
    EXPECT_EQ(target.scorelabel.text(), QString::number(state.score));
}

TEST_F(PacedViewTest, CallsWithNothingToPaceAreDrawnAtOnce) {
    paced.showscore(std::int16_t{40});
    paced.endframe();                        // a frame that drew nothing costs no time
    EXPECT_EQ(target.scorelabel.text(), ""); // recorded until asked to play
    paced.play();
    EXPECT_FALSE(paced.playing());
    EXPECT_EQ(target.scorelabel.text(), "40");
}

TEST_F(PacedViewTest, ARedrawAskedForDuringPlaybackWaitsForItsEnd) {
    swaptiles(g);
    paced.play();
    state.board(1, 1) = 0; // the live game moves on; the screen must not jump ahead
    paced.redraw();
    EXPECT_NE(target.canvas.image(), redrawn(boardsnapshot::of(state)));
    waitforplayback();
    EXPECT_EQ(target.canvas.image(), redrawn(boardsnapshot::of(state)));
}

TEST_F(PacedViewTest, ScoresAndRedrawsKeepTheirPlaceAmongTheFrames) {
    swaptiles(g);
    paced.showscore(std::int16_t{10});
    paced.drawboard();
    paced.play();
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
    paced.play();
    EXPECT_FALSE(paced.playing());
    EXPECT_EQ(target.canvas.image(), unpacedswap());
}

// The pace on a clock of the test's own: which frames each present shows, and that the
// screen, updated only where a present says it changed, shows just what the rules drew.
class PaceTest : public ::testing::Test {
  protected:
    PaceTest() {
        target.canvas.takedamage();
        onscreen = target.canvas.image();
    }
    void tickat(std::chrono::duration<double, std::milli> t) {
        now = pacedview::clock::time_point() +
              std::chrono::duration_cast<pacedview::clock::duration>(t);
        paced.tick();
    }
    // What the present shows: the damaged part of the surface, copied to the screen.
    void present() {
        lastdamage = target.canvas.takedamage();
        QPainter painter(&onscreen);
        for (const QRect& damaged : lastdamage) {
            painter.drawImage(damaged.topLeft(), target.canvas.image().copy(damaged));
        }
        shown.push_back(paced.framesshown());
    }
    // The same rules drawn straight onto a screen, pictures taken after the frames asked for.
    std::map<long, QImage> unpaced(const std::function<void(game&)>& rules,
                                   const std::vector<long>& frames) {
        screen direct(pictures);
        gamestate copy = readytoswap();
        copy.board = state.board;
        boarddrawing drawing(direct.canvas, pictures);
        testkit::directview view(copy, drawing);
        std::map<long, QImage> pictured;
        view.onframe = [&](long n) {
            if (std::find(frames.begin(), frames.end(), n) != frames.end()) {
                pictured[n] = direct.canvas.image();
            }
        };
        testkit::scriptedrandom random;
        testkit::fixedclock clock;
        game other{copy, view, random, clock};
        rules(other);
        return pictured;
    }

    picturetable pictures{initpictures()};
    gamestate state = readytoswap();
    screen target{pictures};
    QImage onscreen;
    QRegion lastdamage;
    std::vector<long> shown;
    pacedview::clock::time_point now;
    testpresenter presented{[this] { present(); }};
    pacedview paced{state, target.view, presented, [this] { return now; }};
    testkit::scriptedrandom random;
    testkit::fixedclock clock;
    game g{state, paced, random, clock};
};

// A frame every half millisecond: a swap's 121 frames take 60 ms, seen on four presents at
// 60 Hz, so a tile moving one cell is seen moving.
TEST_F(PaceTest, AtTheBasePaceEachPresentShowsTheFramesDueByThen) {
    const std::map<long, QImage> expected =
        unpaced([](game& other) { swaptiles(other); }, {1, 34, 67, 101, 121});
    swaptiles(g);
    paced.play();
    EXPECT_EQ(paced.framesshown(), 0); // recorded, nothing shown yet
    for (const double t : {0.0, 1000 / 60.0, 2000 / 60.0, 3000 / 60.0, 60.0}) {
        tickat(std::chrono::duration<double, std::milli>(t));
        ASSERT_EQ(onscreen, target.canvas.image()) << "a change was not presented at " << t;
        ASSERT_EQ(onscreen, expected.at(shown.back())) << "frame " << shown.back();
    }
    EXPECT_EQ(shown, (std::vector<long>{1, 34, 67, 101, 121}));
    EXPECT_EQ(paced.playbackframetime(), pacedview::baseframetime);
    EXPECT_FALSE(paced.playing());
}

// A redraw of the window (shown, resized, activated) is presented at once when nothing plays,
// and sends nothing when the board on screen is already the game's.
TEST_F(PaceTest, ARedrawWhileIdlePresentsOnlyWhatChanged) {
    paced.redraw();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(onscreen, target.canvas.image());
    EXPECT_FALSE(lastdamage.isEmpty());
    paced.redraw();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(lastdamage.isEmpty());
    // A selection shows only its cell's outline.
    state.selection.first = testkit::centre(2, 2);
    paced.redraw();
    EXPECT_EQ(onscreen, target.canvas.image());
    EXPECT_TRUE(QRegion(QRect(160, 160, 81, 81)).contains(lastdamage.boundingRect()));
}

// A press during a playback: every frame still to come is drawn at once, in order, and shown
// in one present; then the press is handled.
TEST_F(PaceTest, APressDuringAPlaybackEndsItWithinOnePresent) {
    const std::map<long, QImage> expected = unpaced([](game& other) { swaptiles(other); }, {121});
    swaptiles(g);
    paced.play();
    tickat(0ms);
    ASSERT_EQ(shown, (std::vector<long>{1}));
    paced.hurry();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(shown[1], 121); // the rest, in one present
    EXPECT_EQ(onscreen, expected.at(121));
    EXPECT_FALSE(paced.playing());
}

// Where the display asks for frames (a Wayland compositor), a frame is asked for as the
// playback starts and after every tick while frames are left, and then no more.
TEST_F(PaceTest, FramesComeWhenTheDisplayAsksForThem) {
    int asked = 0;
    paced.followframes([&] { ++asked; });
    swaptiles(g);
    paced.play();
    EXPECT_EQ(asked, 1);
    for (int t = 0; paced.playing(); t += 16) {
        tickat(std::chrono::milliseconds(t));
        EXPECT_EQ(asked, paced.playing() ? 2 + t / 16 : 1 + t / 16) << "after the tick at " << t;
    }
    EXPECT_EQ(paced.framesshown(), 121);
    EXPECT_EQ(onscreen, target.canvas.image());
}

// The rules' cues of a move that cascades: where each stands among the frames, as the same move
// drawn straight onto a screen tells them.
class CueTest : public PaceTest {
  protected:
    CueTest() {
        state.board = testkit::cascadeboard();
        state.selection = {};
        QObject::connect(&paced, &pacedview::cued, [this](const boardcue& happened) {
            told.emplace_back(happened, paced.framesshown());
        });
        gamestate copy = state;
        screen direct(pictures);
        boarddrawing drawing(direct.canvas, pictures);
        testkit::directview view(copy, drawing);
        testkit::scriptedrandom otherrandom;
        game other{copy, view, otherrandom, clock};
        otherrandom.replay(testkit::cascadekinds);
        presscell(other, move.from);
        presscell(other, move.to);
        expected = view.cues;
        random.replay(testkit::cascadekinds);
        presscell(g, move.from);
        presscell(g, move.to);
        paced.play();
    }
    const cellswap move = legalmoves(testkit::cascadeboard()).front();
    std::vector<std::pair<boardcue, long>> expected; // each cue with the frames before it
    std::vector<std::pair<boardcue, long>> told;     // each with the frames shown when told
};

// Each cue is told in the tick that shows the frames before it, so the present that follows
// shows what it tells of: the swap as it starts, a round's outlines, the tiles landed.
TEST_F(CueTest, EachIsToldAsTheFramesBeforeItShow) {
    using kind = boardcue::kind;
    ASSERT_GE(expected.size(), 5u);
    EXPECT_EQ(expected[0].first, (boardcue{kind::swapstarting, {move.from, move.to}, 0}));
    EXPECT_EQ(expected[1].first.what, kind::roundcleared);
    EXPECT_EQ(expected[2].first.what, kind::tileslanded);
    EXPECT_EQ(expected[3].first.round, 2); // the cascade
    for (int t = 0; paced.playing(); t += 16) {
        tickat(std::chrono::milliseconds(t));
    }
    EXPECT_EQ(told, expected);
}

// A hurry tells, for all it drew at once, one cue of each kind, in the order they first came:
// a round with every cell the rounds emptied, at the last round.
TEST_F(CueTest, AHurryTellsOneOfEachKind) {
    using kind = boardcue::kind;
    tickat(0ms);
    ASSERT_EQ(told.size(), 1u);
    paced.hurry();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].first.what, kind::swapstarting);
    EXPECT_EQ(told[1].first.what, kind::roundcleared);
    EXPECT_EQ(told[2].first.what, kind::tileslanded);
    std::vector<cell> emptied;
    int rounds = 0;
    for (const auto& [happened, frames] : expected) {
        if (happened.what == kind::roundcleared) {
            for (const cell at : happened.cells) {
                if (std::find(emptied.begin(), emptied.end(), at) == emptied.end()) {
                    emptied.push_back(at);
                }
            }
            rounds = happened.round;
        }
    }
    EXPECT_EQ(told[1].first, (boardcue{kind::roundcleared, emptied, rounds}));
}

// How long playbacks take: at the base pace up to the brisk length; beyond, half as long
// again as the frames would take; never longer than the longest.
TEST(PlaybackLength, GrowsHalfAsFastBeyondTheBriskLengthUpToTheLongest) {
    using namespace std::chrono;
    const pacedview::clock::duration base = pacedview::baseframetime;
    struct playback {
        long frames;
        double milliseconds;
    };
    const playback playbacks[] = {
        {121, 60.5},   // one swap, or one drop of one row
        {500, 250},    // the brisk length
        {1000, 375},   // 500 ms at the base pace
        {2300, 700},   // a row of three cleared halfway down, refilled
        {3900, 1100},  //
        {4500, 1200},  // the longest
        {60000, 1200}, // an empty board refilled
    };
    for (const playback& p : playbacks) {
        const duration<double, std::milli> length = pacedview::playbacklength(p.frames, base);
        EXPECT_DOUBLE_EQ(length.count(), p.milliseconds) << p.frames << " frames";
    }
}

// The refill of a whole empty board is tens of thousands of frames: they all play, evenly
// faster, within the longest playback.
TEST_F(PaceTest, ALongPlaybackSpeedsUpToEndInTime) {
    state.board = {};
    for (int c = 1; c <= 8; ++c) { // refills to the pattern, which holds no run
        std::vector<int> column{7};
        for (int r = 8; r >= 1; --r) {
            column.push_back(testkit::patternkind(r, c));
        }
        random.queuekinds(column);
    }
    clickat(g, 4800, 4800);
    clickat(g, 6000, 4800);
    paced.play();
    ASSERT_TRUE(paced.playing());
    tickat(0ms);
    const long total = static_cast<long>(pacedview::longestplayback / paced.playbackframetime());
    EXPECT_GT(total, 10000);
    EXPECT_LT(paced.playbackframetime(), pacedview::baseframetime);
    tickat(pacedview::longestplayback / 2);
    EXPECT_NEAR(paced.framesshown(), total / 2, total / 100);
    EXPECT_TRUE(paced.playing());
    tickat(pacedview::longestplayback);
    EXPECT_FALSE(paced.playing());
    EXPECT_GE(paced.framesshown(), total - 1);
    EXPECT_EQ(onscreen, target.canvas.image());
}

} // namespace
} // namespace quarnix
