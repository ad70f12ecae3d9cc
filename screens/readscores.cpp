/*
 * Loads the score table from the score file; when no table can be read, the reader's reason goes
 * to the fatal report.
 */
#include "readscores.h"

#include "files/scorereader.h"
#include "health/fatalreport.h"

namespace quarnix {

void readscores(scoretable& table) {
    std::string problem;
    const std::optional<scoretable> read = readscorefile(scorefilepath, problem);
    if (!read) {
        reportfatal(scorefilepath, problem);
    }
    table = *read;
}

} // namespace quarnix
