// Reading the score table from "score.txt" in the working folder.
#pragma once

#include "files/scorefile.h"

namespace quarnix {

// Fills the table from the file. A file that is missing, unreadable, not text or short ends
// the program through the fatal report.
void readscores(scoretable& table);

} // namespace quarnix
