// Reading the score file from the working folder, and the names as the windows show them.
#include "support/fatalcatcher.h"

#include "screens/names.h"
#include "screens/readscores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarnix {
namespace {

class ReadScoresTest : public ::testing::Test {
  protected:
    ReadScoresTest() : home(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~ReadScoresTest() override { QDir::setCurrent(home); }

    testkit::fatalerror failure() {
        scoretable table;
        try {
            readscores(table);
        } catch (const testkit::fatalerror& e) {
            return e;
        }
        ADD_FAILURE() << "score.txt was accepted";
        return {"", ""};
    }
    void write(const QByteArray& bytes) {
        QFile file(QStringLiteral("score.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString home;
    QTemporaryDir folder;
    testkit::fatalcatcher catcher;
};

TEST_F(ReadScoresTest, ReadsTheFileInTheWorkingFolder) {
    write("\"Smith, J.\",950\r\nb,1\r\nc,2\r\nd,3\r\ne,4\r\n");
    scoretable table;
    readscores(table);
    EXPECT_EQ(table[0].name, "Smith, J.");
    EXPECT_EQ(table[4].score, 4);
}

TEST_F(ReadScoresTest, AMissingOrShortFileIsReportedByName) {
    testkit::fatalerror missing = failure();
    EXPECT_EQ(missing.file, "score.txt");
    EXPECT_EQ(missing.problem.rfind("cannot be opened", 0), 0u) << missing.problem;

    write("a,1\r\nb,2\r\nc,3\r\nd,4\r\n");
    EXPECT_EQ(failure().problem, "ends before record 5 of 5");
}

// What stands at the path must be a regular file: a named pipe, a device or a folder is
// refused at once, never waited on or read without end.
TEST_F(ReadScoresTest, OnlyARegularFileIsRead) {
    ASSERT_EQ(::mkfifo("score.txt", 0644), 0);
    EXPECT_EQ(failure().problem, "is not a regular file");
    ASSERT_EQ(::unlink("score.txt"), 0);
    ASSERT_EQ(::symlink("/dev/zero", "score.txt"), 0);
    EXPECT_EQ(failure().problem, "is not a regular file");
    ASSERT_EQ(::unlink("score.txt"), 0);
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("score.txt")));
    EXPECT_EQ(failure().problem, "is not a regular file: it is a folder");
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
