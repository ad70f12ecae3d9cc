// What the game needs from the environment it starts in, checked before it relies on it: the
// standard streams, the descriptor limit, a pixel ratio it can draw at. What cannot be made
// right ends the program with one line on standard error and exit status 1.
#pragma once

#include <optional>
#include <string>

namespace quarnix {

// Before Qt: descriptors 0, 1 and 2 opened on /dev/null where closed, so nothing else takes
// them; SIGPIPE ignored, so a write to a reader that has gone fails instead of ending the game;
// the descriptor limit raised to what the game needs where the hard limit allows, and checked;
// QT_SCALE_FACTOR checked; under a limit on address space, one malloc arena for all threads.
void preparestart();

// After the application object is made, before the game reads its files: the threads Qt starts
// for the first window started, then the fatal report's reserve taken. So the reserve never
// stands between Qt and a thread its start needs, and the report's box, shown before the game
// window, needs no thread of its own: only a little memory, which the reserve holds.
void readyfatalreport();

// After the application object is made: every screen's pixel ratio checked.
void checkpixelratios();

// The least pixel ratio the game draws at: an 80-pixel tile is then 10 device pixels; below
// that the board could not be seen or played.
constexpr double leastpixelratio = 0.125;

// What is wrong with a pixel ratio that `source` gave (QT_SCALE_FACTOR=0, say), if anything.
std::optional<std::string> pixelratioproblem(double ratio, const std::string& source);

// What is wrong with a descriptor limit, if anything.
std::optional<std::string> descriptorlimitproblem(long limit);

} // namespace quarnix
