#include "clearruns.h"

#include "newgame.h"

namespace quarnix {

namespace {

// One scan over all lines in one direction. Rows: line = row, index = column.
class runscanner {
  public:
    runscanner(game& g, bool rows) : g_(g), rows_(rows) {}

    // Returns whether any cell was emptied. `end` is not reset between lines: the first
    // comparison of every line is of a cell with itself and sets it before it matters.
    bool scan() {
        bool found = false;
        int end = 0;
        for (int line = 1; line <= boardcells; ++line) {
            int start = 1;
            for (int index = 1; index <= boardcells; ++index) {
                if (cell(line, start) == cell(line, index)) {
                    end = index;
                } else {
                    if (end - start > 1) {
                        empty(line, start, end, index);
                        found = true;
                    }
                    start = index;
                }
            }
            // The scan now stands just past the line's last cell.
            if (end - start > 1) {
                empty(line, start, end, boardcells + 1);
                found = true;
            }
        }
        return found;
    }

  private:
    int16& cell(int line, int index) {
        return rows_ ? g_.state.board(line, index) : g_.state.board(index, line);
    }

    // The black outline goes where the scan stands, not on the emptied cell.
    void empty(int line, int start, int end, int scanindex) {
        const int scanx = (rows_ ? scanindex : line) * cellsize;
        const int scany = (rows_ ? line : scanindex) * cellsize;
        for (int k = start; k <= end; ++k) {
            cell(line, k) = 0;
            g_.view.markcell(scanx, scany, black);
            g_.state.score = addpoints(g_.state.score, g_.state.tilepoints);
            g_.view.showscore(scoretext(g_.state.score));
        }
    }

    game& g_;
    bool rows_;
};

} // namespace

bool clearruns(game& g) {
    const bool inrows = runscanner(g, true).scan();
    const bool incolumns = runscanner(g, false).scan();
    return inrows || incolumns;
}

} // namespace quarnix
