// What the fatal report, its reserve and the reading of Qt's messages share, and only they
// include: whether a report is under way, the end without a core file, the probes that tell what
// ran short, and the reserve given back. Nothing outside health/ includes it.
#pragma once

#include <cstddef>

namespace quarnix::fatal {

// Set while a report is under way: a failure in its box must not start a second one.
bool& reporting();

// Ends the program quietly when a report is already under way: its line has been written.
void endifreporting();

// The game ends on purpose: whatever fails while its report shows leaves no core file.
void nocorefile();

// Memory counts as short when this much more address space cannot be had: more than loading
// the largest picture the game accepts, or a platform plugin and its libraries, takes.
constexpr std::size_t memoryprobe = std::size_t{64} << 20;

// Whether `wanted` more bytes of address space cannot be had. Read before the reserve is given
// back, which would hide it.
bool memoryshort(std::size_t wanted = memoryprobe);

// Whether no descriptor can be opened, under the process's limit or the system's.
bool nodescriptorfree();

// The process's limit on descriptors, or -1 when it cannot be read or there is none.
long descriptorlimit();

// Gives back what takefatalreserve kept, so that the report's box can use it.
void givebackreserve();

} // namespace quarnix::fatal
