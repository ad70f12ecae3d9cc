#include "scorereader.h"

#include "regularfile.h"

#include <vector>

namespace quarnix {

std::optional<scoretable> readscorefile(const std::string& path, std::string& problem) {
    std::optional<regularfile> file = regularfile::open(path, problem);
    if (!file) {
        return std::nullopt;
    }
    // Read a chunk at a time, and only as far as the ten fields go.
    std::vector<char> chunk(64 * 1024);
    std::int64_t filled = 0;
    std::int64_t next = 0;
    bool readfailed = false;
    const scoreparse parsed = parsescores([&]() -> int {
        if (next == filled) {
            next = 0;
            filled = readfailed ? 0 : file->read(chunk.data(), chunk.size(), problem);
            if (filled <= 0) {
                readfailed = readfailed || filled < 0;
                filled = 0;
                return -1;
            }
        }
        return static_cast<unsigned char>(chunk[static_cast<std::size_t>(next++)]);
    });
    if (readfailed) {
        return std::nullopt; // `problem` says why the read failed
    }
    if (!parsed.table) {
        problem = parsed.problem;
    }
    return parsed.table;
}

} // namespace quarnix
