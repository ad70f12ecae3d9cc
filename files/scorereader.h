// Reading the score table from its file.
#pragma once

#include "scorefile.h"

#include <optional>
#include <string>

namespace quarnix {

// Where the game finds its score table: in the folder it runs in.
inline constexpr const char* scorefilepath = "score.txt";

// Reads the table from the file at `path`: only a regular file, and only as far as the ten
// fields go. Returns nothing, with `problem` set, when the file is missing, unreadable, not
// text or short ("cannot be opened: ...", "is not a regular file", "ends before record 5 of 5").
std::optional<scoretable> readscorefile(const std::string& path, std::string& problem);

} // namespace quarnix
