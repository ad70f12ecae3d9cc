// The one way a file or picture the game cannot use ends the program.
#pragma once

#include <functional>
#include <string>

namespace quarnix {

// Receives the failing file and what is wrong with it. The game's handler writes a line to
// standard error and shows a message box; tests may put their own in its place.
using fatalhandler = std::function<void(const std::string& file, const std::string& problem)>;

// Reports through the current handler, then ends the program with exit status 1.
// A handler may leave by throwing instead; it never returns to the failed operation.
[[noreturn]] void reportfatal(const std::string& file, const std::string& problem);

// Installs a handler and returns the one it replaces.
fatalhandler setfatalhandler(fatalhandler handler);

// The game's own handler: standard error, then a modal message box if there is a screen.
void showfatal(const std::string& file, const std::string& problem);

// Makes Qt's own fatal messages (no display to open, say) end the game as calmly: one line
// on standard error and exit status 1, never an abort with a core dump. Qt's other messages
// are passed on as they are. Called before the application object is made.
void installqtfatalhandler();

} // namespace quarnix
