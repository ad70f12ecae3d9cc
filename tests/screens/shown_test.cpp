// The windows as the screen shows them, at the pixel ratio QT_SCALE_FACTOR gives (the suite
// runs this at 1 and at ratios below 1 down to the least the game accepts, on a 1280 x 720
// offscreen screen): grabbed from the window system's buffer, every tile, frame, text and the
// menu bar lie where the window places them and look as they do at ratio 1, only smaller.
#include "screens/formscore.h"
#include "screens/myform.h"
#include "support/stubs.h"

#include "drawing/picturetable.h"
#include "windowkit/belowone.h"
#include "windowkit/controls.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace quarnix {
namespace {

using namespace std::chrono_literals;

// What the window system was given for the window: its device pixels.
QImage shownof(QWidget& window) {
    QCoreApplication::processEvents(); // the paints posted, done
    return window.screen()->grabWindow(window.winId()).toImage();
}

// A widget's rectangle on the grab of its window, in device pixels.
QRectF onscreen(const QWidget& widget, const QRectF& rect, double ratio) {
    const QPointF corner = widget.mapTo(widget.window(), rect.topLeft().toPoint());
    return {corner * ratio, rect.size() * ratio};
}

using inkfilter = std::function<bool(QColor)>;

// Pixels of a colour, or of a darker shade of it where it is smoothed into black.
inkfilter shadeof(QColor colour) {
    return [colour](QColor pixel) {
        const int most = std::max({pixel.red(), pixel.green(), pixel.blue()});
        const int own = std::max({colour.red(), colour.green(), colour.blue()});
        if (most < 64) {
            return false;
        }
        const auto near = [&](int shown, int of) {
            return std::abs(shown * own - of * most) < 90 * most;
        };
        return near(pixel.red(), colour.red()) && near(pixel.green(), colour.green()) &&
               near(pixel.blue(), colour.blue());
    };
}

// Text darker than a light background, smoothed as it may be.
inkfilter darkeron(QColor background) {
    return [background](QColor pixel) { return pixel.lightness() < background.lightness() - 48; };
}

// A widget drawn on its own at ratio 1, where Qt paints every widget as it should.
QImage drawnalone(QWidget& widget, QColor background) {
    QImage alone(widget.size(), QImage::Format_RGB32);
    alone.fill(background);
    widget.render(&alone, QPoint(), QRegion(), {});
    return alone;
}

// The widget's ink shows on the screen wherever its drawing at ratio 1, made smaller, puts it:
// not missing, not at the size of ratio 1, and nowhere cut short or wiped out by something
// drawn after it. Compared in small squares, each allowed to match one of its neighbours: a
// glyph's or an edge's softened pixels may fall either way at a smaller size. Only the widget's
// own place on the screen is looked at, the device pixels it covers whole (one it shares with
// its neighbour may show the neighbour); ink of the same colour there may be another widget's
// (a red star inside the red frame).
void expectinkshown(const QImage& shown, QWidget& widget, QColor background, const inkfilter& ink) {
    const double ratio = shown.devicePixelRatio();
    const QRectF covers = onscreen(widget, QRectF(widget.rect()), ratio);
    const QRect place(QPoint(static_cast<int>(std::ceil(covers.left())),
                             static_cast<int>(std::ceil(covers.top()))),
                      QPoint(static_cast<int>(std::floor(covers.right())) - 1,
                             static_cast<int>(std::floor(covers.bottom())) - 1));
    const int square = std::max(2, static_cast<int>(std::lround(4 * ratio)));
    const int columns = (place.width() + square - 1) / square;
    const int rows = (place.height() + square - 1) / square;
    std::vector<char> drawn(static_cast<std::size_t>(columns * rows));
    std::vector<char> found(drawn.size());
    const auto at = [&](std::vector<char>& squares, QPoint device) -> char& {
        const QPoint in = device - place.topLeft();
        return squares[static_cast<std::size_t>(in.y() / square * columns + in.x() / square)];
    };
    const QImage alone = drawnalone(widget, background);
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const QPointF centre = covers.topLeft() + QPointF(x + 0.5, y + 0.5) * ratio;
            const QPoint device(static_cast<int>(std::floor(centre.x())),
                                static_cast<int>(std::floor(centre.y())));
            if (place.contains(device) && ink(alone.pixelColor(x, y))) {
                at(drawn, device) = 1;
            }
        }
    }
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            if (ink(shown.pixelColor(x, y))) {
                at(found, QPoint(x, y)) = 1;
            }
        }
    }
    const auto foundnear = [&](int column, int row) {
        for (int r = std::max(0, row - 1); r <= std::min(rows - 1, row + 1); ++r) {
            for (int c = std::max(0, column - 1); c <= std::min(columns - 1, column + 1); ++c) {
                if (found[static_cast<std::size_t>(r * columns + c)] != 0) {
                    return true;
                }
            }
        }
        return false;
    };
    int inked = 0, missing = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (drawn[static_cast<std::size_t>(row * columns + column)] != 0) {
                ++inked;
                missing += foundnear(column, row) ? 0 : 1;
            }
        }
    }
    const std::string name = widget.objectName().toStdString();
    EXPECT_GT(inked, 0) << name << " shows no ink";
    EXPECT_EQ(missing, 0) << name << ": of " << inked << " squares of " << square
                          << " device pixels with ink, so many show none";
}

class ShownTest : public ::testing::Test {
  protected:
    ShownTest() {
        paintbelowratioone(*qApp); // as the game's start does
        form.pacing().setframetime(0us);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_F2); // a dealt board
        form.pacing().tick();
    }

    twisterrandom random{7};
    testkit::fixedclock clock;
    MyForm form{random, clock};
};

// Each cell shows its tile's picture, as the picture table makes it for the screen, pixel for
// pixel at the cell's place: where the rules have each kind, the screen has it too.
TEST_F(ShownTest, EveryCellShowsItsTileWhereTheBoardHasIt) {
    const QImage shown = shownof(form);
    const double ratio = shown.devicePixelRatio();
    ASSERT_DOUBLE_EQ(ratio, form.devicePixelRatioF());
    const double scale = ratio * form.map().fit();
    picturetable pictures(initpictures());
    // The board area's origin on the screen, in device pixels.
    const QPointF origin = onscreen(*form.area(), {}, ratio).topLeft();
    const gamestate& state = form.currentgame().state;
    for (int r = 1; r <= boardcells; ++r) {
        for (int c = 1; c <= boardcells; ++c) {
            const QImage& picture = pictures.picture(state.board(r, c), scale);
            const QPoint corner = (origin + QPointF(devicepixel(c * cellsize, scale),
                                                    devicepixel(r * cellsize, scale)))
                                      .toPoint();
            // The inside of the cell: a selection's outline or the cursor may lie on its edge.
            const int edge = std::max(2, static_cast<int>(picture.width() / 8));
            int wrong = 0;
            for (int y = edge; y < picture.height() - edge; ++y) {
                for (int x = edge; x < picture.width() - edge; ++x) {
                    const QPoint at = corner + QPoint(x, y);
                    wrong += !shown.valid(at) ||
                             (shown.pixel(at) & 0xffffff) != (picture.pixel(x, y) & 0xffffff);
                }
            }
            EXPECT_EQ(wrong, 0) << "cell " << r << "," << c << " at " << corner.x() << ","
                                << corner.y() << ", ratio " << ratio;
        }
    }
}

// The hint's magenta frames and the cursor's yellow one, each whole, just inside its cell: the
// same device pixels at every ratio.
TEST_F(ShownTest, TheHintAndTheCursorShowWhole) {
    QTest::keyClick(&form, Qt::Key_H); // the hint, and the cursor on its first cell
    const std::optional<cellswap> hint = form.player().hint();
    ASSERT_TRUE(hint);
    const QImage shown = shownof(form);
    const double ratio = shown.devicePixelRatio();
    const QPoint origin = onscreen(*form.area(), {}, ratio).topLeft().toPoint();
    const int width = form.cells()->framewidth(ratio);
    // How many pixels of `colour` the frame `width` wide inside `frame` has on the screen.
    const auto framecount = [&](const QRect& frame, QColor colour) {
        int count = 0;
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            for (int x = frame.left(); x <= frame.right(); ++x) {
                const bool band = x - frame.left() < width || frame.right() - x < width ||
                                  y - frame.top() < width || frame.bottom() - y < width;
                count += band && shown.pixelColor(origin + QPoint(x, y)) == colour ? 1 : 0;
            }
        }
        return count;
    };
    const auto whole = [&](const QRect& frame) {
        return frame.width() * frame.height() -
               std::max(0, frame.width() - 2 * width) * std::max(0, frame.height() - 2 * width);
    };
    for (const cell at : {hint->from, hint->to}) {
        const QRect frame = form.cells()->hintframe(at, ratio);
        EXPECT_EQ(framecount(frame, QColor(255, 0, 255)), whole(frame))
            << "hint at " << at.row << "," << at.column;
    }
    const QRect cursor = form.cells()->cursorframe(hint->from, ratio);
    EXPECT_EQ(framecount(cursor, QColor(255, 255, 0)), whole(cursor));
}

// Inside the frames a marked cell still shows enough of its tile to tell its kind, at every
// ratio: read as the end-to-end board reader reads a cell, by its pixels there, it is its own
// kind's picture and no other's. The frames leave at least two fifths of the cell to it.
TEST_F(ShownTest, ATileShowsInsideTheFramesOfItsCell) {
    picturetable pictures(initpictures());
    const gamestate& state = form.currentgame().state;
    // The cell's kind as its pixels inside the innermost frame tell it: 0 where no picture or
    // more than one matches.
    const auto kindshown = [&](const QImage& shown, cell at) {
        const double ratio = shown.devicePixelRatio();
        const double scale = ratio * form.map().fit();
        const QPoint origin = onscreen(*form.area(), {}, ratio).topLeft().toPoint();
        const QPoint corner(devicepixel(at.column * cellsize, scale),
                            devicepixel(at.row * cellsize, scale));
        const int width = form.cells()->framewidth(ratio);
        const QRect mark = form.cells()->markframe(at, ratio);
        const QRect inside = (mark.isNull() ? form.cells()->hintframe(at, ratio) : mark)
                                 .adjusted(width, width, -width, -width);
        const int cell = devicepixel(cellsize, scale);
        EXPECT_GE(5 * std::min(inside.width(), inside.height()), 2 * cell)
            << "inside the frames " << inside.width() << "x" << inside.height() << " of " << cell;
        // Whether the picture of `kind` has the pixels of `image` inside the frames.
        const auto matches = [&](int kind, const QImage& image, QPoint offset) {
            const QImage& picture = pictures.picture(kind, scale);
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if ((image.pixel(QPoint(x, y) + offset) & 0xffffff) !=
                        (picture.pixel(QPoint(x, y) - corner) & 0xffffff)) {
                        return false;
                    }
                }
            }
            return !inside.isEmpty();
        };
        // Whichever tile the cell holds: no two pictures are alike there.
        for (int kind = 1; kind <= tilekinds; ++kind) {
            for (int other = kind + 1; other <= tilekinds; ++other) {
                EXPECT_FALSE(matches(other, pictures.picture(kind, scale), -corner))
                    << "kinds " << kind << " and " << other << " alike inside the frames";
            }
        }
        int told = 0;
        for (int kind = 1; kind <= tilekinds; ++kind) {
            if (matches(kind, shown, origin)) {
                told = told == 0 ? kind : -1;
            }
        }
        return std::max(told, 0);
    };
    QTest::keyClick(&form, Qt::Key_H); // the hint, and the cursor on its first cell
    const std::optional<cellswap> hint = form.player().hint();
    ASSERT_TRUE(hint);
    QImage shown = shownof(form);
    for (const cell at : {hint->from, hint->to}) {
        EXPECT_EQ(kindshown(shown, at), state.board(at.row, at.column))
            << "hinted at " << at.row << "," << at.column << ", ratio " << shown.devicePixelRatio();
    }
    // Selected under the cursor: white inside yellow, and the hint, which stays, inside that.
    QTest::keyClick(&form, Qt::Key_Space);
    ASSERT_TRUE(form.cells()->isselected(hint->from));
    shown = shownof(form);
    EXPECT_EQ(kindshown(shown, hint->from), state.board(hint->from.row, hint->from.column))
        << "selected, ratio " << shown.devicePixelRatio();
}

// The frames round the board and the score panel, the caption, the score and the menu bar's
// titles all show where the window puts them, at its scale.
TEST_F(ShownTest, FramesTextsAndTheMenuBarShowAsAtRatioOne) {
    // The menu bar painted again, as when the pointer passes over it: the window paints the
    // background beneath it too.
    form.menuBar()->update();
    const QImage shown = shownof(form);
    const double ratio = shown.devicePixelRatio();
    // Between the menu bar and the frames, only the black backdrop.
    const QRectF menu = onscreen(*form.menuBar(), QRectF(form.menuBar()->rect()), ratio);
    const QRectF frame = onscreen(*form.area()->findChild<QWidget*>("Shape3"), {}, ratio);
    int lit = 0;
    for (int y = static_cast<int>(std::ceil(menu.bottom())); y < std::floor(frame.top()); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            lit += shown.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
        }
    }
    EXPECT_EQ(lit, 0) << "pixels not black between the menu bar and the frames";
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    std::vector<std::pair<const char*, QColor>> controls = {
        {"Shape1", blue}, {"Shape3", red}, {"Label2", green}};
    // The thin frame lies 8 pixels inside the round one, whose black underlay reaches a pixel
    // beyond its line: once those 8 pixels are under two device pixels, the underlay may cover
    // the thin frame, as it does on the screen.
    if (form.map().pixels(120) * ratio >= 2) {
        controls.emplace_back("Shape2", red);
    }
    QWidget& area = *form.area();
    for (const auto& [name, colour] : controls) {
        QWidget* widget = area.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        expectinkshown(shown, *widget, Qt::black, shadeof(colour));
    }
    ASSERT_FALSE(form.scorelabel()->text().isEmpty());
    expectinkshown(shown, *form.scorelabel(), Qt::black, shadeof(red));
    QMenuBar& bar = *form.menuBar();
    const QColor barground = bar.palette().color(QPalette::Window);
    expectinkshown(shown, bar, barground, darkeron(barground));
}

// A window made larger and given back its size is painted again whole: it shows pixel for pixel
// what the deal's presents, each painting only part of it, had left. A round frame's corner
// painted in part lies where it lies painted whole.
TEST_F(ShownTest, AWindowGivenBackItsSizeShowsWhatItShowed) {
    const QImage before = shownof(form);
    const QSize own = form.size();
    form.resize(own * 3 / 2);
    QCoreApplication::processEvents();
    form.resize(own);
    const QImage after = shownof(form);
    ASSERT_EQ(after.size(), before.size());
    int differ = 0;
    QPoint first;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y) && differ++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    EXPECT_EQ(differ, 0) << "the first at " << first.x() << "," << first.y();
}

// The window's frame (it has no name).
QWidget* frameof(const QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dynamic_cast<shapewidget*>(child) != nullptr) {
            return child;
        }
    }
    return nullptr;
}

// The high-score window: its frame and the names and scores in both lists, none of them
// overdrawn by the lists' backgrounds, which Qt fills before they paint. (The lists' own
// one-pixel boxes Qt draws in whole device pixels, rounded: below a ratio of one half, none.)
TEST(ShownScores, TheFrameAndTheListsShowAsAtRatioOne) {
    paintbelowratioone(*qApp);
    formScore scores;
    scores.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scores));
    const QImage shown = shownof(scores);
    QWidget* frame = frameof(scores);
    ASSERT_NE(frame, nullptr);
    expectinkshown(shown, *frame, Qt::black, shadeof(QColor(128, 128, 128)));
    for (const char* name : {"lstName", "lstScore"}) {
        auto* list = scores.findChild<QListWidget*>(name);
        ASSERT_NE(list, nullptr) << name;
        expectinkshown(shown, *list->viewport(), Qt::black, shadeof(QColor(0, 255, 0)));
    }
}

} // namespace
} // namespace quarnix
