// Reading the score file: only a regular file, whatever stands at its path, and what is wrong
// with one the game cannot use; and the names as text.
#include "files/scorenames.h"
#include "files/scorereader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarnix {
namespace {

class ScoreReaderTest : public ::testing::Test {
  protected:
    // What is wrong with the file, or a failure when it was read.
    std::string problem() {
        std::string problem;
        if (readscorefile(path, problem)) {
            ADD_FAILURE() << path << " was accepted";
        }
        return problem;
    }
    void write(const QByteArray& bytes) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("score.txt")).toStdString();
};

TEST_F(ScoreReaderTest, ReadsTheTableFromTheFile) {
    write("\"Smith, J.\",950\r\nb,1\r\nc,2\r\nd,3\r\ne,4\r\n");
    std::string problem;
    const std::optional<scoretable> table = readscorefile(path, problem);
    ASSERT_TRUE(table) << problem;
    EXPECT_EQ((*table)[0].name, "Smith, J.");
    EXPECT_EQ((*table)[4].score, 4);
}

TEST_F(ScoreReaderTest, AMissingOrShortFileSaysWhatIsWrong) {
    const std::string missing = problem();
    EXPECT_EQ(missing.rfind("cannot be opened", 0), 0u) << missing;

    write("a,1\r\nb,2\r\nc,3\r\nd,4\r\n");
    EXPECT_EQ(problem(), "ends before record 5 of 5");
}

// What stands at the path must be a regular file: a named pipe, a device or a folder is
// refused at once, never waited on or read without end.
TEST_F(ScoreReaderTest, OnlyARegularFileIsRead) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(problem(), "is not a regular file");
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    EXPECT_EQ(problem(), "is not a regular file");
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path)));
    EXPECT_EQ(problem(), "is not a regular file: it is a folder");
}

TEST(ScoreNames, ShowAsUtf8WhereTheyAreAndAsLatin1Otherwise) {
    EXPECT_EQ(scorefilename("Zo\xc3\xab"), QString::fromUtf8("Zo\u00eb"));
    // 0xeb alone is no UTF-8: the name's bytes are Latin-1, one character each.
    EXPECT_EQ(scorefilename("Zo\xeb"), QString::fromUtf8("Zo\u00eb"));
    EXPECT_EQ(scorefilename("M\xfcller \xa9"), QString::fromUtf8("M\u00fcller \u00a9"));
    EXPECT_EQ(scorefilename(""), QString());
}

} // namespace
} // namespace quarnix
