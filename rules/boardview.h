// Everything the rules show goes through this view; the game window implements it.
#pragma once

#include <string>

namespace quarnix {

enum paletteindex : int { black = 0, blue = 1, brightwhite = 15 };

class boardview {
  public:
    virtual ~boardview() = default;
    // Redraws the whole board and the selection outlines from the game state.
    virtual void drawboard() = 0;
    // Outlines the cell containing (x, y) in a palette colour.
    virtual void markcell(int x, int y, int colour) = 0;
    // Draws one tile with its top-left corner at (x, y): one element of an animation frame.
    virtual void drawtileat(int x, int y, int kind) = 0;
    virtual void showscore(const std::string& text) = 0;
    // Modal message with one OK button; returns when it is dismissed.
    virtual void warn(const std::string& prompt, const std::string& title) = 0;
    // Ends one animation frame. Draws nothing; a view that paces its animation waits here.
    virtual void endframe() {}
};

} // namespace quarnix
