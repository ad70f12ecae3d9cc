// The icon read calmly: a PNG picture from a regular file of bounded length, refused before
// decoding when it declares more than an icon's size.
#include "files/pngfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarnix {
namespace {

QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // Half-transparent, so the pixel check in the first test also shows that alpha survives the
    // round trip.
    image.fill(QColor(10, 200, 30, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

class PngFileTest : public ::testing::Test {
  protected:
    // Only builds the name; nothing is created.
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
    std::string write(const char* name, const QByteArray& bytes) {
        // WriteOnly truncates, so reusing a name, as the loop over sides does, replaces the file.
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    // A fresh temporary folder for each test, removed with the fixture.
    QTemporaryDir folder;
};

TEST_F(PngFileTest, ReadsAnIconOfUpToTheLargestSide) {
    // maxiconside itself must load, so the bound is inclusive.
    for (const int side : {16, 256, maxiconside}) {
        const std::string file = write("icon.png", png(side, side));
        std::string problem;
        const std::optional<QImage> icon = loadpng(file, problem);
        ASSERT_TRUE(icon) << problem;
        EXPECT_EQ(icon->size(), QSize(side, side));
        EXPECT_EQ(icon->pixelColor(side / 2, side / 2), QColor(10, 200, 30, 128));
    }
}

TEST_F(PngFileTest, SaysWhyAFileIsNoIcon) {
    // A FIFO with no writer, a link to an endless device and a folder must all fail the
    // regular-file check.
    const std::string fifo = path("fifo.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string zero = path("zero.png");
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    const std::string sparse = write("sparse.png", png(16, 16));
    // Grows the file to one byte over maxpngbytes, so its length alone is refused.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(sparse), maxpngbytes + 1));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.png"));
    const std::pair<std::string, std::string> cases[] = {
        {path("missing.png"), "cannot be opened: No such file or directory"},
        {fifo, "is not a regular file"},
        {zero, "is not a regular file"},
        {path("folder.png"), "is not a regular file: it is a folder"},
        {sparse, "is too large: more than " + std::to_string(maxpngbytes) + " bytes"},
        {write("wide.png", png(maxiconside + 1, 1)),
         "is too large: it declares 1025 x 1 pixels, at most 1024 a side"},
        {write("tall.png", png(1, 5000)),
         "is too large: it declares 1 x 5000 pixels, at most 1024 a side"},
        {write("empty.png", {}), "is not a readable PNG picture: "},
        {write("text.png", "\x89PNG but not a picture"), "is not a readable PNG picture: "},
        {write("cut.png", png(64, 64).left(60)), "is not a readable PNG picture: "},
    };
    // Each expected text is a prefix: the cases ending in ': ' accept whatever the decoder adds,
    // and the wide case's 1025 takes maxiconside to be 1024.
    for (const auto& [file, expected] : cases) {
        std::string problem;
        EXPECT_FALSE(loadpng(file, problem)) << file;
        EXPECT_EQ(problem.rfind(expected, 0), 0u) << file << ": " << problem;
    }
}

} // namespace
} // namespace quarnix
