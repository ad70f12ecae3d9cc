// What the rules show, as it reaches the screen: the board drawing on the game window's
// surface, the score label and the warning box. The paced view plays the rules' calls onto
// it in order, handing each redraw the board as it was when the rules asked for it.
#pragma once

#include "boarddrawing.h"

#include <string>

class QLabel;
class QWidget;

namespace quarnix {

class screenview {
  public:
    // `scorelabel` shows the score; warnings are modal to `owner`.
    screenview(surface& canvas, picturetable& pictures, QLabel& scorelabel, QWidget& owner)
        : drawing_(canvas, pictures), scorelabel_(scorelabel), owner_(owner) {}

    void drawboard(const boardsnapshot& shown) { drawing_.drawboard(shown); }
    void markcell(int x, int y, int colour) { drawing_.markcell(x, y, colour); }
    void drawtileat(int x, int y, int kind) { drawing_.drawtileat(x, y, kind); }
    void showscore(const std::string& text);
    // Returns once the player has dismissed the message.
    void warn(const std::string& prompt, const std::string& title);

  private:
    boarddrawing drawing_;
    QLabel& scorelabel_;
    QWidget& owner_;
};

} // namespace quarnix
