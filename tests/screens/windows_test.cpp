// The three windows, in-process on the offscreen platform, in the folder the game runs in.
#include "screens/formabout.h"
#include "screens/formscore.h"
#include "screens/myform.h"
#include "support/boards.h"
#include "support/stubs.h"

#include "rules/clearruns.h"
#include "rules/swaptiles.h"
#include "windowkit/controls.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

using namespace std::chrono_literals;

class WindowsTest : public ::testing::Test {
  protected:
    WindowsTest() {
        form.pacing().setframetime(0us); // draw every frame at once
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QAction* action(const char* name) const { return form.findChild<QAction*>(name); }
    QString label1() const { return form.scorelabel()->text(); }
    const gamestate& state() { return form.currentgame().state; }
    void press(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(form.area(), button, Qt::NoModifier, pixel);
        QTest::mouseRelease(form.area(), button, Qt::NoModifier, pixel);
    }
    // The centre of cell (row, column) in pixels of the client area.
    QPoint cellpixel(int row, int column) const {
        const twipmap& map = form.map();
        return {static_cast<int>(map.pixels(column * cellsize + cellsize / 2)),
                static_cast<int>(map.pixels(row * cellsize + cellsize / 2))};
    }

    // A swap that lines up a run on the current board, as two pixels, if there is one.
    std::optional<std::pair<QPoint, QPoint>> legalmove() {
        const auto move = findmove(state().board);
        if (!move) {
            return std::nullopt;
        }
        return std::pair{cellpixel(move->from.row, move->from.column),
                         cellpixel(move->to.row, move->to.column)};
    }

    // A fixed start and a fixed second: every run of a test deals the same boards.
    twisterrandom random{7};
    testkit::fixedclock clock;
    MyForm form{random, clock};
};

TEST_F(WindowsTest, OpensAsTheGameWindowWithAnEmptyBoard) {
    EXPECT_EQ(form.windowTitle(), "Quarnix");
    EXPECT_EQ(form.area()->size(), QSize(958, 795));
    EXPECT_EQ(label1(), "");
    EXPECT_EQ(state().board, boardgrid{});
    const QImage& shown = form.canvas().image();
    EXPECT_EQ(shown.pixelColor(400, 400), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(100, 100), QColor(Qt::black));
    // Nothing drawn yet: the surface holds no image, and the board shows black all the same.
    EXPECT_FALSE(form.canvas().holdsimage());
    const QImage board = form.area()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint p : {QPoint(400, 400), QPoint(100, 100), QPoint(0, 0)}) {
        EXPECT_EQ(board.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    }
}

TEST_F(WindowsTest, HasTheMenusWithTheirKeysAndStates) {
    const QList<QAction*> menus = form.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Game");
    EXPECT_EQ(menus[1]->text(), "&Help");
    struct entry {
        const char* name;
        const char* caption;
        bool enabled;
    };
    const entry entries[] = {
        {"newgame", "New Game", true}, {"options", "Game &Options", false},
        {"sound", "So&und", true},     {"highscores", "View High &Scores", true},
        {"exit", "E&xit", true},       {"GameHelp", "Game Help", true},
        {"About", "About", true},
    };
    for (const entry& e : entries) {
        QAction* a = action(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text(), e.caption);
        EXPECT_EQ(a->isEnabled(), e.enabled) << e.name;
    }
    EXPECT_EQ(action("newgame")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(action("sound")->shortcut(), QKeySequence(Qt::Key_M));
    EXPECT_TRUE(action("sound")->isCheckable());
    EXPECT_TRUE(action("sound")->isChecked()); // on, where no setting says otherwise
    EXPECT_EQ(menus[0]->menu()->actions(),
              (QList<QAction*>{action("newgame"), action("options"), action("sound"),
                               action("highscores"), action("exit")}));
}

TEST_F(WindowsTest, F2AndTheMenuEntryDealASettledBoard) {
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_EQ(label1(), ":)-~");
    const boardgrid first = state().board;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            EXPECT_GE(first(r, c), 1);
        }
    }
    EXPECT_FALSE(hasrun(first));
    action("newgame")->trigger();
    EXPECT_EQ(label1(), ":)-~");
    EXPECT_FALSE(hasrun(state().board));
    // The tiles are on screen: cell (1, 1) is no longer black.
    EXPECT_TRUE(form.canvas().holdsimage());
    EXPECT_NE(form.canvas().image().pixelColor(120, 120), QColor(Qt::black));
}

// Made larger than its own size, the window shows everything larger alike, centred on black,
// and plays as before; back at its own size it shows exactly what it showed. The drawing
// surface covers only what the board can reach, at the scale shown.
TEST_F(WindowsTest, EnlargingGrowsEverythingAlikeAndCentredAndShrinkingRestoresIt) {
    QTest::keyClick(&form, Qt::Key_F2);
    const auto shown = [this] {
        return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = shown();
    const QSize own = form.size();
    const qsizetype surfacebytes = form.canvas().image().sizeInBytes();
    const int menu = form.menuBar()->height();

    form.resize(958 * 2 + 100, 795 * 2 + 7 + menu);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.map().fit(), 2.0);
    EXPECT_EQ(form.canvas().fit(), 2.0);
    EXPECT_EQ(form.area()->geometry(), QRect(50, 3, 958 * 2, 795 * 2));
    EXPECT_EQ(form.scorelabel()->geometry(), twiprect(form.map(), 11400, 1560, 2535, 975));
    EXPECT_LE(form.canvas().image().sizeInBytes(), surfacebytes * 4);
    const QImage grown = shown();
    for (const QPoint p : {QPoint(20, menu + 800), QPoint(2000, menu + 800)}) {
        EXPECT_EQ(grown.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    }
    press(cellpixel(5, 6));
    EXPECT_EQ(cellof(state().selection.first.y), 5);
    EXPECT_EQ(cellof(state().selection.first.x), 6);
    press(cellpixel(5, 6)); // and let go again

    form.resize(own);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.map().fit(), 1.0);
    EXPECT_EQ(shown(), before);
}

// Drawing that is not the board's (a rejected pair's outlines, say) stays until the window is
// activated again, which redraws the board from the game.
TEST_F(WindowsTest, ActivatingTheWindowRedrawsTheBoard) {
    QTest::keyClick(&form, Qt::Key_F2);
    const QImage dealt = form.canvas().image();
    form.pacing().markcell(4800, 4800, blue); // stray outline, as a rejected pair leaves
    ASSERT_NE(form.canvas().image(), dealt);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(form.isActiveWindow());
    EXPECT_EQ(form.canvas().image(), dealt);
}

TEST_F(WindowsTest, GameHelpDoesNothing) {
    QTest::keyClick(&form, Qt::Key_F2);
    const boardgrid before = state().board;
    action("GameHelp")->trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(state().board, before);
    EXPECT_EQ(label1(), ":)-~");
}

TEST_F(WindowsTest, PressesInPixelsReachTheRulesAsTwips) {
    press({120, 135}, Qt::RightButton);
    EXPECT_EQ(state().selection.first, (point{1800, 2025}));
    press({120, 135}); // the same cell again: deselects
    EXPECT_FALSE(state().selection.first.isset());
    press({900, 400}); // beside the board: ignored
    EXPECT_FALSE(state().selection.first.isset());
}

TEST_F(WindowsTest, ALegalMoveMadeByPressesScores) {
    QTest::keyClick(&form, Qt::Key_F2);
    const auto move = legalmove();
    ASSERT_TRUE(move) << "the dealt board has no move";
    const boardgrid before = state().board;
    press(move->first);
    press(move->second);
    EXPECT_NE(state().board, before);
    EXPECT_GE(label1().toInt(), 30);
    EXPECT_EQ(label1().toInt(), state().score);
    EXPECT_FALSE(hasrun(state().board));
}

TEST_F(WindowsTest, TheHighScoreWindowListsTheFileAndComesBack) {
    QTest::keyClick(&form, Qt::Key_F2);
    press(cellpixel(3, 3));
    const boardgrid board = state().board;

    for (int visit = 0; visit < 2; ++visit) {
        action("highscores")->trigger();
        formScore* scores = form.scorewindow();
        ASSERT_NE(scores, nullptr);
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(scores->isVisible());
        EXPECT_EQ(scores->windowTitle(), "High Scores");
        ASSERT_EQ(scores->names()->count(), 5);
        ASSERT_EQ(scores->scores()->count(), 5);
        const char* names[] = {"Vorrandel", "Smith, J.", "Mags", "Quinn", "Newcomer"};
        const char* points[] = {"1200", "950", "720", "480", "120"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(scores->names()->item(i)->text(), names[i]);
            EXPECT_EQ(scores->scores()->item(i)->text(), points[i]);
        }
        EXPECT_EQ(scores->returnbutton()->text(), "Return to game...");
        QTest::mouseClick(scores->returnbutton(), Qt::LeftButton);
        EXPECT_FALSE(scores->isVisible());
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_EQ(state().board, board);
    EXPECT_EQ(label1(), ":)-~");
    EXPECT_EQ(state().selection.first, (point{4200, 4200}));
}

// One window at a time: a command chosen during a move hurries it to its end and runs; once it
// has hidden the game window, the game's menu commands are dropped.
TEST_F(WindowsTest, OnlyTheFirstWindowChosenDuringAMoveOpens) {
    QTest::keyClick(&form, Qt::Key_F2);
    const auto move = legalmove();
    ASSERT_TRUE(move);
    form.pacing().setframetime(50us);
    press(move->first);
    press(move->second);
    ASSERT_TRUE(form.pacing().playing());
    const boardgrid moved = state().board;
    action("highscores")->trigger();
    EXPECT_FALSE(form.pacing().playing()); // the move's frames were all drawn at once
    action("About")->trigger();
    action("newgame")->trigger();
    ASSERT_NE(form.scorewindow(), nullptr);
    EXPECT_TRUE(form.scorewindow()->isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.aboutwindow(), nullptr);
    EXPECT_EQ(state().board, moved); // the New Game behind them was dropped too
    QTest::mouseClick(form.scorewindow()->returnbutton(), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.aboutwindow(), nullptr);
}

// One window at a time whatever waits: presses and keys that waited their turn behind a
// command that put another window in the game window's place (as a screen reader's actions
// wait while a warning is up) are dropped, as the game's menu commands are; none warns from
// behind the other window.
TEST_F(WindowsTest, PressesWaitingBehindAnotherWindowAreDropped) {
    QTest::keyClick(&form, Qt::Key_F2);
    int warnings = 0;
    QTimer dismisser;
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget(); box != nullptr) {
            ++warnings;
            box->close();
        }
    });
    dismisser.start(10ms);
    form.commands().run([&] {
        action("highscores")->trigger();
        press(cellpixel(1, 1));
        press(cellpixel(1, 3)); // two cells apart: the game's warning, were it played
        QTest::keyClick(&form, Qt::Key_Space);
    });
    EXPECT_EQ(warnings, 0);
    ASSERT_NE(form.scorewindow(), nullptr);
    EXPECT_TRUE(form.scorewindow()->isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(state().selection.first.isset());
    QTest::mouseClick(form.scorewindow()->returnbutton(), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.player().cursor());
}

TEST_F(WindowsTest, ClosingTheOtherWindowsReturnsToTheGame) {
    action("highscores")->trigger();
    form.scorewindow()->close();
    EXPECT_TRUE(form.isVisible());
    action("About")->trigger();
    ASSERT_NE(form.aboutwindow(), nullptr);
    form.aboutwindow()->close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.aboutwindow()->isVisible());
}

TEST_F(WindowsTest, TheAboutWindowShowsTitleVersionAndCredit) {
    action("About")->trigger();
    FormAbout* about = form.aboutwindow();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(about->windowTitle(), "Form1");
    QStringList texts;
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        texts << label->text();
    }
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Coded By Vorrandel", "Quarnix", "Version 1"}));
    EXPECT_EQ(about->returnbutton()->text(), "You Know you want to go back for more...");
    QTest::keyClick(about->returnbutton(), Qt::Key_Space);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(about->isVisible());
}

// A whole session, as the leak check under the sanitizers sees it: deal, moves until one has
// cleared more than a single run (mostly a cascade), both other windows, and Exit.
TEST_F(WindowsTest, AWholeSessionFromDealToExit) {
    QTest::keyClick(&form, Qt::Key_F2);
    int moves = 0;
    bool severalruns = false;
    while (moves < 40 && !severalruns) {
        const auto move = legalmove();
        if (!move) {
            action("newgame")->trigger();
            continue;
        }
        const int before = state().score;
        press(move->first);
        press(move->second);
        ++moves;
        // A single run scores 50 at most (five tiles); more took a second run.
        severalruns = state().score - before > 50;
    }
    EXPECT_TRUE(severalruns) << "no move cleared more than one run in " << moves << " moves";
    action("highscores")->trigger();
    QTest::mouseClick(form.scorewindow()->returnbutton(), Qt::LeftButton);
    action("About")->trigger();
    QTest::mouseClick(form.aboutwindow()->returnbutton(), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    action("exit")->trigger();
}

} // namespace
} // namespace quarnix
