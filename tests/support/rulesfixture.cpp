/*
 * Out-of-line helpers for the rules fixture: shortening recorded logs, writing digit strings onto
 * the board, and pressing a point through clickat.
 */
#include "rulesfixture.h"

#include "rules/clickat.h"

namespace quarnix::testkit {

// Each unbroken run of drawtileat calls becomes one "drawtileat x N" entry, so drawboard(), two
// tile draws and showscore(5) read as three entries.
calllog collapseframes(const calllog& log) {
    calllog out;
    int frames = 0;
    const auto flush = [&] {
        if (frames > 0) {
            out.push_back("drawtileat x " + std::to_string(frames));
            frames = 0;
        }
    };
    for (const std::string& call : log) {
        if (call.starts_with("drawtileat(")) {
            ++frames;
        } else {
            flush();
            out.push_back(call);
        }
    }
    // Emits a run that ends the log.
    flush();
    return out;
}

void rulestest::setrow(int row, int column, const std::string& kinds) {
    for (char k : kinds) {
        // A digit character becomes its kind, so '3' writes kind 3.
        g.state.board(row, column++) = static_cast<int16>(k - '0');
    }
}

void rulestest::setcolumn(int row, int column, const std::string& kinds) {
    for (char k : kinds) {
        g.state.board(row++, column) = static_cast<int16>(k - '0');
    }
}

void rulestest::pressat(float x, float y) {
    clickat(g, x, y);
}

} // namespace quarnix::testkit
