#include "support/fatalcatcher.h"

#include "drawing/bmpcheck.h"
#include "drawing/picturetable.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

using testing::fatalcatcher;
using testing::fatalerror;

TEST(PictureFiles, NameEveryKindWithBackslashesThatBecomeFolders) {
    const picturefiles files = initpictures();
    EXPECT_EQ(files[0], "blank.bmp");
    EXPECT_EQ(files[1], "drugs\\pot.bmp");
    EXPECT_EQ(files[7], "drugs\\2cb.bmp");
    EXPECT_EQ(hostpath(files[3]), "drugs/heroin.bmp");
    EXPECT_EQ(hostpath("a\\b\\c d.bmp"), "a/b/c d.bmp");
}

TEST(PictureTable, LoadsTheGamesPicturesAt80PixelsSquare) {
    picturetable table(initpictures());
    for (int kind = 0; kind < picturekinds; ++kind) {
        EXPECT_EQ(table.picture(kind).size(), QSize(80, 80)) << "kind " << kind;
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
    fatalerror failureof(const std::string& path) {
        picturefiles files = initpictures();
        files[3] = path;
        picturetable table(files);
        EXPECT_EQ(table.picture(1).width(), 80); // the other kinds are unaffected
        try {
            table.picture(3);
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

TEST(FatalReport, EndsTheProgramWithStatusOneAfterReporting) {
    EXPECT_EXIT(
        {
            setfatalhandler([](const std::string& file, const std::string& problem) {
                std::fprintf(stderr, "reported %s: %s\n", file.c_str(), problem.c_str());
            });
            picturefiles files = initpictures();
            files[0] = "no\\such\\blank.bmp";
            picturetable(files).picture(0);
        },
        ::testing::ExitedWithCode(1), "reported no/such/blank.bmp: cannot be opened");
}

} // namespace
} // namespace quarnix

namespace quarnix {
namespace {

// A 40-byte-header BMP with the given size fields, followed by `pixels` bytes.
QByteArray bmpheader(std::int32_t width, std::int32_t height, std::uint16_t bits,
                     std::uint32_t dataoffset, int pixels) {
    QByteArray bytes(54 + pixels, '\0');
    const auto put = [&](int at, auto value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(10, dataoffset);
    put(14, std::uint32_t{40});
    put(18, width);
    put(22, height);
    put(26, std::uint16_t{1});
    put(28, bits);
    return bytes;
}

TEST(BmpShortfall, ComparesTheDeclaredRowsWithTheFileWithoutOverflow) {
    EXPECT_EQ(bmpshortfall(bmpheader(2, 2, 24, 54, 16)), "");  // two rows of 8 bytes
    EXPECT_EQ(bmpshortfall(bmpheader(2, -2, 24, 54, 16)), ""); // top-down rows
    EXPECT_NE(bmpshortfall(bmpheader(2, 2, 24, 54, 15)), "");
    EXPECT_NE(bmpshortfall(bmpheader(0x7fffffff, 0x7fffffff, 32, 54, 16)), "");
    EXPECT_NE(bmpshortfall(bmpheader(2, 2, 24, 0xffffff00, 16)), "");
    EXPECT_NE(bmpshortfall(QByteArray("PK\3\4")), "");
}

} // namespace
} // namespace quarnix
