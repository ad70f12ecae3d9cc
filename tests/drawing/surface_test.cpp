#include "drawing/palette.h"
#include "drawing/surface.h"
#include "windowkit/twips.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace quarnix {
namespace {

TEST(Twips, FifteenToALogicalPixelAtEveryPixelRatio) {
    struct mapping {
        double twips, ratio;
        int device;
    };
    const mapping mappings[] = {
        {0, 1, 0},      {1200, 1, 80},    {10800, 1, 720}, {-1200, 1, -80},  {1210, 1, 81},
        {1200, 2, 160}, {10800, 2, 1440}, {1215, 2, 162},  {1207, 1.5, 121},
    };
    for (const mapping& m : mappings) {
        EXPECT_EQ(devicepixel(m.twips, m.ratio), m.device) << m.twips << " at " << m.ratio;
    }
    EXPECT_FLOAT_EQ(twipmap().twips(80), 1200.0f);
    EXPECT_FLOAT_EQ(twipmap(0.875).twips(70), 1200.0f);
    EXPECT_DOUBLE_EQ(twipmap(0.875).pixels(1200), 70.0);
}

TEST(Palette, HasTheGamesThreeColours) {
    EXPECT_EQ(palettecolour(0), QColor(0, 0, 0));
    EXPECT_EQ(palettecolour(1), QColor(0, 0, 128));
    EXPECT_EQ(palettecolour(15), QColor(255, 255, 255));
}

// Which device pixels of a small surface hold the draw colour.
std::vector<QPoint> lit(const surface& s) {
    std::vector<QPoint> points;
    for (int y = 0; y < s.image().height(); ++y) {
        for (int x = 0; x < s.image().width(); ++x) {
            if (s.image().pixelColor(x, y) != QColor(Qt::black)) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

TEST(Surface, OutlineIsOnePixelWideAndIncludesBothCorners) {
    surface s;
    s.resize(QSize(10, 10), 1.0);
    s.setdrawcolour(Qt::white);
    s.outline(15, 15, 60, 45); // pixels (1,1) to (4,3)
    const std::vector<QPoint> expected{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2},
                                       {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
    EXPECT_EQ(lit(s), expected);
}

TEST(Surface, AtTwiceThePixelRatioOutlinesStaySharpAndTwiceAsWide) {
    surface s;
    s.resize(QSize(4, 4), 2.0);
    ASSERT_EQ(s.image().size(), QSize(8, 8));
    s.setdrawcolour(Qt::white);
    s.outline(0, 0, 30, 30); // logical pixels 0 to 2
    const std::vector<QPoint> points = lit(s);
    EXPECT_EQ(points.size(), 32u); // a 6 x 6 square with a 2 x 2 hole
    for (const QPoint& p : points) {
        EXPECT_TRUE(p.x() < 2 || p.x() > 3 || p.y() < 2 || p.y() > 3);
        EXPECT_EQ(s.image().pixelColor(p), QColor(Qt::white)); // no blended edge
    }
}

TEST(Surface, PicturesLandAtTheirTwipCornerAndAreClipped) {
    surface s;
    s.resize(QSize(20, 20), 1.0);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    s.paintpicture(-30, 270, picture); // pixel (-2, 18): only a 2 x 2 corner shows
    EXPECT_EQ(lit(s), (std::vector<QPoint>{{0, 18}, {1, 18}, {0, 19}, {1, 19}}));
    s.clear();
    EXPECT_TRUE(lit(s).empty());
}

TEST(Surface, ResizingKeepsWhatIsDrawn) {
    surface s;
    s.resize(QSize(5, 5), 1.0);
    s.setdrawcolour(Qt::white);
    s.outline(0, 0, 0, 0);
    s.resize(QSize(50, 40), 1.0);
    EXPECT_EQ(s.image().size(), QSize(50, 40));
    EXPECT_EQ(lit(s), (std::vector<QPoint>{{0, 0}}));
}

// Until something is drawn, the surface is all background and holds no image; it is shown as
// a plain fill, and the screen then counts as holding what an image of background holds: drawing
// that changes nothing sends nothing, drawing that does sends only its blocks. A new scale
// drops the image again.
TEST(Surface, HoldsNoImageUntilDrawnOn) {
    surface s;
    s.resize(QSize(100, 60), 1.0); // blocks of 16, the last column and row cut short
    s.clear();
    EXPECT_FALSE(s.holdsimage());
    EXPECT_EQ(s.image().size(), QSize(100, 60));
    EXPECT_TRUE(lit(s).empty());
    QImage screen(100, 60, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        s.present(painter, QRect(0, 0, 100, 60));
    }
    EXPECT_EQ(screen, s.image());
    EXPECT_TRUE(s.takedamage().isEmpty());

    QImage black(100, 60, QImage::Format_RGB32);
    black.fill(Qt::black);
    s.paintpicture(0, 0, black);
    EXPECT_TRUE(s.holdsimage());
    EXPECT_TRUE(s.takedamage().isEmpty()); // every block as the screen has it
    s.setdrawcolour(Qt::white);
    s.outline(15 * 97, 15 * 50, 15 * 98, 15 * 51); // pixels (97, 50) to (98, 51)
    EXPECT_EQ(s.takedamage(), QRegion(96, 48, 4, 12));

    s.resize(QSize(100, 60), 2.0);
    EXPECT_FALSE(s.holdsimage());
    EXPECT_EQ(s.image().size(), QSize(200, 120));
    EXPECT_TRUE(lit(s).empty());
}

// A window drawn smaller to fit a small screen: cells keep whole device pixels, outlines at
// least one, and pictures are scaled smoothly to the cell.
TEST(Surface, AtAFitBelowOneEverythingShrinksTogether) {
    surface s;
    s.resize(QSize(200, 200), 1.0, 0.875);
    QImage picture(80, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    s.paintpicture(1200, 1200, picture);
    EXPECT_EQ(s.image().pixelColor(70, 70), QColor(Qt::red));
    EXPECT_EQ(s.image().pixelColor(139, 139), QColor(Qt::red));
    EXPECT_EQ(s.image().pixelColor(140, 140), QColor(Qt::black));
    EXPECT_EQ(s.image().pixelColor(69, 69), QColor(Qt::black));
    s.setdrawcolour(Qt::white);
    s.outline(2400, 2400, 3600, 3600); // cell (2, 2): device pixels 140 to 210
    EXPECT_EQ(s.image().pixelColor(140, 175), QColor(Qt::white));
    EXPECT_EQ(s.image().pixelColor(141, 175), QColor(Qt::black));
    EXPECT_EQ(s.image().pixelColor(175, 140), QColor(Qt::white));
}

// The surface does its drawing late and last call first, and sends only the blocks whose
// pixels changed; whatever order the calls come in, its image and what the screen was sent
// are those of drawing every call in order. Random calls, tiles a few pixels apart as the frames
// of a move draw them, among clears, scaled pictures and translucent outlines, at two ratios.
TEST(Surface, DrawingLateGivesThePixelsOfDrawingInOrder) {
    for (const double ratio : {1.0, 2.0}) {
        surface s;
        const QSize logical(120, 100);
        s.resize(logical, ratio);
        QImage expected(logical * ratio, QImage::Format_RGB32);
        expected.fill(Qt::black);
        QImage screen = expected;
        std::mt19937 random(20240611);
        const auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        std::vector<QImage> pictures;
        for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow}) {
            QImage picture(QSize(20, 20) * ratio, QImage::Format_RGB32);
            picture.fill(colour);
            QPainter(&picture).fillRect(QRectF(2 * ratio, 3 * ratio, 5, 7), Qt::white);
            picture.setDevicePixelRatio(ratio);
            pictures.push_back(picture);
        }
        QImage unscaled(12, 12, QImage::Format_RGB32); // drawn scaled at a ratio of 2
        unscaled.fill(Qt::magenta);
        for (int call = 0; call < 3000; ++call) {
            const int x = pick(-400, 1800), y = pick(-400, 1500), kind = pick(0, 99);
            QPainter painter(&expected);
            const QPoint corner(devicepixel(x, ratio), devicepixel(y, ratio));
            if (kind < 60) {
                const QImage& picture = pictures[static_cast<std::size_t>(pick(0, 3))];
                s.paintpicture(x, y, picture);
                painter.drawImage(QRect(corner, picture.size()), picture);
            } else if (kind < 62) {
                s.paintpicture(x, y, unscaled);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(QRect(corner, unscaled.size() * ratio), unscaled);
            } else if (kind < 90) {
                const QColor colour = kind < 88 ? QColor(Qt::black) : QColor(0, 255, 255, 128);
                const int x2 = x + pick(0, 400), y2 = y + pick(0, 400);
                s.setdrawcolour(colour);
                s.outline(x, y, x2, y2);
                const int line = static_cast<int>(ratio);
                const int right = devicepixel(x2, ratio) + line - 1;
                const int bottom = devicepixel(y2, ratio) + line - 1;
                const QRect edges[] = {
                    QRect(corner, QPoint(right, corner.y() + line - 1)),
                    QRect(QPoint(corner.x(), bottom - line + 1), QPoint(right, bottom)),
                    QRect(corner, QPoint(corner.x() + line - 1, bottom)),
                    QRect(QPoint(right - line + 1, corner.y()), QPoint(right, bottom)),
                };
                for (const QRect& edge : edges) {
                    painter.fillRect(edge, colour);
                }
            } else if (kind < 91) {
                s.clear();
                expected.fill(Qt::black);
            } else {
                const QRegion damage = s.takedamage();
                const QImage now = s.image();
                QPainter onscreen(&screen);
                for (const QRect& r : damage) {
                    const QRect device(r.topLeft() * ratio, r.size() * ratio);
                    onscreen.drawImage(device.topLeft(), now.copy(device));
                }
                painter.end();
                ASSERT_EQ(now, expected) << "call " << call << " at a ratio of " << ratio;
                ASSERT_EQ(screen, expected) << "call " << call << " at a ratio of " << ratio;
            }
        }
    }
}

} // namespace
} // namespace quarnix
