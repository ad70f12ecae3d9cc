// Moves as players make them: each one chosen at random among all the legal moves on the
// board, from a seed that is printed, so two builds can be timed on the same moves.
#pragma once

#include "boards.h"

#include "rules/clickat.h"
#include "rules/game.h"
#include "rules/movefinder.h"
#include "rules/newgame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace quarnix::testkit {

// The seed from QUARNIX_SEED, or 2026; says which on standard error.
inline std::uint32_t moveseed(const char* who) {
    const char* given = std::getenv("QUARNIX_SEED");
    const auto seed =
        static_cast<std::uint32_t>(given != nullptr ? std::strtoul(given, nullptr, 10) : 2026);
    std::fprintf(stderr, "%s: moves chosen with seed %u (set QUARNIX_SEED to change)\n", who, seed);
    return seed;
}

class randommoves {
  public:
    explicit randommoves(std::uint32_t seed) : chooser_(seed) {}

    // Plays one legal move of the game's board, chosen at random; deals again first while
    // the board has none. Returns the move.
    cellswap play(game& g) {
        std::vector<cellswap> moves = legalmoves(g.state.board);
        while (moves.empty()) {
            deal(g);
            moves = legalmoves(g.state.board);
        }
        const cellswap move =
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(chooser_)];
        presscell(g, move.from);
        presscell(g, move.to);
        return move;
    }

  private:
    std::mt19937 chooser_;
};

} // namespace quarnix::testkit
