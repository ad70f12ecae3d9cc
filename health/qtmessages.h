// Qt's messages as the game reads them: the fatal ones, and a thread Qt cannot start, end the
// game through one line on standard error; the rest pass on as they are.
#pragma once

namespace quarnix {

// Makes Qt's own fatal messages end the game as calmly: one line on standard error and exit
// status 1, never an abort with a core dump. A platform that cannot be loaded is named with
// Qt's reason, or as short of memory; only when no display could be reached does the line ask
// about DISPLAY, or about WAYLAND_DISPLAY when no Wayland compositor answered. A thread Qt cannot
// start ends the game the same way, for what waits on that thread would wait for ever: "not enough
// memory to start a thread" when its stack does not fit. Qt's other messages are passed on as they
// are. Called before the application object is made.
void installqtfatalhandler();

} // namespace quarnix
