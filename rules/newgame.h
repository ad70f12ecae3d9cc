// Starting the rules and dealing a new game.
#pragma once

#include "game.h"

#include <string>

namespace quarnix {

// The score as the label shows it: plain decimal, minus sign only when negative.
std::string scoretext(int16 score);

// Once, when the game window loads.
void initgame(gamestate& state);

// Forgets both clicked points, blacking out their outlines first.
void clearselection(game& g);

// New Game: a fresh settled board with the score back at 0.
void deal(game& g);

} // namespace quarnix
