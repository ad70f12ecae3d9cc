#include "support/fatalcatcher.h"

#include "drawing/boarddrawing.h"
#include "drawing/picturetable.h"
#include "files/bitmapfile.h"
#include "windowkit/twips.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quarnix {
namespace {

using testkit::fatalcatcher;
using testkit::fatalerror;

TEST(PictureFiles, NameEveryKindWithBackslashesThatBecomeFolders) {
    const picturefiles files = initpictures();
    EXPECT_EQ(files[0], "blank.bmp");
    EXPECT_EQ(files[1], "drugs\\pot.bmp");
    EXPECT_EQ(files[7], "drugs\\2cb.bmp");
    EXPECT_EQ(tiles::hostpath(files[3]), "drugs/heroin.bmp");
    EXPECT_EQ(tiles::hostpath("a\\b\\c d.bmp"), "a/b/c d.bmp");
    EXPECT_EQ(tiles::versionpath("drugs/heroin.bmp", 3), "drugs/heroin@3x.bmp");
}

TEST(PictureTable, LoadsTheGamesPicturesAt80PixelsSquare) {
    picturetable table(initpictures());
    for (int kind = 0; kind < picturekinds; ++kind) {
        EXPECT_EQ(table.picture(kind).size(), QSize(80, 80)) << "kind " << kind;
    }
}

// Screen readers name a tile by its look only while its picture is the game's own.
TEST(PictureTable, TellsTheShippedArtFromAPlayersOwn) {
    picturefiles files = initpictures();
    files[3] = files[1]; // a player's own picture for kind 3: the game's kind-1 picture
    const picturetable table(files);
    EXPECT_TRUE(table.shipped(1));
    EXPECT_FALSE(table.shipped(3));
    const picturetable shipped(initpictures());
    for (int kind = 0; kind < picturekinds; ++kind) {
        EXPECT_TRUE(shipped.shipped(kind)) << "kind " << kind;
    }
}

// At every pixel ratio a cell shows the smallest version of its picture with enough pixels,
// reduced to the cell; never an enlargement while a larger version exists.
TEST(PictureTable, DrawsEachCellFromTheVersionMadeForItsPixelRatio) {
    struct ratio {
        double scale;
        const char* version; // the file the cell's pixels come from
    };
    const ratio ratios[] = {{1, "drugs/lsd.bmp"},      {1.25, "drugs/lsd@2x.bmp"},
                            {1.5, "drugs/lsd@2x.bmp"}, {2, "drugs/lsd@2x.bmp"},
                            {2.5, "drugs/lsd@3x.bmp"}, {3, "drugs/lsd@3x.bmp"},
                            {3.5, "drugs/lsd@3x.bmp"}};
    for (const ratio& r : ratios) {
        picturetable table(initpictures());
        const QImage& shown = table.picture(2, r.scale);
        const int side = static_cast<int>(std::lround(80 * r.scale));
        std::string problem;
        const QImage expected =
            loadbitmap(r.version, problem)
                ->scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_EQ(shown.size(), QSize(side, side)) << r.scale;
        EXPECT_EQ(shown.devicePixelRatio(), r.scale);
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32).copy(),
                  expected.convertToFormat(QImage::Format_RGB32))
            << r.scale;
        // On the board, the cell's device pixels are those of the picture, one to one.
        surface canvas;
        canvas.resize(QSize(958, 795), r.scale);
        boarddrawing drawing(canvas, table);
        boardsnapshot board;
        board.board(3, 5) = 2;
        drawing.drawboard(board);
        const QImage cell = canvas.image().copy(devicepixel(5 * 1200, r.scale),
                                                devicepixel(3 * 1200, r.scale), side, side);
        EXPECT_EQ(cell, expected.convertToFormat(QImage::Format_RGB32)) << r.scale;
    }
}

// A player who replaces a picture and forgets its larger versions sees their own picture,
// enlarged, even beside the game's own versions of that kind; a larger version that is
// missing, or of another size than its name says, is no error either.
TEST(PictureTable, ALargerVersionThatShowsAnotherPictureIsPassedOver) {
    QTemporaryDir folder;
    const auto copy = [&folder](const char* from, const char* to) {
        EXPECT_TRUE(QFile::copy(from, folder.filePath(to))) << to;
    };
    copy("drugs/pot.bmp", "mine.bmp");
    copy("drugs/lsd@2x.bmp", "mine@2x.bmp"); // forgotten
    copy("drugs/lsd.bmp", "alone.bmp");      // no larger versions at all
    copy("drugs/heroin.bmp", "small.bmp");
    copy("drugs/heroin@3x.bmp", "small@2x.bmp"); // the same picture, at another size
    copy("drugs/heroin@2x.bmp", "small@3x.bmp");
    copy("drugs/pot.bmp", "own.bmp"); // for kind 4, beside kind 4's own larger versions
    copy("drugs/shroom@2x.bmp", "own@2x.bmp");
    copy("drugs/shroom@3x.bmp", "own@3x.bmp");
    picturefiles files = initpictures();
    files[1] = folder.filePath("mine.bmp").toStdString();
    files[2] = folder.filePath("alone.bmp").toStdString();
    files[3] = folder.filePath("small.bmp").toStdString();
    files[4] = folder.filePath("own.bmp").toStdString();
    picturetable table(files);
    for (const int kind : {1, 2, 3, 4}) {
        for (const double scale : {1.5, 2.5}) {
            const int side = static_cast<int>(std::lround(80 * scale));
            const QImage enlarged = table.picture(kind).scaled(side, side, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
            EXPECT_EQ(table.picture(kind, scale).convertToFormat(QImage::Format_RGB32).copy(),
                      enlarged.convertToFormat(QImage::Format_RGB32))
                << "kind " << kind << " at " << scale;
        }
    }
}

// The game knows the files of its own larger versions by their bytes, each of its own kind and
// size only: a byte changed, or another kind's or size's file, is decoded and compared instead.
TEST(PictureTable, KnowsItsOwnVersionsByTheirBytes) {
    const picturefiles files = initpictures();
    for (int kind = 0; kind < picturekinds; ++kind) {
        const std::string picture = tiles::hostpath(files[static_cast<std::size_t>(kind)]);
        for (int factor = 2; factor <= tiles::largestversion; ++factor) {
            std::string problem;
            const std::optional<QByteArray> bytes =
                readbitmapfile(tiles::versionpath(picture, factor), problem);
            ASSERT_TRUE(bytes) << problem;
            EXPECT_TRUE(isshippedversion(kind, factor, *bytes)) << kind << " at " << factor;
            EXPECT_FALSE(isshippedversion((kind + 1) % picturekinds, factor, *bytes));
            EXPECT_FALSE(isshippedversion(kind, 5 - factor, *bytes));
            QByteArray changed = *bytes;
            changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 1);
            EXPECT_FALSE(isshippedversion(kind, factor, changed)) << kind << " at " << factor;
        }
    }
}

// Every picture is read when the table is made: at its own size, drawing needs no file after
// that. A larger version is read again when a scale first needs its size, and kept while the
// scale does; one that has gone since is passed over, the picture enlarged, and named in one
// line, as one that cannot be read.
TEST(PictureTable, ReadsALargerVersionWhenAScaleFirstNeedsItsSize) {
    QTemporaryDir folder;
    picturefiles copies = initpictures();
    std::vector<QString> made;
    for (int kind = 0; kind < picturekinds; ++kind) {
        const std::string own = tiles::hostpath(copies[static_cast<std::size_t>(kind)]);
        const std::string copy = folder.filePath(QString::number(kind) + ".bmp").toStdString();
        for (int n = 1; n <= tiles::largestversion; ++n) {
            const QString from = QString::fromStdString(n == 1 ? own : tiles::versionpath(own, n));
            const QString to = QString::fromStdString(n == 1 ? copy : tiles::versionpath(copy, n));
            ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
            made.push_back(to);
        }
        copies[static_cast<std::size_t>(kind)] = copy;
    }
    const fatalcatcher catcher; // a picture read only now would be missing: a report, not a box
    picturetable fromcopies(copies);
    picturetable fromgame(initpictures());
    const auto expectsame = [&](double scale) {
        for (int kind = 0; kind < picturekinds; ++kind) {
            EXPECT_EQ(fromcopies.picture(kind, scale), fromgame.picture(kind, scale))
                << "kind " << kind << " at " << scale;
        }
    };
    expectsame(2.0);
    ::testing::internal::CaptureStderr();
    for (const QString& file : made) {
        ASSERT_TRUE(QFile::remove(file));
    }
    expectsame(1.5); // the versions twice as large, still held
    expectsame(1.0);
    for (int kind = 0; kind < picturekinds; ++kind) {
        EXPECT_TRUE(fromcopies.shipped(kind)) << "kind " << kind;
    }
    // The versions twice as large were let go at 1; none is left to read.
    for (const double scale : {3.0, 2.0}) {
        const int side = static_cast<int>(std::lround(80 * scale));
        for (int kind = 0; kind < picturekinds; ++kind) {
            const QImage enlarged = fromcopies.picture(kind).scaled(
                side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_EQ(fromcopies.picture(kind, scale).convertToFormat(QImage::Format_RGB32).copy(),
                      enlarged.convertToFormat(QImage::Format_RGB32))
                << "kind " << kind << " at " << scale;
        }
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string first = tiles::versionpath(copies[0], 3);
    EXPECT_EQ(fromcopies.unreadable().rfind(first + ": cannot be opened", 0), 0u)
        << fromcopies.unreadable();
    EXPECT_EQ(said, "Quarnix: " + fromcopies.unreadable() + " (the picture is enlarged instead)\n");
}

// Of the larger versions only those of the size in use are held, and a picture made at a
// version's own size shares its pixels: at 1, the pictures alone.
TEST(PictureTable, HoldsOnlyTheVersionsOfTheSizeInUse) {
    picturetable table(initpictures());
    const auto bytes = [](int side) {
        return std::size_t{picturekinds} * static_cast<std::size_t>(side * side * 4);
    };
    EXPECT_EQ(table.heldbytes(), bytes(80));
    struct step {
        double scale;
        std::size_t held; // beside the pictures themselves
    };
    const step steps[] = {
        {2.0, bytes(160)},
        {1.5, bytes(160) + bytes(120)},
        {1.0, 0},
        {3.0, bytes(240)},
        {2.5, bytes(240) + bytes(200)},
        {0.875, bytes(70)},
        {1.75, bytes(160) + bytes(140)},
        {1.0, 0},
    };
    for (const step& s : steps) {
        for (int kind = 0; kind < picturekinds; ++kind) {
            table.picture(kind, s.scale);
        }
        EXPECT_EQ(table.heldbytes(), bytes(80) + s.held) << "at " << s.scale;
    }
}

class BrokenPictureTest : public ::testing::Test {
  protected:
    std::string write(const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }
    // The report when the table is made with `path` for kind 3's picture.
    fatalerror failureof(const std::string& path) {
        picturefiles files = initpictures();
        files[3] = path;
        try {
            picturetable table(files);
        } catch (const fatalerror& e) {
            return e;
        }
        ADD_FAILURE() << "no fatal report for " << path;
        return {"", ""};
    }

    QTemporaryDir folder;
    fatalcatcher catcher;
};

TEST_F(BrokenPictureTest, AMissingFileIsNamedInTheReport) {
    const std::string path = folder.filePath("nothere.bmp").toStdString();
    const fatalerror e = failureof(path);
    EXPECT_EQ(e.file, path);
    EXPECT_NE(e.problem.find("cannot be opened"), std::string::npos) << e.problem;
}

TEST_F(BrokenPictureTest, TruncatedOrForeignPicturesAreNamedInTheReport) {
    QFile good("drugs/heroin.bmp");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bmp = good.readAll();
    QByteArray png;
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&png);
        image.save(&buffer, "PNG");
    }
    const std::pair<const char*, QByteArray> broken[] = {
        {"empty.bmp", QByteArray()},
        {"header.bmp", bmp.left(30)},
        {"truncated.bmp", bmp.left(200)},
        {"really-a-png.bmp", png},
        {"text.bmp", QByteArray("BM this is not a picture")},
    };
    for (const auto& [name, bytes] : broken) {
        const std::string path = write(name, bytes);
        const fatalerror e = failureof(path);
        EXPECT_EQ(e.file, path);
        EXPECT_NE(e.problem.find("not a readable BMP"), std::string::npos)
            << name << ": " << e.problem;
    }
}

TEST_F(BrokenPictureTest, OnlyARegularFileIsRead) {
    const std::string fifo = folder.filePath("fifo.bmp").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string zero = folder.filePath("zero.bmp").toStdString();
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    for (const std::string& path : {fifo, zero, folder.path().toStdString()}) {
        EXPECT_EQ(failureof(path).problem.rfind("is not a regular file", 0), 0u) << path;
    }
}

// Only the header and the pixels it declares are read, whatever follows them; a header that
// declares more than a picture may have is refused before anything is allocated for it.
TEST_F(BrokenPictureTest, ReadsNoMoreThanTheHeaderDeclares) {
    QFile good("drugs/heroin.bmp");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bmp = good.readAll();
    const std::string padded = write("padded.bmp", bmp);
    ASSERT_TRUE(QFile::resize(QString::fromStdString(padded), 1LL << 30)); // sparse: no disk
    std::string problem;
    const auto picture = loadbitmap(padded, problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_EQ(*picture, *loadbitmap("drugs/heroin.bmp", problem));

    const std::string zeros = write("zeros.bmp", {});
    ASSERT_TRUE(QFile::resize(QString::fromStdString(zeros), 1LL << 30));
    EXPECT_EQ(failureof(zeros).problem,
              "is not a readable BMP picture: it does not start with a BMP header");
}

// A larger version that is there but cannot be read costs only itself, whatever the pixel
// ratio it would be drawn at: the picture is enlarged in its place, as for a version of
// another size, and the first such file is named in one line on standard error.
TEST_F(BrokenPictureTest, ALargerVersionThatCannotBeReadIsPassedOverAndNamedOnce) {
    QFile good("drugs/heroin@2x.bmp");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bmp = good.readAll();
    const auto bytes = [this](const QByteArray& content) {
        return [this, content](const std::string& path) {
            write(QFileInfo(QString::fromStdString(path)).fileName().toUtf8().constData(), content);
        };
    };
    struct brokenversion {
        const char* name;
        int factor;
        std::function<void(const std::string&)> make;
        const char* problem;
    };
    const brokenversion broken[] = {
        {"truncated@2x.bmp", 2, bytes(bmp.left(200)), "not a readable BMP"},
        {"header@3x.bmp", 3, bytes(bmp.left(30)), "not a readable BMP"},
        {"empty@2x.bmp", 2, bytes(QByteArray()), "not a readable BMP"},
        {"fifo@2x.bmp", 2, [](const std::string& path) { ::mkfifo(path.c_str(), 0644); },
         "is not a regular file"},
        {"folder@3x.bmp", 3,
         [](const std::string& path) { QDir().mkdir(QString::fromStdString(path)); },
         "is not a regular file: it is a folder"},
    };
    for (const brokenversion& b : broken) {
        const std::string version = folder.filePath(b.name).toStdString();
        b.make(version);
        std::string picture = version;
        picture.erase(picture.rfind('@'), 3); // "truncated.bmp" beside "truncated@2x.bmp"
        ASSERT_TRUE(QFile::copy("drugs/heroin.bmp", QString::fromStdString(picture)));
        // The other larger version is the game's own, and still used.
        const int other = 5 - b.factor;
        ASSERT_TRUE(
            QFile::copy(QString::fromStdString(tiles::versionpath("drugs/heroin.bmp", other)),
                        QString::fromStdString(tiles::versionpath(picture, other))));
        picturefiles files = initpictures();
        files[3] = picture;
        ::testing::internal::CaptureStderr();
        picturetable table(files);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(table.unreadable().rfind(version + ": ", 0), 0u) << table.unreadable();
        EXPECT_NE(table.unreadable().find(b.problem), std::string::npos) << table.unreadable();
        EXPECT_EQ(said, "Quarnix: " + table.unreadable() + " (the picture is enlarged instead)\n");
        std::string problem;
        const QImage othersize = *loadbitmap(tiles::versionpath(picture, other), problem);
        for (const double scale : {1.5, 2.0, 2.5, 3.0}) {
            const int side = static_cast<int>(std::lround(80 * scale));
            const QImage& from =
                static_cast<int>(std::ceil(scale)) == b.factor ? table.picture(3) : othersize;
            const QImage expected =
                from.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_EQ(table.picture(3, scale).convertToFormat(QImage::Format_RGB32).copy(),
                      expected.convertToFormat(QImage::Format_RGB32))
                << b.name << " at " << scale;
        }
    }
}

// However many versions cannot be read, one line tells of the first.
TEST_F(BrokenPictureTest, SeveralUnreadableVersionsMakeOneLine) {
    picturefiles files = initpictures();
    for (const int kind : {2, 5}) {
        const std::string picture = folder.filePath(QString::number(kind) + ".bmp").toStdString();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(tiles::hostpath(files[kind])),
                                QString::fromStdString(picture)));
        for (const int factor : {2, 3}) {
            ASSERT_EQ(::mkfifo(tiles::versionpath(picture, factor).c_str(), 0644), 0);
        }
        files[static_cast<std::size_t>(kind)] = picture;
    }
    ::testing::internal::CaptureStderr();
    const picturetable table(files);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Quarnix: " + tiles::versionpath(files[2], 2) +
                        ": is not a regular file (the picture is enlarged instead)\n");
}

TEST(FatalReport, EndsTheProgramWithStatusOneAfterReporting) {
    EXPECT_EXIT(
        {
            setfatalhandler([](const std::string& file, const std::string& problem) {
                std::fprintf(stderr, "reported %s: %s\n", file.c_str(), problem.c_str());
            });
            picturefiles files = initpictures();
            files[0] = "no\\such\\blank.bmp";
            const picturetable table(files);
        },
        ::testing::ExitedWithCode(1), "reported no/such/blank.bmp: cannot be opened");
}

} // namespace
} // namespace quarnix
