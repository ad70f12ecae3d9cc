/*
 * Turns the generator's uniform draws into tile kinds and passes reseeds through to it.
 */
#include "tilekind.h"

#include <cmath>

namespace quarnix {

int16 kindfromuniform(float r) {
    const double v = 6.0 * static_cast<double>(r) + 1.0;
    const double below = std::floor(v);
    const double fraction = v - below;
    double kind = below;
    // Half rounds to the even neighbour: r = 0.25 gives v = 2.5, and below is 2, which is even, so
    // the kind is 2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        kind = below + 1.0;
    }
    return static_cast<int16>(kind);
}

int16 newtilekind(game& g) {
    return kindfromuniform(g.random.next());
}

void reseed(game& g, int value) {
    g.random.reseed(value);
}

} // namespace quarnix
