// The windows' reading of the score file: "score.txt" in the working folder, and a file the
// game cannot use reported through the fatal report by its name.
#include "support/fatalcatcher.h"

#include "screens/readscores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

class ReadScoresTest : public ::testing::Test {
  protected:
    // The constructor makes the empty temporary folder the working folder, so every test starts
    // without a score.txt; the destructor puts the previous working folder back.
    ReadScoresTest() : home(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~ReadScoresTest() override { QDir::setCurrent(home); }

    // Reads into a fresh table and returns the fatal error that reading throws; if reading
    // succeeds, the test is failed and an empty error is returned.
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
    // WriteOnly replaces any earlier content, and the file is closed when `file` goes out of
    // scope, before anything reads it.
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
    // The first name is quoted because it holds a comma; the quotes are not part of the name read.
    write("\"Smith, J.\",950\r\nb,1\r\nc,2\r\nd,3\r\ne,4\r\n");
    scoretable table;
    readscores(table);
    EXPECT_EQ(table[0].name, "Smith, J.");
    EXPECT_EQ(table[4].score, 4);
}

TEST_F(ReadScoresTest, AMissingOrShortFileIsReportedByName) {
    testkit::fatalerror missing = failure();
    EXPECT_EQ(missing.file, "score.txt");
    // `rfind` from position 0 returns 0 only when the problem text starts with "cannot be opened".
    EXPECT_EQ(missing.problem.rfind("cannot be opened", 0), 0u) << missing.problem;

    // Only four records, where the table needs five.
    write("a,1\r\nb,2\r\nc,3\r\nd,4\r\n");
    const testkit::fatalerror shortfile = failure();
    EXPECT_EQ(shortfile.file, "score.txt");
    EXPECT_EQ(shortfile.problem, "ends before record 5 of 5");
}

} // namespace
} // namespace quarnix
