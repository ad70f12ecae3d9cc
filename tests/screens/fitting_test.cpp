// The game window on the screen it opens on, at the pixel ratios players use: where it opens,
// how it shrinks on a small screen, its frames' edges, the score's place under "Score:", its
// message box, and what screen readers find. The screen comes from the offscreen platform's
// configuration, so the same tests run on a large screen and on small and scaled ones.
#include "support/stubs.h"

#include "screens/boardaccessible.h"
#include "screens/formscore.h"
#include "screens/myform.h"
#include "windowkit/accessibility.h"
#include "windowkit/controls.h"
#include "windowkit/messagebox.h"
#include "windowkit/windowfit.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>

namespace quarnix {
namespace {

class FittedWindowTest : public ::testing::Test {
  protected:
    FittedWindowTest() {
        installaccessibility();
        installboardaccessibility();
        form.pacing().setframetime(std::chrono::microseconds(0));
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    twisterrandom random{7};
    testkit::fixedclock clock;
    MyForm form{random, clock};
};

TEST_F(FittedWindowTest, LiesInsideTheScreenAndShrinksOnlyWhenItMust) {
    const QRect screen = available();
    EXPECT_TRUE(screen.contains(form.geometry()))
        << "window " << form.geometry().x() << "," << form.geometry().y() << " "
        << form.geometry().width() << "x" << form.geometry().height();
    const QPoint client = form.area()->mapToGlobal(QPoint(0, 0));
    if (screen.height() >= 1100 && screen.width() >= 1280) {
        EXPECT_EQ(form.map().fit(), 1.0); // 15 twips a pixel where the window fits
        EXPECT_EQ(client, QPoint(207, 266));
        EXPECT_EQ(form.area()->size(), QSize(958, 795));
    } else {
        EXPECT_LT(form.map().fit(), 1.0);
    }
    // Cells are equal squares of whole device pixels.
    const double cell = form.map().pixels(cellsize) * form.devicePixelRatioF();
    EXPECT_DOUBLE_EQ(cell, std::round(cell));
}

// Tiles slide through the margin round the board, under the red frames and beside the score
// panel: every pixel of a frame must look the same whatever the board drawing put beneath it.
TEST_F(FittedWindowTest, FramesStayInFrontOfTilesDrawnUnderThem) {
    const double ratio = form.devicePixelRatioF();
    const auto shown = [&] {
        QImage image((QSizeF(form.area()->size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        form.area()->render(&image);
        return image;
    };
    const QImage before = shown();
    boardview& view = form.currentgame().view;
    for (int y = -cellsize; y <= boardhigh; y += cellsize / 4) {
        for (int x = 0; x <= boardhigh; x += cellsize / 4) {
            const bool onboard = x >= boardlow && y >= boardlow;
            if (!onboard || x == boardhigh - cellsize || y == boardhigh - cellsize) {
                view.drawtileat(x, y, 1 + (x / 300 + y / 300) % tilekinds);
            }
        }
    }
    const QImage after = shown();
    int framepixels = 0, changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QColor was = before.pixelColor(x, y);
            const bool frame = (was.red() > 40 && was.green() == 0 && was.blue() == 0) ||
                               (was.blue() > 40 && was.red() == 0 && was.green() == 0);
            if (frame) {
                ++framepixels;
                changed += after.pixelColor(x, y) != was ? 1 : 0;
            }
        }
    }
    EXPECT_GT(framepixels, 1000);
    EXPECT_EQ(changed, 0) << "of " << framepixels << " frame pixels";
}

TEST_F(FittedWindowTest, APressInEveryCellsCentreReachesThatCell) {
    gamestate& state = form.currentgame().state;
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            const QPointF centre(form.map().pixels(c * cellsize + cellsize / 2),
                                 form.map().pixels(r * cellsize + cellsize / 2));
            QTest::mousePress(form.area(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            QTest::mouseRelease(form.area(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            ASSERT_EQ(cellof(state.selection.first.y), r) << "cell " << r << "," << c;
            ASSERT_EQ(cellof(state.selection.first.x), c) << "cell " << r << "," << c;
            state.selection = {};
        }
    }
}

// The board, the score and the lists have names; the frames and the empty label are left out.
TEST_F(FittedWindowTest, ScreenReadersFindNamesAndNoDecoration) {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.cells());
    ASSERT_NE(board, nullptr);
    // Answers as a table, without the role of one: a screen reader would read a whole row of
    // a table at every step of the cursor.
    EXPECT_NE(board->tableInterface(), nullptr);
    EXPECT_NE(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    EXPECT_EQ(board->text(QAccessible::Description), "No game dealt yet");
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_EQ(board->text(QAccessible::Description), "New game, no points yet");
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(form.area());
    QStringList children;
    for (int i = 0; i < area->childCount(); ++i) {
        children << area->child(i)->object()->objectName();
    }
    EXPECT_EQ(children, (QStringList{"Label1", "Label2", "cells"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.scorelabel())->text(QAccessible::Name),
              "Score");

    form.findChild<QAction*>("highscores")->trigger();
    formScore* scores = form.scorewindow();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(scores);
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i) {
        names << window->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{"Names", "Scores", "Return to game..."}));
}

// A widget drawn on its own at a pixel ratio.
QImage rendered(QWidget* widget, double ratio) {
    QImage image(QSize(static_cast<int>(std::ceil(widget->width() * ratio)),
                       static_cast<int>(std::ceil(widget->height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The first pixel that is not black from `from`, stepping by `step`.
QPoint bandstart(const QImage& image, QPoint from, QPoint step) {
    while (image.valid(from) && image.pixelColor(from) == QColor(Qt::black)) {
        from += step;
    }
    return from;
}

// How many pixels of the border's colour stand in a row from `from`, stepping by `step`, after
// the first of them.
int bandwidth(const QImage& image, QPoint from, QPoint step) {
    QPoint p = from;
    while (image.valid(p) && image.pixelColor(p) == QColor(Qt::black)) {
        p += step;
    }
    int width = 0;
    while (image.valid(p) && image.pixelColor(p) != QColor(Qt::black)) {
        ++width;
        p += step;
    }
    return width;
}

TEST_F(FittedWindowTest, EveryFrameHasFourEdgesOfEqualWidthAtEveryPixelRatio) {
    struct frame {
        QWidget* widget;
        int border;
        double fit;
        bool square;
    };
    form.findChild<QAction*>("highscores")->trigger();
    const double gamefit = form.map().fit();
    const double scoresfit = fitonscreen(form.scorewindow(), 11985, 6150).fit();
    const frame frames[] = {
        {form.findChild<QWidget*>("Shape1"), 4, gamefit, false},
        {form.findChild<QWidget*>("Shape2"), 1, gamefit, true},
        {form.findChild<QWidget*>("Shape3"), 4, gamefit, false},
        {form.scorewindow()->findChild<shapewidget*>(), 6, scoresfit, true},
    };
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const frame& f : frames) {
            ASSERT_NE(f.widget, nullptr);
            const QImage image = rendered(f.widget, ratio);
            const int w = image.width(), h = image.height();
            const int expected =
                std::max(1, static_cast<int>(std::lround(f.border * f.fit * ratio)));
            const int edges[] = {
                bandwidth(image, {0, h / 2}, {1, 0}),      // left
                bandwidth(image, {w - 1, h / 2}, {-1, 0}), // right
                bandwidth(image, {w / 2, 0}, {0, 1}),      // top
                bandwidth(image, {w / 2, h - 1}, {0, -1}), // bottom
            };
            for (int edge : edges) {
                EXPECT_EQ(edge, expected)
                    << f.widget->objectName().toStdString() << " at " << ratio << ": " << edges[0]
                    << " " << edges[1] << " " << edges[2] << " " << edges[3];
            }
            // A square frame's corners are solid: the first pixel met on each diagonal has the
            // frame's own colour, unblended.
            if (f.square) {
                const QColor colour = image.pixelColor(bandstart(image, {0, h / 2}, {1, 0}));
                for (const auto& [from, step] : {std::pair{QPoint(0, 0), QPoint(1, 1)},
                                                 {QPoint(w - 1, 0), QPoint(-1, 1)},
                                                 {QPoint(0, h - 1), QPoint(1, -1)},
                                                 {QPoint(w - 1, h - 1), QPoint(-1, -1)}}) {
                    EXPECT_EQ(image.pixelColor(bandstart(image, from, step)), colour)
                        << f.widget->objectName().toStdString() << " at " << ratio;
                }
            }
        }
    }
}

// The keyboard cursor: a frame 2 device pixels wide just inside the cell, clear of the outline
// a clicked cell has on its edge, in whole device pixels at every pixel ratio.
TEST_F(FittedWindowTest, TheCursorFrameLiesJustInsideTheCellsOutline) {
    const cell at{4, 5};
    form.player().showcursor(at);
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        // The whole grid from its origin, which is the board area's and the surface's. Only its
        // mask is drawn, and drawing starts from the mask's corner: it is put in its place.
        QImage drawn(form.cells()->size() * ratio, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::black);
        form.cells()->render(&drawn, form.cells()->mask().boundingRect().topLeft(), QRegion(),
                             QWidget::DrawChildren);
        const QRect frame = form.cells()->cursorframe(at, ratio);
        const QRegion band = QRegion(frame) - QRegion(frame.adjusted(2, 2, -2, -2));
        // The white outline of the same cell, drawn as the board drawing draws it.
        surface board;
        board.resize(form.cells()->size(), ratio, form.map().fit());
        board.setdrawcolour(Qt::white);
        board.outline(at.column * cellsize, at.row * cellsize, (at.column + 1) * cellsize,
                      (at.row + 1) * cellsize);
        int yellow = 0, touching = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                const bool white = board.image().valid(x, y) &&
                                   board.image().pixelColor(x, y) == QColor(Qt::white);
                ASSERT_EQ(c != QColor(Qt::black), band.contains(QPoint(x, y)))
                    << "pixel " << x << "," << y << " at " << ratio;
                if (c != QColor(Qt::black)) {
                    ASSERT_EQ(c, QColor(255, 255, 0));
                    ASSERT_FALSE(white) << "over the outline at " << x << "," << y;
                    ++yellow;
                    touching += board.image().pixelColor(x - 1, y) == QColor(Qt::white);
                }
            }
        }
        EXPECT_EQ(yellow, 2 * (frame.width() + frame.height()) * 2 - 16) << ratio;
        EXPECT_EQ(touching, frame.height())
            << "the frame's left edge stands right inside the outline";
    }
}

// Label2 lies in front of the top 135 twips of Label1: no pixel of the score may be there.
TEST_F(FittedWindowTest, TheScoreIsNeverHiddenUnderScoreColon) {
    QLabel* score = form.scorelabel();
    for (const char* text : {":)-~", "32767", "-1280", "(8)"}) {
        score->setText(QString::fromLatin1(text));
        for (const double ratio : {1.0, 1.5, 2.0}) {
            const QImage image = rendered(score, ratio);
            int top = image.height();
            for (int y = 0; y < image.height() && top == image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).red() > 60) {
                        top = y;
                        break;
                    }
                }
            }
            const double hidden = form.map().pixels(135) * ratio;
            EXPECT_GE(top, std::ceil(hidden)) << text << " at " << ratio;
            EXPECT_LT(top, image.height()) << text << " shows nothing";
        }
    }
}

TEST_F(FittedWindowTest, TheMessageBoxHasRoomForItsTitleAndOnlyAClosebox) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("You Messed up"),
                    QStringLiteral("Must be ajacent!!!"), QMessageBox::Ok);
    preparemessagebox(box);
    QTimer::singleShot(0, &box, [&box] {
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        EXPECT_GE(box.width(), title.horizontalAdvance(box.windowTitle()) + 100);
        box.accept();
    });
    box.exec(); // it takes its size as it shows
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    ASSERT_EQ(box.buttons().size(), 1);
    EXPECT_TRUE(box.buttons().front()->icon().isNull());
}

TEST(WindowFit, KeepsMovesOrShrinks) {
    const QSize client(958, 795);
    const QPoint wanted(207, 266);
    const QMargins none;
    // Room enough at its place.
    windowfit f = fitwindow(client, 20, QRect(0, 0, 1280, 1100), wanted, 1.0, none);
    EXPECT_EQ(f.map.fit(), 1.0);
    EXPECT_EQ(f.clientpos, wanted);
    // Room enough, but not there: moved up, not shrunk.
    f = fitwindow(client, 20, QRect(0, 0, 1920, 1040), wanted, 1.0, none);
    EXPECT_EQ(f.map.fit(), 1.0);
    EXPECT_EQ(f.clientpos, QPoint(207, 1040 - 795));
    // Not room enough: everything smaller, cells of whole device pixels, inside the area.
    for (const double ratio : {1.0, 1.5, 2.0}) {
        f = fitwindow(client, 20, QRect(0, 30, 1280, 690), wanted, ratio, typicalframe);
        EXPECT_LT(f.map.fit(), 1.0);
        const double cell = 80 * f.map.fit() * ratio;
        EXPECT_DOUBLE_EQ(cell, std::round(cell));
        EXPECT_GE(f.clientpos.y() - 20 - typicalframe.top(), 30);
        EXPECT_LE(f.clientpos.y() + std::lround(795 * f.map.fit()) + typicalframe.bottom(), 720);
    }
    // A screen that reports no area (its only output switched off) is not known yet, not tiny:
    // the window keeps its own place and size.
    for (const QRect unknown : {QRect(), QRect(0, 0, 0, 0), QRect(100, 100, 0, 768)}) {
        f = fitwindow(client, 20, unknown, wanted, 1.0);
        EXPECT_EQ(f.map.fit(), 1.0);
        EXPECT_EQ(f.clientpos, wanted);
    }
    // A pixel ratio that is no ratio is taken as 1, not as a reason to draw nothing.
    const double atone = fitwindow(client, 20, QRect(0, 30, 1280, 690), wanted, 1.0).map.fit();
    for (const double ratio : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(fitwindow(client, 20, QRect(0, 30, 1280, 690), wanted, ratio).map.fit(), atone)
            << ratio;
    }
}

// Made larger than its own size, a window scales up as a whole, by the largest factor at which
// it fits and an 80-pixel cell stays whole device pixels; never below the fit its screen gave.
TEST(WindowFit, GrowsToFillARoomLargerThanItsOwnSize) {
    const QSize client(958, 795);
    struct growcase {
        QSize room;
        double least, ratio, fit;
    };
    for (const growcase& c : {
             growcase{{958, 795}, 1.0, 1.0, 1.0},    // its own size
             growcase{{969, 805}, 1.0, 1.0, 1.0},    // short of the next whole cell
             growcase{{1916, 1590}, 1.0, 1.0, 2.0},  // twice its size
             growcase{{4000, 1000}, 1.0, 1.0, 1.25}, // the height holds it back
             growcase{{1916, 1590}, 1.0, 1.5, 2.0},  // 240 device pixels a cell
             growcase{{1246, 1034}, 1.0, 1.5, 1.3},  // 156
             growcase{{1246, 1034}, 1.0, 1.25, 1.3}, // 130
             growcase{{900, 700}, 0.8, 1.0, 0.8},    // smaller than its own size: its screen's fit
             growcase{{1916, 1590}, 0.8, 1.0, 2.0},  // maximised on a screen it had to shrink on
             growcase{{0, 0}, 0.8, 1.0, 0.8},        // not laid out yet
             growcase{{1916, 1590}, 1.0, 0.0, 1.0},  // no pixel ratio: nothing to scale for
         }) {
        const double fit = growntofill(client, c.room, twipmap(c.least), c.ratio).fit();
        EXPECT_DOUBLE_EQ(fit, c.fit)
            << c.room.width() << "x" << c.room.height() << " at " << c.ratio;
        if (fit > 1.0) {
            const double cell = 80 * fit * c.ratio;
            EXPECT_DOUBLE_EQ(cell, std::round(cell));
            EXPECT_LE(std::lround(client.width() * fit), c.room.width());
            EXPECT_LE(std::lround(client.height() * fit), c.room.height());
        }
    }
}

} // namespace
} // namespace quarnix
