// The application's icon: the icon theme's pictures of the game's id found by name alone, every
// file read through the reader it is given, and a file that cannot be read costing only itself.
#include "windowkit/appicon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace quarnix {
namespace {

const QString id = QStringLiteral("org.quarnix.Quarnix");

// Two folders of icon themes, searched in that order, for a player whose theme is "mine".
class IconThemeTest : public ::testing::Test {
  protected:
    IconThemeTest()
        : searched_(QIcon::themeSearchPaths()), theme_(QIcon::themeName()),
          fallback_(QIcon::fallbackThemeName()) {
        QIcon::setThemeSearchPaths({first.path(), second.path(), QStringLiteral(":/icons")});
        QIcon::setThemeName(QStringLiteral("mine"));
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    }
    ~IconThemeTest() override {
        QIcon::setThemeSearchPaths(searched_);
        QIcon::setThemeName(theme_);
        QIcon::setFallbackThemeName(fallback_);
    }
    IconThemeTest(const IconThemeTest&) = delete;
    IconThemeTest& operator=(const IconThemeTest&) = delete;

    // An empty file at `theme`/`size`/apps/`name`.png below `base`: only names are looked at.
    static QString put(const QTemporaryDir& base, const char* theme, const char* size,
                       const QString& name = id) {
        const QString folder = base.filePath(QStringLiteral("%1/%2/apps").arg(theme, size));
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        QFile(file).open(QIODevice::WriteOnly);
        return file;
    }

    QTemporaryDir first;
    QTemporaryDir second;

  private:
    QStringList searched_;
    QString theme_;
    QString fallback_;
};

TEST_F(IconThemeTest, FindsOneFileASizeInTheFirstFolderThatHoldsIt) {
    EXPECT_TRUE(themeiconfiles(id).isEmpty());
    put(first, "hicolor", "16x16", QStringLiteral("org.other.Game"));
    EXPECT_TRUE(themeiconfiles(id).isEmpty());
    const QString small = put(first, "hicolor", "16x16");
    put(second, "hicolor", "16x16");
    const QString large = put(second, "hicolor", "256x256");
    const QStringList found = themeiconfiles(id);
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()), QSet<QString>({small, large}));
}

TEST_F(IconThemeTest, ThePlayersThemeComesBeforeHicolor) {
    put(first, "hicolor", "48x48");
    const QString own = put(second, "mine", "32x32");
    EXPECT_EQ(themeiconfiles(id), QStringList{own});
}

// Shows a window whose icon is made from the theme's files and the game's own copy, `sides`
// telling each file's side, or 0 where it cannot be read, and returns the sizes of the icon the
// windows get once the reader has been asked for `last` (the icon is set in that same turn of
// the event loop). Every file asked for is listed in `asked`.
std::set<int> iconsizes(const std::map<QString, int>& sides, const QString& own,
                        const QString& last, QStringList& asked) {
    QApplication::setWindowIcon(QIcon());
    QWidget window;
    seticonafterfirstframe(&window, id, own, [&](const std::string& path, std::string& problem) {
        asked.push_back(QString::fromStdString(path));
        const int side = sides.at(asked.back());
        if (side == 0) {
            problem = "is not a regular file";
            return std::optional<QImage>();
        }
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        return std::optional<QImage>(picture);
    });
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked.contains(last); }, 20000));
    std::set<int> sizes;
    for (const QSize& size : QApplication::windowIcon().availableSizes()) {
        sizes.insert(size.width());
    }
    QApplication::setWindowIcon(QIcon());
    return sizes;
}

TEST_F(IconThemeTest, AnUnreadableFileCostsOnlyItselfAndTheFirstIsNamed) {
    struct iconcase {
        const char* name;
        std::vector<std::pair<const char*, int>> theme; // size folder, side (0: unreadable)
        int own;                                        // the own copy's side (0: unreadable)
        std::set<int> sizes;                            // of the icon the windows get
        const char* named;                              // the file named on standard error
    };
    const iconcase cases[] = {
        {"theme read whole", {{"16x16", 16}, {"256x256", 256}}, 256, {16, 256}, nullptr},
        {"theme's 256 unreadable", {{"16x16", 16}, {"256x256", 0}}, 256, {16}, "256x256"},
        {"theme unreadable, own copy read", {{"256x256", 0}}, 256, {256}, "256x256"},
        {"no theme, own copy read", {}, 256, {256}, nullptr},
        {"no theme, own copy unreadable", {}, 0, {}, "own.png"},
        {"nothing readable", {{"16x16", 0}, {"256x256", 0}}, 0, {}, "16x16"},
    };
    for (const iconcase& c : cases) {
        QTemporaryDir themes;
        QIcon::setThemeSearchPaths({themes.path()});
        const QString own = themes.filePath(QStringLiteral("own.png"));
        std::map<QString, int> sides{{own, c.own}};
        QString last = own;
        for (const auto& [size, side] : c.theme) {
            last = put(themes, "hicolor", size);
            sides[last] = side;
        }
        const bool themed = std::any_of(c.theme.begin(), c.theme.end(),
                                        [](const auto& file) { return file.second != 0; });
        if (!themed) {
            last = own; // read only where the theme gave nothing
        }
        QStringList asked;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(iconsizes(sides, own, last, asked), c.sizes) << c.name;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(asked.contains(own), !themed) << c.name;
        if (c.named == nullptr) {
            EXPECT_EQ(said, "") << c.name;
        } else {
            EXPECT_EQ(said.rfind("Quarnix: ", 0), 0u) << c.name << ": " << said;
            EXPECT_NE(said.find(c.named), std::string::npos) << c.name << ": " << said;
            EXPECT_EQ(said.find('\n'), said.size() - 1) << c.name << ": " << said;
        }
    }
}

} // namespace
} // namespace quarnix
