#include "clearselection.h"

namespace quarnix {

void clearselection(game& g) {
    point& first = g.state.selection.first;
    point& second = g.state.selection.second;
    // Unset points outline the margin square at the origin, black on black.
    g.view.markcell(first.x, first.y, black);
    g.view.markcell(second.x, second.y, black);
    first = {};
    second = {};
}

} // namespace quarnix
