// Where the game's sounds go: the player that plays them (soundplugin/, loaded after the window
// shows), or a test's recorder.
#pragma once

#include "soundtable.h"

namespace quarnix {

class soundout {
  public:
    virtual ~soundout() = default;
    // Starts a sound now, without waiting for anything: a player that cannot play drops it.
    virtual void play(const sounds::soundcall& call) = 0;
    // Lets go of the sound server before the program ends, waiting a moment at most. False
    // when a server that never answered still holds the player: its library's exit handlers
    // would wait for it as long, so the program must end without them.
    virtual bool stop() { return true; }
};

// The sound player's entry point in its plugin: makes the player of the sound files under
// `gamefolder`, which loads them in its own thread. Never returns none.
using makesoundoutfunction = soundout* (*)(const char* gamefolder);
inline constexpr const char* makesoundoutname = "quarnix_makesoundout";

} // namespace quarnix
