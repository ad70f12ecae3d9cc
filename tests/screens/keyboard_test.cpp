// Playing by keys alone, and what screen readers are told of the board, in process on the
// offscreen platform.
#include "screens/boardaccessible.h"
#include "screens/myform.h"
#include "support/stubs.h"

#include "rules/movefinder.h"
#include "windowkit/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace quarnix {
namespace {

using namespace std::chrono_literals;

// The accessibility events the window sends, with what their object said at the time.
struct told {
    QAccessible::Event event;
    QString name;
    QString description;
};
std::vector<told>& heard() {
    static std::vector<told> events;
    return events;
}
QPlatformAccessibility* accessibility() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}
void listen(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    heard().push_back({event->type(), iface != nullptr ? iface->text(QAccessible::Name) : "",
                       iface != nullptr ? iface->text(QAccessible::Description) : ""});
}

class KeyboardTest : public ::testing::Test {
  protected:
    KeyboardTest() {
        form.pacing().setframetime(0us);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    const gamestate& state() { return form.currentgame().state; }
    std::optional<cell> cursor() { return form.player().cursor(); }
    void key(Qt::Key k) { QTest::keyClick(&form, k); }
    void keys(Qt::Key k, int times) {
        for (int i = 0; i < times; ++i) {
            key(k);
        }
    }
    void mousepress(MyForm& on, cell at) {
        const twipmap& map = on.map();
        const QPoint pixel(static_cast<int>(map.pixels(at.column * cellsize + cellsize / 2)),
                           static_cast<int>(map.pixels(at.row * cellsize + cellsize / 2)));
        QTest::mouseClick(on.area(), Qt::LeftButton, Qt::NoModifier, pixel);
    }
    // Moves the cursor to a cell by arrow keys and presses Space there.
    void keypress(cell at) {
        if (!cursor()) {
            key(Qt::Key_Right); // the first arrow only shows the cursor
        }
        keys(at.row > cursor()->row ? Qt::Key_Down : Qt::Key_Up, std::abs(at.row - cursor()->row));
        keys(at.column > cursor()->column ? Qt::Key_Right : Qt::Key_Left,
             std::abs(at.column - cursor()->column));
        ASSERT_EQ(cursor(), at);
        key(Qt::Key_Space);
    }

    // As the game does, the interfaces are installed before any window is made.
    struct installed {
        installed() {
            installaccessibility();
            installboardaccessibility();
        }
    } factories;
    twisterrandom random{7};
    testkit::fixedclock clock;
    MyForm form{random, clock};
};

TEST_F(KeyboardTest, ArrowsShowTheCursorMoveItAndStopAtTheEdges) {
    EXPECT_EQ(cursor(), std::nullopt); // nothing new is drawn before a key is used
    struct step {
        Qt::Key key;
        int times;
        cell expected;
    };
    const step steps[] = {
        {Qt::Key_Down, 1, {1, 1}}, // the first press only shows it, at the top left
        {Qt::Key_Right, 3, {1, 4}}, {Qt::Key_Down, 2, {3, 4}},   {Qt::Key_Up, 5, {1, 4}},
        {Qt::Key_Left, 9, {1, 1}},  {Qt::Key_Right, 12, {1, 8}}, {Qt::Key_Down, 12, {8, 8}},
        {Qt::Key_Left, 1, {8, 7}},
    };
    for (const step& s : steps) {
        keys(s.key, s.times);
        EXPECT_EQ(cursor(), s.expected) << "after " << s.times << " x key " << s.key;
    }
}

TEST_F(KeyboardTest, AMousePressHidesTheCursorAndTheNextArrowStartsOnTheSelectedCell) {
    key(Qt::Key_F2);
    key(Qt::Key_Right);
    ASSERT_TRUE(cursor());
    mousepress(form, {5, 3});
    EXPECT_EQ(cursor(), std::nullopt);
    key(Qt::Key_Up);
    EXPECT_EQ(cursor(), (cell{5, 3}));
    EXPECT_TRUE(state().selection.first.isset()); // showing the cursor changed nothing else
}

// Space and Enter do what a mouse press at the middle of the cursor's cell does: a second
// window, dealt the same board, is played by mouse, and the two must agree after every step.
TEST_F(KeyboardTest, SpaceAndEnterPlayAsPressesAtTheCellsMiddle) {
    twisterrandom otherrandom{7};
    testkit::fixedclock otherclock;
    MyForm bymouse{otherrandom, otherclock};
    bymouse.pacing().setframetime(0us);
    bymouse.show();
    key(Qt::Key_F2);
    bymouse.findChild<QAction*>("newgame")->trigger();
    form.currentgame().state.warnonce = false; // no modal warning in the way
    bymouse.currentgame().state.warnonce = false;
    ASSERT_EQ(state().board, bymouse.currentgame().state.board);

    const std::optional<cellswap> legal = findmove(state().board);
    ASSERT_TRUE(legal);
    const std::vector<std::vector<cell>> cases = {
        {{4, 4}},                 // a first press selects
        {{4, 4}},                 // the same cell again deselects
        {{2, 2}, {2, 4}},         // two apart: let go
        {{6, 6}, {7, 7}},         // diagonal: let go
        {{3, 5}, {3, 6}},         // neighbours: swapped, and back if nothing lines up
        {legal->from, legal->to}, // a move that scores
        {{8, 8}, {7, 8}},         // neighbours upwards
    };
    for (const std::vector<cell>& presses : cases) {
        for (std::size_t i = 0; i < presses.size(); ++i) {
            keypress(presses[i]);
            mousepress(bymouse, presses[i]);
            if (i == 1) { // Enter is Space: select the cell, then let it go
                key(Qt::Key_Return);
                key(Qt::Key_Enter);
                mousepress(bymouse, presses[i]);
                mousepress(bymouse, presses[i]);
            }
        }
        const gamestate& other = bymouse.currentgame().state;
        EXPECT_EQ(state().board, other.board);
        EXPECT_EQ(state().selection.first, other.selection.first);
        EXPECT_EQ(state().score, other.score);
        EXPECT_EQ(form.scorelabel()->text(), bymouse.scorelabel()->text());
        EXPECT_EQ(form.canvas().image(), bymouse.canvas().image());
    }
    EXPECT_GT(state().score, 0);
}

// A key during a playback hurries it to its end, then acts, in order.
TEST_F(KeyboardTest, KeysDuringAPlaybackHurryItAndActInOrder) {
    key(Qt::Key_F2);
    const std::optional<cellswap> legal = findmove(state().board);
    ASSERT_TRUE(legal);
    form.pacing().setframetime(50us);
    keypress(legal->from);
    keypress(legal->to); // the move starts playing
    ASSERT_TRUE(form.pacing().playing());
    key(Qt::Key_Left);
    EXPECT_FALSE(form.pacing().playing());
    key(Qt::Key_Space);
    const cell left{legal->to.row, std::max(1, legal->to.column - 1)};
    EXPECT_EQ(cursor(), left);
    EXPECT_TRUE(state().selection.first.isset());
    EXPECT_EQ(cellof(state().selection.first.x), left.column);
}

// Before the first deal every cell is empty, and the move finder would take two of them for a
// move: H frames nothing and says that no game is dealt yet, to screen readers and beside the
// board where the hint's cells are not hidden, until the next key. Dealt, the board has hints.
TEST_F(KeyboardTest, AHintBeforeTheFirstDealSaysThatNoGameIsDealt) {
    accessibility()->setActive(true);
    QAccessible::installUpdateHandler(listen);
    const QString nogame = QStringLiteral("No game dealt yet. Press F2 for a new game.");
    const QLabel* word = form.findChild<QLabel*>("nogame");
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(word->isVisible());
    heard().clear();
    key(Qt::Key_H);
    EXPECT_EQ(form.player().hint(), std::nullopt);
    EXPECT_EQ(cursor(), std::nullopt);
    ASSERT_FALSE(heard().empty());
    EXPECT_EQ(heard().back().event, QAccessible::Focus);
    EXPECT_EQ(heard().back().description.toStdString(), nogame.toStdString());

    QImage shown(form.area()->size(), QImage::Format_RGB32);
    form.area()->render(&shown);
    const QRect board = form.cells()->cellrect({1, 1}).united(form.cells()->cellrect({8, 8}));
    int framed = 0, lettered = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            framed += board.contains(x, y) &&
                      (pixel == QColor(255, 255, 0) || pixel == QColor(255, 0, 255));
            lettered += word->geometry().contains(x, y) && pixel.green() > 128 &&
                        pixel.red() + pixel.blue() == 0;
        }
    }
    EXPECT_EQ(framed, 0) << "pixels of a frame on the board";
    EXPECT_TRUE(word->isVisible());
    EXPECT_EQ(word->text(), nogame);
    EXPECT_GT(lettered, 100) << "green pixels of the word";
    EXPECT_FALSE(word->geometry().intersects(board));

    key(Qt::Key_Down); // the next key takes the word away
    EXPECT_FALSE(word->isVisible());
    key(Qt::Key_F2);
    key(Qt::Key_H);
    EXPECT_TRUE(form.player().hint());
    EXPECT_FALSE(word->isVisible());
    QAccessible::installUpdateHandler(nullptr);
    accessibility()->setActive(false);
}

// The board as screen readers find it: a table of 64 cells named by place and content, the
// clicked cell selected, the focus on the cursor's cell, and one announcement per move.
TEST_F(KeyboardTest, ScreenReadersReadEveryCellAndFollowTheCursor) {
    accessibility()->setActive(true); // as when a screen reader runs
    QAccessible::installUpdateHandler(listen);
    key(Qt::Key_F2);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.cells());
    ASSERT_EQ(board->childCount(), 64);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->columnCount(), 8);
    const char* looks[] = {"empty",          "green circle", "violet diamond", "white triangle",
                           "orange hexagon", "red star",     "cyan square",    "yellow cross"};
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            QAccessibleInterface* cellif = table->cellAt(r - 1, c - 1);
            ASSERT_NE(cellif, nullptr);
            EXPECT_EQ(cellif->role(), QAccessible::Cell);
            EXPECT_EQ(cellif->text(QAccessible::Name), QStringLiteral("Row %1, column %2: %3")
                                                           .arg(r)
                                                           .arg(c)
                                                           .arg(looks[state().board(r, c)]));
        }
    }

    heard().clear();
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    ASSERT_EQ(heard().size(), 2u);
    EXPECT_EQ(heard()[1].event, QAccessible::Focus);
    EXPECT_TRUE(heard()[1].name.startsWith("Row 1, column 2: ")) << heard()[1].name.toStdString();
    QAccessibleInterface* focused = table->cellAt(0, 1);
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused);

    key(Qt::Key_Space);
    EXPECT_TRUE(table->cellAt(0, 1)->state().selected);
    EXPECT_TRUE(table->cellAt(0, 1)->text(QAccessible::Name).endsWith(", selected"));
    EXPECT_EQ(table->selectedCellCount(), 1);

    // A whole move: the score is told once, when it has played.
    key(Qt::Key_Space); // deselect
    const std::optional<cellswap> legal = findmove(state().board);
    ASSERT_TRUE(legal);
    form.pacing().setframetime(50us);
    keypress(legal->from);
    heard().clear();
    keypress(legal->to);
    while (form.pacing().playing()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    // What the move cleared and scored, and the score, told once, before the cell it was
    // played on (what it holds now; where it is, the player knows).
    const QRegularExpression summary(
        QStringLiteral("^%1 tiles cleared in (1 round|[2-9][0-9]* rounds), %2 points\\. Score: "
                       "%2\\. [a-z]+ [a-z]+$")
            .arg(state().score / 10)
            .arg(state().score));
    const long scores = std::count_if(heard().begin(), heard().end(), [&](const told& t) {
        return t.event == QAccessible::Focus && summary.match(t.name).hasMatch();
    });
    EXPECT_EQ(scores, 1);
    // The score label changed once a cleared cell on the screen; it tells of it once.
    const long textchanges = std::count_if(heard().begin(), heard().end(), [](const told& t) {
        return t.event == QAccessible::TextUpdated && t.name == "Score";
    });
    EXPECT_EQ(textchanges, 1);
    QAccessibleTextInterface* label =
        QAccessible::queryAccessibleInterface(form.scorelabel())->textInterface();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(0, label->characterCount()), QString::number(state().score));
    EXPECT_EQ(heard().back().event, QAccessible::Focus);
    EXPECT_TRUE(summary.match(heard().back().name).hasMatch()) << heard().back().name.toStdString();
    QAccessible::installUpdateHandler(nullptr);
    accessibility()->setActive(false);
}

} // namespace
} // namespace quarnix
