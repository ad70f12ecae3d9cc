// The player's settings file, whatever stands at its path: read calmly, never a hang, never a
// file replaced that the game did not write, one line on standard error for what is wrong.
#include "settings/playersettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quarnix {
namespace {

class PlayerSettingsTest : public ::testing::Test {
  public:
    QString path() const { return folder.path() + QStringLiteral("/quarnix/quarnix.conf"); }
    std::string bytes() const {
        std::ifstream in(path().toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const std::string& text) const {
        QDir().mkpath(folder.path() + QStringLiteral("/quarnix"));
        std::ofstream(path().toStdString(), std::ios::binary) << text;
    }
    QTemporaryDir folder;
};

TEST_F(PlayerSettingsTest, TheSwitchIsKeptBetweenRuns) {
    testing::internal::CaptureStderr();
    playersettings first = playersettings::load(path());
    EXPECT_TRUE(first.sound); // a first run: sound on
    first.sound = false;
    first.save();
    EXPECT_FALSE(playersettings::load(path()).sound);
    playersettings again = playersettings::load(path());
    again.sound = true;
    again.save();
    EXPECT_TRUE(playersettings::load(path()).sound);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Whatever else stands there: the defaults, one line naming the file, and the thing itself
// left as it was after a save.
TEST_F(PlayerSettingsTest, WhatTheGameDidNotWriteIsReadCalmlyAndNeverReplaced) {
    struct stand {
        const char* name;
        std::function<void(PlayerSettingsTest&)> make;
    };
    const stand stands[] = {
        {"garbage",
         [](PlayerSettingsTest& t) {
             t.write("\x7f"
                     "ELF\x01\x02 not settings = [ at all");
         }},
        {"a value that is not the switch's",
         [](PlayerSettingsTest& t) { t.write("[General]\nsound=loud\n"); }},
        {"huge", [](PlayerSettingsTest& t) { t.write(std::string(2 << 20, '#')); }},
        {"a named pipe",
         [](PlayerSettingsTest& t) {
             QDir().mkpath(t.folder.path() + QStringLiteral("/quarnix"));
             ASSERT_EQ(mkfifo(t.path().toLocal8Bit().constData(), 0600), 0);
         }},
        {"a folder", [](PlayerSettingsTest& t) { QDir().mkpath(t.path()); }},
    };
    for (const stand& s : stands) {
        SCOPED_TRACE(s.name);
        QDir(folder.path() + QStringLiteral("/quarnix")).removeRecursively();
        s.make(*this);
        struct stat before {};
        ASSERT_EQ(lstat(path().toLocal8Bit().constData(), &before), 0);
        const std::string held = S_ISREG(before.st_mode) ? bytes() : std::string();
        testing::internal::CaptureStderr();
        playersettings settings = playersettings::load(path());
        EXPECT_TRUE(settings.sound);
        settings.sound = false;
        settings.save();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(path().toStdString()), std::string::npos) << said;
        struct stat after {};
        ASSERT_EQ(lstat(path().toLocal8Bit().constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (S_ISREG(after.st_mode)) {
            EXPECT_EQ(bytes(), held);
        }
    }
}

// A folder that cannot hold the file: the switch holds for the run, said once.
TEST_F(PlayerSettingsTest, AFileThatCannotBeWrittenCostsOnlyTheSetting) {
    std::ofstream(folder.path().toStdString() + "/quarnix") << "a file where the folder goes";
    testing::internal::CaptureStderr();
    playersettings settings = playersettings::load(path());
    settings.sound = false;
    settings.save();
    settings.save();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(settings.sound);
}

} // namespace
} // namespace quarnix
