// The game window when its screen changes under it, in process on three offscreen screens
// (screens/twoscreens.json): a large one at 100 %, a small one at 200 %, and one that reports
// no area at all, as an X screen whose only output is switched off does. Also what a huge
// window costs and how far windows grow, and the high-score lists with names of a megabyte.
#include "screens/formabout.h"
#include "screens/formscore.h"
#include "screens/myform.h"
#include "support/fatalcatcher.h"
#include "support/stubs.h"

#include "windowkit/controls.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

namespace quarnix {
namespace {

QScreen* screennamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

class ScreenChangeTest : public ::testing::Test {
  protected:
    ScreenChangeTest() {
        form.pacing().setframetime(std::chrono::microseconds(0));
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Puts the window on another screen, as dragging it there or a screen going away does.
    void moveto(const char* name) {
        QScreen* screen = screennamed(name);
        ASSERT_NE(screen, nullptr) << name;
        form.windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
    }

    // The window as a player finds it on `screen`: inside its area, cells of whole device
    // pixels, every control at the fit's scale and made once, the surface at the screen's
    // pixel ratio.
    void expectfitted(const QScreen* screen) {
        const QRect area = screen->availableGeometry();
        EXPECT_TRUE(area.contains(form.geometry()))
            << screen->name().toStdString() << ": window at " << form.geometry().x() << ","
            << form.geometry().y() << " " << form.geometry().width() << "x"
            << form.geometry().height();
        const twipmap& map = form.map();
        const double cell = map.pixels(cellsize) * screen->devicePixelRatio();
        EXPECT_DOUBLE_EQ(cell, std::round(cell)) << screen->name().toStdString();
        EXPECT_EQ(form.area()->size(), twiprect(map, 0, 0, 14370, 11925).size());
        for (const char* name : {"Label2", "Label3", "Shape1", "Shape2", "Shape3"}) {
            EXPECT_EQ(form.area()->findChildren<QWidget*>(name).size(), 1) << name;
        }
        EXPECT_EQ(form.area()->findChild<QLabel*>("Label2")->geometry(),
                  twiprect(map, 11400, 1440, 1815, 255));
        EXPECT_EQ(form.cells()->map().fit(), map.fit());
        EXPECT_EQ(form.canvas().fit(), map.fit());
        EXPECT_EQ(form.canvas().pixelratio(), screen->devicePixelRatio());
    }

    twisterrandom random{7};
    testkit::fixedclock clock;
    MyForm form{random, clock};
};

TEST_F(ScreenChangeTest, RefitsOnEveryScreenItGoesToAndGrowsBack) {
    QScreen* large = screennamed("large");
    ASSERT_NE(large, nullptr);
    ASSERT_EQ(form.screen(), large);
    expectfitted(large);
    EXPECT_EQ(form.map().fit(), 1.0);
    EXPECT_EQ(form.area()->mapToGlobal(QPoint(0, 0)), QPoint(207, 266));

    // The game goes on across the change: its score and the keyboard cursor stay.
    QTest::keyClick(&form, Qt::Key_F2);
    form.player().showcursor({3, 4});
    const QString score = form.scorelabel()->text();
    ASSERT_FALSE(score.isEmpty());

    // The board is drawn from the pictures alone at 100 %, from the versions twice as large
    // at 200 %: only those of the screen the window is on are held.
    const std::size_t pictures = form.pictures().heldbytes();
    EXPECT_EQ(pictures, std::size_t{picturekinds} * 80 * 80 * 4);
    moveto("small2x");
    expectfitted(screennamed("small2x"));
    EXPECT_LT(form.map().fit(), 1.0);
    EXPECT_EQ(form.scorelabel()->text(), score);
    ASSERT_TRUE(form.player().cursor());
    EXPECT_EQ(form.player().cursor()->row, 3);
    EXPECT_GE(form.pictures().heldbytes(), pictures + std::size_t{picturekinds} * 160 * 160 * 4);

    moveto("large");
    expectfitted(large);
    EXPECT_EQ(form.map().fit(), 1.0);
    EXPECT_EQ(form.area()->size(), QSize(958, 795));
    EXPECT_EQ(form.pictures().heldbytes(), pictures);
}

TEST_F(ScreenChangeTest, AScreenWithNoAreaIsUnknownNotTiny) {
    const double fit = form.map().fit();
    const QRect geometry = form.geometry();
    moveto("off");
    EXPECT_EQ(form.map().fit(), fit);
    EXPECT_EQ(form.geometry(), geometry);
    EXPECT_EQ(form.area()->size(), QSize(958, 795));
}

// The surface covers what the board drawing reaches, whatever the window's size.
TEST_F(ScreenChangeTest, AHugeWindowCostsNoMoreSurfaceThanItsBoard) {
    const QSize board =
        twiprect(form.map(), 0, 0, boardhigh + cellsize, boardhigh + cellsize).size();
    std::optional<qsizetype> bytes;
    for (const QSize size : {QSize(3840, 2160), QSize(7680, 4320), QSize(16000, 16000)}) {
        form.area()->resize(size); // the area alone: the offscreen window would hold it all
        EXPECT_LE(form.canvas().logicalsize().width(), board.width() + 3) << size.width();
        EXPECT_LE(form.canvas().logicalsize().height(), board.height() + 3) << size.width();
        EXPECT_EQ(form.canvas().image().sizeInBytes(),
                  bytes.value_or(form.canvas().image().sizeInBytes()));
        bytes = form.canvas().image().sizeInBytes();
    }
}

// Every window grows to `bound`, and no further, whatever the window system gives it: the
// buffer it keeps of each window stays bounded.
void expectbounded(QWidget& window, QSize bound, std::initializer_list<QSize> requests) {
    window.windowHandle()->resize(bound); // maximised on the largest screen it is made for
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), bound);
    for (const QSize given : requests) {
        window.windowHandle()->resize(given); // as a window system with no manager does
        QCoreApplication::processEvents();
        EXPECT_EQ(window.size(), given.boundedTo(bound)) << given.width() << "x" << given.height();
        EXPECT_EQ(window.windowHandle()->size(), window.size());
    }
}

// The game window, whose board grows with it, fills a screen of up to 8K device pixels.
TEST_F(ScreenChangeTest, TheGameWindowIsBoundedOnEveryScreen) {
    for (const char* name : {"large", "small2x"}) {
        moveto(name);
        const double ratio = form.devicePixelRatioF();
        expectbounded(form, (QSizeF(7680, 4320) / ratio).toSize(),
                      {QSize(16000, 16000), QSize(100, 16000)});
    }
}

// The others only show more background as they grow: they fill a 1920 x 1200 screen, or twice
// their own size where that is more.
TEST(WindowBound, TheAboutWindowIsBounded) {
    FormAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QSize own = twiprect(fitonscreen(&about, 4680, 3735), 0, 0, 4680, 3735).size();
    expectbounded(about, (own * 2).expandedTo(QSize(1920, 1200)),
                  {QSize(16000, 16000), QSize(7680, 100), QSize(100, 7680)});
}

// A window manager that ignores the bound answers the window's smaller request with its own
// size again: the window takes it rather than asking for ever.
TEST(WindowBound, AWindowSystemThatInsistsIsObeyed) {
    FormAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QSize tile(3840, 2100);
    about.windowHandle()->resize(tile);
    QCoreApplication::processEvents();
    ASSERT_LT(about.width(), tile.width());
    about.windowHandle()->resize(tile);
    QCoreApplication::processEvents();
    EXPECT_EQ(about.size(), tile);
}

// Score files with five names of a megabyte each, in a folder of their own.
class LongNamesTest : public ::testing::Test {
  protected:
    LongNamesTest() {
        const QByteArray name((1 << 20) - 2, 'n'); // a field of a megabyte, quotes and all
        QFile scores(folder.filePath(QStringLiteral("score.txt")));
        EXPECT_TRUE(scores.open(QIODevice::WriteOnly));
        for (int score : {5, 4, 3, 2, 1}) {
            scores.write("\"" + name + "\"," + QByteArray::number(score) + "\r\n");
        }
        scores.close();
        QDir::setCurrent(folder.path());
    }
    ~LongNamesTest() override { QDir::setCurrent(before); }

    QString before = QDir::currentPath();
    QTemporaryDir folder;
    testkit::fatalcatcher fatal; // a score file refused fails the test instead of showing a box
};

TEST_F(LongNamesTest, EachLineShowsAndReadsOutOnlyWhatFits) {
    formScore scores;
    scores.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scores));
    scores.repaint();
    QListWidget* names = scores.names();
    ASSERT_EQ(names->count(), 5);
    for (int row = 0; row < names->count(); ++row) {
        const QString line = names->item(row)->text();
        EXPECT_TRUE(line.endsWith(QChar(0x2026))) << row;
        EXPECT_LT(line.size(), 4 * names->width()); // what is laid out at each paint
        EXPECT_LE(names->fontMetrics().horizontalAdvance(line), names->contentsRect().width());
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(names);
        EXPECT_EQ(list->child(row)->text(QAccessible::Name), line);
    }
}

} // namespace
} // namespace quarnix
