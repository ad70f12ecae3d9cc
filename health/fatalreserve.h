// The fatal report's reserve: descriptors and address space kept from the start, so that the
// report can still show its box when the game has used up the rest.
#pragma once

#include <cstddef>

namespace quarnix {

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

} // namespace quarnix
