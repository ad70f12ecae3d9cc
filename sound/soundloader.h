// Loads the sound player: the plugin beside the program, which brings in Qt's multimedia
// library and the sound server's client. Loaded once the window shows, so that none of it is
// on the way to the first frame; a plugin that cannot be loaded costs only the sound, with one
// line on standard error.
#pragma once

#include "soundout.h"

#include <QString>

namespace quarnix {

// The player of the sounds under `gamefolder`, from the plugin `plugin`; none if it cannot be
// loaded. The player lives as long as the program: it is never unloaded.
soundout* loadsoundplayer(const QString& plugin, const QString& gamefolder);

} // namespace quarnix
