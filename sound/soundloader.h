// Loads the sound player: the plugin beside the program, which brings in Qt's multimedia
// library and the sound server's client. Loaded once the window shows, so that none of it is
// on the way to the first frame; a plugin that cannot be loaded costs only the sound, with one
// line on standard error.
#pragma once

#include "soundout.h"

#include <QString>

namespace quarnix {

// The player of the sounds under `gamefolder`, from the plugin `plugin`; none if it cannot be
// loaded, or if no sound server is to be found (nothing then would be heard, and Qt's
// multimedia library and what it brings cost a few megabytes). The player lives as long as
// the program: it is never unloaded.
soundout* loadsoundplayer(const QString& plugin, const QString& gamefolder);

// Where the sound server's socket is to be found, as its clients look for it: PULSE_SERVER,
// else "pulse/native" in the runtime folder (PulseAudio's, or PipeWire's stand-in for it).
// Empty when there is none to be seen.
QString soundserver();

} // namespace quarnix
