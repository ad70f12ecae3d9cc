// The one way a file or picture the game cannot use, or a shortage of memory or descriptors,
// ends the program.
#pragma once

#include <cstddef>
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

// Keeps a few descriptors and some address space for the report, so that it can show its box
// when the game has used up the rest. Taken once, when the application object has started the
// threads its first window needs (see readyfatalreport); reportfatal gives them back.
void takefatalreserve();
// Descriptors the reserve holds.
constexpr int reserveddescriptors = 4;
// Address space the reserve holds: twice what the box was measured to take at the start, once
// the desktop bus's thread runs (2 MiB: its fonts, its window and what Qt sets up for them),
// and half of what one thread's stack takes.
constexpr std::size_t reservedmemory = std::size_t{4} << 20;
// Descriptors the game holds at most, the reserve included.
constexpr long neededdescriptors = 32;

// What the report says when the game has no descriptor left under `limit`.
std::string descriptorshortage(long limit);

// Ends an exception that nothing caught (memory that ran out, say) through the fatal report,
// never with an abort and a core dump.
void installterminatehandler();

// Writes one line to standard error, and gives up rather than wait long for a stream that
// is not read.
void writeerrorline(const std::string& line);

// Makes Qt's own fatal messages end the game as calmly: one line on standard error and exit
// status 1, never an abort with a core dump. A platform that cannot be loaded is named with
// Qt's reason, or as short of memory; only when no display could be reached does the line ask
// about DISPLAY, or about WAYLAND_DISPLAY when no Wayland compositor answered. A thread Qt cannot
// start ends the game the same way, for what waits on that thread would wait for ever: "not enough
// memory to start a thread" when its stack does not fit. Qt's other messages are passed on as they
// are. Called before the application object is made.
void installqtfatalhandler();

} // namespace quarnix
