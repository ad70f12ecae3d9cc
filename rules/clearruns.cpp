#include "clearruns.h"

namespace quarnix {

namespace {

// One scan over all lines in one direction. Rows: line = row, index = column. The direction
// is fixed at compile time, so the inner loop reads the board without a test per cell.
template <bool rows> class runscanner {
  public:
    explicit runscanner(game& g) : g_(g) {}

    // Returns whether any cell was emptied.
    bool scan() {
        bool found = false;
        for (int line = 1; line <= boardcells; ++line) {
            // The first comparison is of the line's first cell with itself: it sets `end` to 1.
            int start = 1;
            int end = 1;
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
        return rows ? g_.state.board(line, index) : g_.state.board(index, line);
    }

    // The black outline goes where the scan stands, not on the emptied cell.
    void empty(int line, int start, int end, int scanindex) {
        const int scanx = (rows ? scanindex : line) * cellsize;
        const int scany = (rows ? line : scanindex) * cellsize;
        for (int k = start; k <= end; ++k) {
            cell(line, k) = 0;
            g_.view.markcell(scanx, scany, black);
            g_.state.score = addpoints(g_.state.score, g_.state.tilepoints);
            g_.view.showscore(g_.state.score);
        }
    }

    game& g_;
};

} // namespace

bool clearruns(game& g) {
    const bool inrows = runscanner<true>(g).scan();
    const bool incolumns = runscanner<false>(g).scan();
    return inrows || incolumns;
}

} // namespace quarnix
