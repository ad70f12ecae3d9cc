#include "playersettings.h"

#include "files/regularfile.h"
#include "health/fatalreport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

namespace quarnix {

namespace {

// Far more than the game ever writes.
constexpr std::int64_t largestsettings = 64 * 1024;

void tell(const QString& file, const std::string& problem) {
    writeerrorline("Quarnix: " + file.toStdString() + ": " + problem);
}

// Why what stands at `file` may not be read as settings, or nothing. Only a regular file, or a
// link to one, of a sensible size is: QSettings would wait for ever on a named pipe.
std::string unreadable(const QString& file) {
    std::string problem;
    std::optional<regularfile> opened = regularfile::open(file.toStdString(), problem);
    if (!opened) {
        return problem;
    }
    if (opened->size() > largestsettings) {
        return "is larger than any settings the game writes";
    }
    return {};
}

} // namespace

QString playersettings::playerfile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quarnix/quarnix.conf");
}

playersettings playersettings::load(const QString& file) {
    playersettings settings(file);
    std::error_code error;
    if (std::filesystem::symlink_status(file.toStdString(), error).type() ==
        std::filesystem::file_type::not_found) {
        return settings; // the first run: the defaults, and the file is the game's to make
    }
    if (const std::string problem = unreadable(file); !problem.empty()) {
        tell(file, problem + "; the settings are the game's own until it is put right");
        settings.writable_ = false;
        return settings;
    }
    // QSettings takes almost any text for keys and values: the file is the game's own only if
    // it holds the game's keys alone, with the values the game writes.
    QSettings stored(file, QSettings::IniFormat);
    const QStringList keys = stored.allKeys();
    const QString sound = stored.value(QStringLiteral("sound"), QStringLiteral("true")).toString();
    if (stored.status() != QSettings::NoError ||
        std::any_of(keys.begin(), keys.end(),
                    [](const QString& key) { return key != QLatin1String("sound"); }) ||
        (sound != QLatin1String("true") && sound != QLatin1String("false"))) {
        tell(file, "does not hold the game's settings; the settings are the game's own until it "
                   "is put right");
        settings.writable_ = false;
        return settings;
    }
    settings.sound = sound == QLatin1String("true");
    return settings;
}

void playersettings::save() {
    if (!writable_) {
        return; // never over what the game did not write
    }
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings stored(file_, QSettings::IniFormat);
    stored.setValue(QStringLiteral("sound"), sound);
    stored.sync();
    if (stored.status() != QSettings::NoError) {
        tell(file_, "cannot be written; the setting holds until the game ends");
        writable_ = false; // said once
    }
}

} // namespace quarnix
