// Pixel checks of the board drawing on a 1x surface. Runs in the folder the game runs in.
#include "support/boards.h"

#include "drawing/boarddrawing.h"
#include "rules/boardview.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

class BoardDrawingTest : public ::testing::Test {
  protected:
    BoardDrawingTest() { canvas.resize(QSize(958, 795), 1.0); }

    QImage at(int x, int y, int w = 80, int h = 80) const {
        return canvas.image().copy(x / 15, y / 15, w, h);
    }
    QImage blackcell() const {
        QImage black(80, 80, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }
    // The colours round a cell's outline: the top and left edge, and the right and bottom edge
    // one pixel past the cell.
    bool outlined(int x, int y, QColor colour) const {
        const QImage& i = canvas.image();
        const int px = x / 15, py = y / 15;
        for (int k = 0; k <= 80; ++k) {
            for (const QPoint p : {QPoint(px + k, py), QPoint(px + k, py + 80), QPoint(px, py + k),
                                   QPoint(px + 80, py + k)}) {
                if (i.valid(p) && i.pixelColor(p) != colour) {
                    return false;
                }
            }
        }
        return true;
    }

    surface canvas;
    picturetable pictures{initpictures()};
    boardsnapshot state;
    boarddrawing drawing{canvas, pictures};
};

TEST_F(BoardDrawingTest, DrawsEachTileOnItsCellAndLeavesEmptyCellsBlack) {
    canvas.setdrawcolour(Qt::white);
    canvas.outline(0, 0, 14000, 11000); // leftovers that the redraw must clear
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            state.board(r, c) = static_cast<int16>((r + c) % 8); // every kind, 0 included
        }
    }
    drawing.drawboard(state);
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const int kind = state.board(r, c);
            const QImage expected = kind == 0 ? blackcell() : pictures.picture(kind);
            EXPECT_EQ(at(c * 1200, r * 1200), expected) << "cell " << r << "," << c;
        }
    }
    EXPECT_EQ(at(0, 0, 958, 80), [] {
        QImage black(958, 80, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }());
}

TEST_F(BoardDrawingTest, OutlinesEachSetSelectionPointInWhite) {
    state.board(2, 3) = 4;
    state.selection.first = {3700, 2500}; // cell (2, 3)
    drawing.drawboard(state);
    EXPECT_TRUE(outlined(3600, 2400, Qt::white));
    state.selection.second = {4900, 2450}; // cell (2, 4)
    drawing.drawboard(state);
    EXPECT_TRUE(outlined(3600, 2400, Qt::white));
    EXPECT_TRUE(outlined(4800, 2400, Qt::white));
}

TEST_F(BoardDrawingTest, BeforeTheFirstDealOnlyAPendingClickShows) {
    state.selection.first = {6100, 6100};
    drawing.drawboard(state);
    int white = 0;
    for (int y = 0; y < canvas.image().height(); ++y) {
        for (int x = 0; x < canvas.image().width(); ++x) {
            white += canvas.image().pixelColor(x, y) == QColor(Qt::white);
        }
    }
    EXPECT_TRUE(outlined(6000, 6000, Qt::white));
    EXPECT_EQ(white, 4 * 80);
}

TEST_F(BoardDrawingTest, MarkcellOutlinesTheWholeCellOfAnyPoint) {
    struct mark {
        int x, y, colour, cellx, celly;
        QColor expected;
    };
    const mark marks[] = {
        {0, 0, 15, 0, 0, Qt::white},                      // the margin square of an unset point
        {10800, 6000, 1, 10800, 6000, QColor(0, 0, 128)}, // just right of the board
        {5999, 2401, 15, 4800, 2400, Qt::white},
    };
    for (const mark& m : marks) {
        drawing.markcell(m.x, m.y, m.colour);
        EXPECT_TRUE(outlined(m.cellx, m.celly, m.expected)) << m.x << "," << m.y;
    }
}

TEST_F(BoardDrawingTest, DrawtileatPaintsAnywhereWithABlackOutline) {
    canvas.setdrawcolour(Qt::white);
    canvas.outline(0, 0, 14000, 11000);
    drawing.drawtileat(2400, 3000, 5); // half way between rows 2 and 3
    const QImage& tile = pictures.picture(5);
    EXPECT_EQ(at(2400 + 15, 3000 + 15, 79, 79), tile.copy(1, 1, 79, 79));
    EXPECT_TRUE(outlined(2400, 3000, Qt::black));
}

} // namespace
} // namespace quarnix

namespace quarnix {
namespace {

// What a present sends after the board is drawn again: only what changed on it.
class RedrawDamageTest : public ::testing::Test {
  protected:
    RedrawDamageTest() {
        canvas.resize(QSize(958, 795), 1.0);
        shown.board = testkit::patternboard();
        drawing.drawboard(shown);
        canvas.takedamage();
        onscreen = canvas.image().copy();
    }
    // The device pixels of a cell.
    static QRect cellrect(int row, int column) { return {column * 80, row * 80, 80, 80}; }
    // Takes the damage and copies it to the screen, as a present does.
    QRegion present() {
        const QRegion damage = canvas.takedamage();
        QPainter painter(&onscreen);
        for (const QRect& r : damage) {
            painter.drawImage(r.topLeft(), canvas.image().copy(r));
        }
        return damage;
    }

    surface canvas;
    picturetable pictures{initpictures()};
    boardsnapshot shown;
    boarddrawing drawing{canvas, pictures};
    QImage onscreen;
};

TEST_F(RedrawDamageTest, ARedrawThatChangesNothingDamagesNothing) {
    drawing.drawboard(shown);
    EXPECT_TRUE(canvas.takedamage().isEmpty());
}

TEST_F(RedrawDamageTest, ARedrawDamagesJustTheCellsThatChanged) {
    std::swap(shown.board(4, 4), shown.board(4, 5));
    shown.board(1, 8) = 0;
    drawing.drawboard(shown);
    const QRegion damage = present();
    EXPECT_EQ(onscreen, canvas.image()) << "a change was not sent";
    const QRegion changed = QRegion(cellrect(4, 4)) + cellrect(4, 5) + cellrect(1, 8);
    EXPECT_EQ(damage - changed, QRegion()) << "sent more than the three cells";
    EXPECT_TRUE(canvas.takedamage().isEmpty()); // taken, it is gone
}

TEST_F(RedrawDamageTest, DrawingThatIsPutBackBeforeThePresentSendsNothing) {
    drawing.markcell(6000, 6000, brightwhite);
    drawing.drawboard(shown); // wipes the outline
    EXPECT_TRUE(canvas.takedamage().isEmpty());
}

// A paint of part of the window (a strip uncovered by another window, say) shows the screen
// part of a damage block: once that is drawn back as it was, the whole block is sent again.
TEST_F(RedrawDamageTest, AChangeShownInPartIsSentAgainWhenPutBack) {
    drawing.markcell(6000, 6000, brightwhite); // the outline of cell (5, 5)
    const QRect strip(400, 400, surface::damageblock / 2, 80);
    {
        QPainter painter(&onscreen);
        canvas.present(painter, strip);
    }
    ASSERT_NE(onscreen, canvas.image());
    drawing.drawboard(shown); // wipes the outline
    present();
    EXPECT_EQ(onscreen, canvas.image()) << "the outline shown in part stayed on the screen";
}

} // namespace
} // namespace quarnix
