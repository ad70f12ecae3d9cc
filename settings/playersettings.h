// The player's own settings, kept between runs where the desktop keeps them:
// $XDG_CONFIG_HOME/quarnix/quarnix.conf (~/.config by default), in the form Qt's settings write.
// Never the game's folder, and never score.txt.
//
// Read calmly whatever stands there: what is not a regular file (a folder, a named pipe), is
// huge, cannot be read or is not settings at all leaves the defaults in force, with one line on
// standard error, and is never replaced. Written whole or not at all (a new file renamed into
// place), and only over a file the game wrote or where there was none.
#pragma once

#include <QString>

namespace quarnix {

class playersettings {
  public:
    // The settings as last saved in `file`, or the defaults.
    static playersettings load(const QString& file);
    // Where the player's settings are kept.
    static QString playerfile();

    bool sound = true;

    // Saves them, if the file may be written; one line on standard error when it cannot be.
    void save();

  private:
    explicit playersettings(QString file) : file_(std::move(file)) {}
    QString file_;
    bool writable_ = true; // what stands there is the game's own, or nothing
};

} // namespace quarnix
