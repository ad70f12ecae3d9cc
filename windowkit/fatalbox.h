// The fatal report's message box, which the game gives the report at start (setfatalbox).
#pragma once

#include <string>

namespace quarnix {

// A modal critical box with the report's message under the game's title for it, and one OK
// button. Only on the thread that runs the windows of a widget application: elsewhere (an
// uncaught error in one of Qt's own threads, or before the application is made) the report's
// line alone tells.
void showfatalbox(const std::string& message);

} // namespace quarnix
