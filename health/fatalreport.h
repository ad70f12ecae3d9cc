// The one way a file or picture the game cannot use, or a shortage of memory or descriptors,
// ends the program.
#pragma once

// The report's reserve and the reading of Qt's messages, which the game sets up beside the
// report: included here so that one header serves every caller.
#include "fatalreserve.h"
#include "qtmessages.h"

#include <functional>
#include <string>

namespace quarnix {

// Receives the failing file and what is wrong with it; the file is empty when the cause is no
// one file's (too few descriptors, say). The game's handler writes a line to standard error
// and shows the report's box; tests may put their own in its place.
using fatalhandler = std::function<void(const std::string& file, const std::string& problem)>;

// Reports through the current handler, then ends the program with exit status 1, with no core
// file. When the game has run out of descriptors or memory, the report names that instead of
// the file ("not enough memory to load drugs/lsd.bmp (2048 × 2048)"), and the reserve taken for
// the report is given back first, so that its box can show. Whatever fails while the report is
// under way (its box short of memory, say) ends the program at once, with no second report. A
// handler may leave by throwing instead; it never returns to the failed operation.
[[noreturn]] void reportfatal(const std::string& file, const std::string& problem);

// Installs a handler and returns the one it replaces.
fatalhandler setfatalhandler(fatalhandler handler);

// The game's own handler: standard error, then the report's box if one was given.
void showfatal(const std::string& file, const std::string& problem);

// Shows the report's message ("drugs/lsd.bmp: cannot be opened: ...") to the player once its
// line is written, and returns when the player has read it. The window kit gives the box at
// start; until then, and in programs without windows, the line alone is the report.
using fatalbox = std::function<void(const std::string& message)>;
void setfatalbox(fatalbox box);

// Tells what a file holds, for the report that memory ran short while loading it: "2048 × 2048"
// for a picture, say, or empty.
using filedescriber = std::function<std::string(const std::string& file)>;
void setfiledescriber(filedescriber describer);

// What the report says when the game has no descriptor left under `limit`.
std::string descriptorshortage(long limit);

// Ends an exception that nothing caught (memory that ran out, say) through the fatal report,
// never with an abort and a core dump.
void installterminatehandler();

// Writes one line to standard error, and gives up rather than wait long for a stream that
// is not read.
void writeerrorline(const std::string& line);

} // namespace quarnix
