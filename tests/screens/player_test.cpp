// What the player's side of the board adds to clicks and keys: dragging a tile onto another
// cell, the hint, letting go with Escape, and the word when no move is left. In process on
// the offscreen platform.
#include "screens/boardaccessible.h"
#include "screens/myform.h"
#include "screens/stuckword.h"
#include "support/stubs.h"

#include "rules/movefinder.h"
#include "windowkit/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

using namespace std::chrono_literals;

// A window that draws every frame at once, dealt a fixed board.
struct gamewindow {
    explicit gamewindow(randomsource& random) : form(random, clock) {
        form.pacing().setframetime(0us);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.currentgame().state.warnonce = false; // no modal warning in the way
    }
    const gamestate& state() { return form.currentgame().state; }
    QPoint pixel(cell at) const {
        const twipmap& map = form.map();
        return {static_cast<int>(map.pixels(at.column * cellsize + cellsize / 2)),
                static_cast<int>(map.pixels(at.row * cellsize + cellsize / 2))};
    }
    void click(cell at) {
        QTest::mouseClick(form.area(), Qt::LeftButton, Qt::NoModifier, pixel(at));
    }
    void drag(cell from, cell to) {
        QTest::mousePress(form.area(), Qt::LeftButton, Qt::NoModifier, pixel(from));
        QTest::mouseMove(form.area(), pixel(to));
        QTest::mouseRelease(form.area(), Qt::LeftButton, Qt::NoModifier, pixel(to));
    }
    void key(Qt::Key k) { QTest::keyClick(&form, k); }
    // The colour of the top of a frame `inside` pixels within the hint's on the cell.
    QColor frameat(cell at, int inside = 0) {
        QImage shown(form.area()->size(), QImage::Format_RGB32);
        form.area()->render(&shown);
        const QRect frame = form.cells()->hintframe(at, 1.0);
        return shown.pixelColor(frame.center().x(), frame.top() + inside);
    }
    // Whether the hint's magenta frame shows on the cell.
    bool magenta(cell at) { return frameat(at) == QColor(255, 0, 255); }
    void deal() { form.findChild<QAction*>("newgame")->trigger(); }

    testkit::fixedclock clock;
    MyForm form;
};

class PlayerTest : public ::testing::Test {
  protected:
    PlayerTest() {
        installaccessibility();
        installboardaccessibility();
    }
    twisterrandom random{7};
};

// A tile dragged off its cell plays exactly as clicking it and the neighbour the drag went
// towards would, along the drag's longer axis, however far it went, and never warns; let go
// on its own cell or as far along both axes, it is a plain click. A second window, dealt the
// same board, is played by clicks.
TEST_F(PlayerTest, ADragSwapsTowardsWhereItWent) {
    gamewindow dragged(random);
    twisterrandom otherrandom{7};
    gamewindow clicked(otherrandom);
    dragged.deal();
    clicked.deal();
    ASSERT_EQ(dragged.state().board, clicked.state().board);
    const std::optional<cellswap> legal = findmove(dragged.state().board);
    ASSERT_TRUE(legal);
    dragged.form.currentgame().state.warnonce = true; // a warning would show, and be counted
    int warnings = 0;
    QObject::connect(&dragged.form.player(), &playerside::warned, [&] { ++warnings; });
    QTimer dismisser; // closes the warning's box as soon as it shows
    QObject::connect(&dismisser, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget(); box != nullptr) {
            box->close();
        }
    });
    dismisser.start(std::chrono::milliseconds(5));
    struct drag {
        const char* name;
        cell from, to;
        std::optional<cell> swapswith; // none: a plain click
    };
    const drag drags[] = {
        {"a move that scores", legal->from, legal->to, legal->to},
        {"neighbours that line up nothing, or do", {8, 8}, {8, 7}, cell{8, 7}},
        {"three cells right", {2, 2}, {2, 5}, cell{2, 3}},
        {"far, mostly down", {2, 2}, {6, 4}, cell{3, 2}},
        {"mostly left", {5, 6}, {4, 2}, cell{5, 5}},
        {"diagonal neighbour: as far both ways", {5, 5}, {6, 6}, std::nullopt},
    };
    for (const drag& d : drags) {
        SCOPED_TRACE(d.name);
        dragged.drag(d.from, d.to);
        clicked.click(d.from);
        if (d.swapswith) {
            clicked.click(*d.swapswith);
        }
        EXPECT_EQ(dragged.state().board, clicked.state().board);
        EXPECT_EQ(dragged.state().score, clicked.state().score);
        EXPECT_EQ(dragged.state().selection.first.isset(), !d.swapswith);
        EXPECT_EQ(dragged.form.canvas().image(), clicked.form.canvas().image());
        if (!d.swapswith) { // the plain click's selection, let go by clicking again
            dragged.click(d.from);
            clicked.click(d.from);
        }
    }
    EXPECT_GT(dragged.state().score, 0);
    EXPECT_EQ(warnings, 0);

    // Let go where it was pressed: the cell stays selected, and the next click moves it.
    dragged.drag({4, 4}, {4, 4});
    EXPECT_TRUE(dragged.state().selection.first.isset());
    dragged.click({4, 4});
    EXPECT_FALSE(dragged.state().selection.first.isset());
    // Clicks keep their warning.
    dragged.click({2, 2});
    dragged.click({2, 5});
    EXPECT_EQ(warnings, 1);
}

// H marks a legal move and puts the cursor on its first cell.
TEST_F(PlayerTest, TheHintMarksALegalMoveItsCellsPlay) {
    gamewindow game(random);
    game.key(Qt::Key_F2);
    game.key(Qt::Key_H);
    const std::optional<cellswap> hint = game.form.player().hint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint, findmove(game.state().board));
    EXPECT_EQ(game.form.player().cursor(), hint->from);
    const QString said = QStringLiteral("Hint: row %1, column %2 with row %3, column %4.")
                             .arg(hint->from.row)
                             .arg(hint->from.column)
                             .arg(hint->to.row)
                             .arg(hint->to.column);
    EXPECT_EQ(game.form.cells()->news(hint->from), said);
    // Said first, then what the cell holds: its place the hint has just said.
    EXPECT_EQ(game.form.cells()->spokenname(hint->from),
              said + QLatin1Char(' ') +
                  game.form.cells()->cellname(hint->from).section(QStringLiteral(": "), 1));
    // Its two cells show magenta frames on the screen.
    EXPECT_TRUE(game.magenta(hint->from));
    EXPECT_TRUE(game.magenta(hint->to));
    // Pressing a hinted cell keeps its partner marked until the move is played: H, Space,
    // arrow, Space plays it, as H, click, click does.
    const int before = game.state().score;
    game.key(Qt::Key_Space);
    EXPECT_EQ(game.form.player().hint(), hint);
    // Selected under the cursor, the cell shows its white frame, the hint's inside it.
    const int inside = game.form.cells()->framewidth(1.0) + 1;
    EXPECT_EQ(game.frameat(hint->from), QColor(Qt::white));
    EXPECT_EQ(game.frameat(hint->from, inside), QColor(255, 0, 255));
    EXPECT_TRUE(game.magenta(hint->to));
    const int dr = hint->to.row - hint->from.row;
    game.key(dr != 0 ? Qt::Key_Down : Qt::Key_Right);
    EXPECT_EQ(game.form.player().hint(), hint);
    game.key(Qt::Key_Space);
    EXPECT_GT(game.state().score, before);
    EXPECT_EQ(game.form.player().hint(), std::nullopt);
}

// A hint stays while one of its cells is selected, by key or click, and goes with the move, a
// letting go, another cell pressed, or an arrow while nothing of it is selected.
TEST_F(PlayerTest, AHintStaysUntilItIsUsed) {
    gamewindow game(random);
    game.key(Qt::Key_F2);
    const auto hinted = [&] {
        game.key(Qt::Key_H);
        return *game.form.player().hint();
    };
    struct step {
        const char* name;
        std::function<void(cellswap)> press;
        bool kept;
    };
    const auto otherthan = [](cellswap h) {
        for (int c = 1; c <= boardcells; ++c) {
            const cell at{1, c};
            if (at != h.from && at != h.to && cell{2, c} != h.from && cell{2, c} != h.to) {
                return at;
            }
        }
        return cell{8, 8};
    };
    const step steps[] = {
        {"its partner clicked first", [&](cellswap h) { game.click(h.to); }, true},
        {"its cell clicked, then the arrow",
         [&](cellswap h) {
             game.click(h.from);
             game.key(Qt::Key_Left);
         },
         true},
        {"its cell clicked, then let go by Escape",
         [&](cellswap h) {
             game.click(h.from);
             game.key(Qt::Key_Escape);
         },
         false},
        {"its cell clicked twice",
         [&](cellswap h) {
             game.click(h.from);
             game.click(h.from);
         },
         false},
        {"another cell clicked", [&](cellswap h) { game.click(otherthan(h)); }, false},
        {"an arrow, nothing selected", [&](cellswap) { game.key(Qt::Key_Left); }, false},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.name);
        game.key(Qt::Key_Escape);
        const cellswap h = hinted();
        s.press(h);
        EXPECT_EQ(game.form.player().hint().has_value(), s.kept);
        EXPECT_EQ(game.magenta(h.to), s.kept);
    }
    // H, click, click plays the hinted move.
    game.key(Qt::Key_Escape);
    const cellswap h = hinted();
    const int before = game.state().score;
    game.click(h.from);
    game.click(h.to);
    EXPECT_GT(game.state().score, before);
    EXPECT_EQ(game.form.player().hint(), std::nullopt);
}

// Under the cursor, a selected cell shows a white frame inside the yellow one, at every scale.
TEST_F(PlayerTest, ASelectedCellStaysPlainUnderTheCursor) {
    gamewindow game(random);
    game.key(Qt::Key_F2);
    game.key(Qt::Key_Right); // the cursor shows on (1, 1)
    const auto inner = [&] {
        QImage shown(game.form.area()->size(), QImage::Format_RGB32);
        game.form.area()->render(&shown);
        const QRect frame = game.form.cells()->hintframe({1, 1}, 1.0);
        return shown.pixelColor(frame.center().x(), frame.top());
    };
    const QColor unselected = inner();
    game.key(Qt::Key_Space);
    ASSERT_TRUE(game.state().selection.first.isset());
    EXPECT_EQ(inner(), QColor(Qt::white));
    game.key(Qt::Key_Escape);
    EXPECT_EQ(inner(), unselected);
}

// Escape lets go without a warning, and says so.
TEST_F(PlayerTest, EscapeLetsGoOfTheSelectionWithoutAWarning) {
    gamewindow game(random);
    game.key(Qt::Key_F2);
    game.form.currentgame().state.warnonce = true;
    game.click({3, 3});
    ASSERT_TRUE(game.state().selection.first.isset());
    game.key(Qt::Key_Escape);
    EXPECT_FALSE(game.state().selection.first.isset());
    EXPECT_TRUE(game.state().warnonce); // no warning was shown
    EXPECT_EQ(game.form.cells()->boardnews(), QStringLiteral("Let go of the selected tile."));
    game.click({3, 5}); // a first click again, not a second one two cells away
    EXPECT_TRUE(game.state().selection.first.isset());
}

// The share of a cell's inside that shows the board's own drawing under black of `alpha`, each
// channel within a few levels of the blend; the cell's edge, where the frames lie, left out.
double dimmedshare(const QImage& shown, const QImage& board, QRect cell, int alpha) {
    const int edge = cell.width() / 8;
    const QRect inside = cell.adjusted(edge, edge, -edge, -edge);
    const auto dimmed = [alpha](int level) { return level * (255 - alpha) / 255; };
    int near = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor on = shown.pixelColor(x, y), drawn = board.pixelColor(x, y);
            near += std::abs(on.red() - dimmed(drawn.red())) <= 6 &&
                    std::abs(on.green() - dimmed(drawn.green())) <= 6 &&
                    std::abs(on.blue() - dimmed(drawn.blue())) <= 6;
        }
    }
    return static_cast<double>(near) / (inside.width() * inside.height());
}

// A board dealt with no legal move: the board dims, every tile still plain through the dim,
// under the word that says so, centred over the cells and no smaller than the score, at the
// window's own size and grown to twice it; the cursor's frame stays in front of it, and the
// word is said. The next deal takes dim and word away.
TEST_F(PlayerTest, ABoardWithoutAMoveSaysSoUntilTheNextDeal) {
    testkit::scriptedrandom dead;
    std::vector<int> stripes; // diagonal stripes of seven kinds: no run, and no swap makes one
    for (int r = 0; r < boardcells; ++r) {
        for (int c = 0; c < boardcells; ++c) {
            stripes.push_back((r + c) % tilekinds + 1);
        }
    }
    dead.queuekinds(stripes);
    dead.replay({1, 2, 3, 4, 5, 6, 7, 1, 2}); // then boards that have moves
    gamewindow game(dead);
    const QLabel* word = game.form.findChild<QLabel*>("nomoves");
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(word->isVisible());
    game.key(Qt::Key_F2);
    ASSERT_TRUE(legalmoves(game.state().board).empty());
    EXPECT_TRUE(word->isVisible());
    EXPECT_TRUE(word->text().contains("No moves left"));
    EXPECT_TRUE(word->text().contains("F2"));
    EXPECT_TRUE(game.form.cells()->boardnews().contains("No moves left"));
    EXPECT_TRUE(word->testAttribute(Qt::WA_TransparentForMouseEvents));
    game.key(Qt::Key_Right); // the cursor shows on (1, 1)

    const cellgrid& cells = *game.form.cells();
    const auto shown = [&] {
        QImage image(game.form.area()->size(), QImage::Format_RGB32);
        game.form.area()->render(&image);
        return image;
    };
    const auto expectwordoverboard = [&](const char* size) {
        SCOPED_TRACE(size);
        const QRect board = cells.cellrect({1, 1}).united(cells.cellrect({8, 8}));
        EXPECT_TRUE(word->geometry().contains(board));
        EXPECT_GE(QFontInfo(word->font()).pixelSize(),
                  QFontInfo(game.form.scorelabel()->font()).pixelSize());
        const QImage image = shown();
        const QImage& drawn = game.form.canvas().image();
        for (int r = 1; r <= boardcells; ++r) {
            for (int c = 1; c <= boardcells; ++c) {
                EXPECT_GT(dimmedshare(image, drawn, cells.cellrect({r, c}), stuckword::dimalpha),
                          0.6)
                    << "cell " << r << "," << c;
            }
        }
        // The word's bright green, which no dimmed tile reaches: centred on the board, within it
        // (looked for a little beyond, short of the score's green caption), at least as high as
        // the score's capitals.
        const int beyond = cells.cellrect({1, 1}).width() / 4;
        const QRect near = board.adjusted(-beyond, -beyond, beyond, beyond);
        QRect ink;
        for (int y = near.top(); y <= near.bottom(); ++y) {
            for (int x = near.left(); x <= near.right(); ++x) {
                const QColor on = image.pixelColor(x, y);
                if (on.green() > 200 && on.red() < 100 && on.blue() < 100) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_TRUE(board.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width();
        EXPECT_LE((ink.center() - board.center()).manhattanLength(),
                  cells.cellrect({1, 1}).width());
        EXPECT_GE(ink.height(), QFontMetrics(game.form.scorelabel()->font()).capHeight());
        const QRect frame = cells.cursorframe({1, 1}, 1.0);
        EXPECT_EQ(image.pixelColor(frame.center().x(), frame.top()), QColor(255, 255, 0));
    };
    expectwordoverboard("at its own size");
    const QSize own = game.form.size();
    game.form.resize(958 * 2 + 100, 795 * 2 + 7 + game.form.menuBar()->height());
    QCoreApplication::processEvents();
    ASSERT_EQ(game.form.map().fit(), 2.0);
    expectwordoverboard("grown to twice its size");
    game.form.resize(own);
    QCoreApplication::processEvents();

    game.key(Qt::Key_H);
    EXPECT_EQ(game.form.player().hint(), std::nullopt);
    game.key(Qt::Key_F2);
    ASSERT_FALSE(legalmoves(game.state().board).empty());
    EXPECT_FALSE(word->isVisible());
    const QImage image = shown();
    const QRect inside = cells.cellrect({4, 4}).adjusted(10, 10, -10, -10);
    EXPECT_EQ(image.copy(inside), game.form.canvas().image().copy(inside)); // not dimmed
}

} // namespace
} // namespace quarnix
