// The checks of a BMP header made before any pixel is decoded, and the header read from a file.
#include "files/bitmapfile.h"
#include "files/bmpheader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

// A 40-byte-header BMP with the given size fields, followed by `pixels` bytes.
QByteArray bmpfile(std::int32_t width, std::int32_t height, std::uint16_t bits,
                   std::uint32_t dataoffset, int pixels) {
    // 54 bytes: the 14-byte file header, then the 40-byte info header; bytes not set below stay
    // zero, so the compression field at byte 30 reads as none.
    QByteArray bytes(54 + pixels, '\0');
    // Writes value little-endian at byte at, as many bytes as its type has, so the casts below fix
    // each field's width.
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

bmpheader parsed(const QByteArray& bytes) {
    std::string problem;
    const std::optional<bmpheader> header = parsebmpheader(bytes, problem);
    // EXPECT rather than ASSERT, so a refusal is reported and the test goes on with a default
    // header.
    EXPECT_TRUE(header) << problem;
    return header.value_or(bmpheader{});
}

std::string shortfall(const QByteArray& bytes) {
    return bmpshortfall(parsed(bytes), bytes.size());
}

TEST(BmpHeader, IsReadOnlyWhereTheFileStartsWithOne) {
    for (const QByteArray& start :
         {QByteArray("BM"), QByteArray("PK\3\4"), QByteArray(), QByteArray(54, '\0')}) {
        std::string problem;
        EXPECT_FALSE(parsebmpheader(start, problem));
        EXPECT_EQ(problem, "does not start with a BMP header");
    }
    // The file is long enough for a header, so only the header-size field decides the refusal.
    QByteArray odd = bmpfile(2, 2, 24, 54, 16);
    qToLittleEndian(std::uint32_t{20}, odd.data() + 14); // neither a core nor an info header
    std::string problem;
    EXPECT_FALSE(parsebmpheader(odd, problem));
    EXPECT_EQ(problem, "has a BMP header the game cannot read");
}

TEST(BmpShortfall, ComparesTheDeclaredRowsWithTheFileWithoutOverflow) {
    EXPECT_EQ(shortfall(bmpfile(2, 2, 24, 54, 16)), "");  // two rows of 8 bytes
    EXPECT_EQ(shortfall(bmpfile(2, -2, 24, 54, 16)), ""); // top-down rows
    // The rows need 16 bytes after offset 54 and the file holds 15, one byte short.
    EXPECT_NE(shortfall(bmpfile(2, 2, 24, 54, 15)), "");
    // The declared rows come to about 1.8e19 bytes, far more than the 16 held.
    EXPECT_NE(shortfall(bmpfile(0x7fffffff, 0x7fffffff, 32, 54, 16)), "");
    // The data offset lies far past the file's 70 bytes.
    EXPECT_NE(shortfall(bmpfile(2, 2, 24, 0xffffff00, 16)), "");
}

TEST(BmpDeclared, BoundsTheSizeAndSaysHowMuchOfTheFileThePictureNeeds) {
    // 80 pixels × 3 bytes is 240 a row, already a multiple of 4, and 80 rows make 19200; with 138
    // the expected total is 19338.
    EXPECT_EQ(bmpneededbytes(parsed(bmpfile(80, 80, 24, 54, 0))), 138 + 80 * 240);
    // 2048 a side is allowed, and a negative, top-down height counts by its size.
    EXPECT_EQ(bmpsizeproblem(parsed(bmpfile(2048, -2048, 32, 54, 0))), "");
    EXPECT_EQ(bmpsizeproblem(parsed(bmpfile(5792, 5792, 8, 1078, 0))),
              "is too large: it declares 5792 x 5792 pixels, more than 2048 on a side");
    EXPECT_EQ(bmpsizeproblem(parsed(bmpfile(80, -2049, 24, 54, 0))),
              "is too large: it declares 80 x 2049 pixels, more than 2048 on a side");
    // An offset of 0x40000000 alone is refused, though the picture is small.
    EXPECT_NE(bmpsizeproblem(parsed(bmpfile(80, 80, 24, 0x40000000, 0))), "");
    QByteArray runlength = bmpfile(5792, 5792, 8, 54, 10);
    qToLittleEndian(std::uint32_t{1}, runlength.data() + 30); // RLE8: 64 bytes in all
    // The side bound holds for a compressed picture too, even when its file is small.
    EXPECT_NE(bmpsizeproblem(parsed(runlength)), "");
}

// For the report that memory ran short: what a file declares, even a picture too large to load,
// from its header alone.
TEST(BmpHeaderFile, TellsWhatAFileDeclaresOrWhyItCannot) {
    QTemporaryDir folder;
    const auto written = [&](const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    };
    std::string problem;
    // Read from the header alone, a picture beyond the 2048 bound is still described, with the
    // top-down height given as 4096.
    const std::optional<bmpheader> huge =
        readbmpheader(written("huge.bmp", bmpfile(5792, -4096, 24, 54, 16)), problem);
    ASSERT_TRUE(huge) << problem;
    EXPECT_EQ(huge->width, 5792);
    EXPECT_EQ(huge->height, 4096);

    EXPECT_FALSE(readbmpheader(written("text.bmp", "a,1\r\nb,2\r\n"), problem));
    EXPECT_EQ(problem, "does not start with a BMP header");
    EXPECT_FALSE(readbmpheader(folder.filePath(QStringLiteral("none.bmp")).toStdString(), problem));
    // Only the start is compared, as rfind at 0 is a prefix test; the rest of the message varies.
    EXPECT_EQ(problem.rfind("cannot be opened", 0), 0u) << problem;
    EXPECT_FALSE(readbmpheader(folder.path().toStdString(), problem));
    EXPECT_EQ(problem, "is not a regular file: it is a folder");
}

} // namespace
} // namespace quarnix
