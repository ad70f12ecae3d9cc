// What the rules show, as it reaches the screen: the board drawing on the game window's
// surface, the score label and the warning box. The paced view plays the rules' calls onto
// it in order, handing each redraw the board as it was when the rules asked for it.
#pragma once

#include "boarddrawing.h"

#include "rules/boardview.h"

#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace quarnix {

// The score label's text for what it shows; empty before the rules first showed a score.
QString scorelabeltext(const std::optional<scoreshown>& score);

class screenview {
  public:
    // `scorelabel` shows the score; warnings are modal to `owner`.
    screenview(surface& canvas, picturetable& pictures, QLabel& scorelabel, QWidget& owner)
        : drawing_(canvas, pictures), scorelabel_(scorelabel), owner_(owner) {}

    void drawboard(const boardsnapshot& shown) { drawing_.drawboard(shown); }
    void markcell(int x, int y, int colour) { drawing_.markcell(x, y, colour); }
    void drawtileat(int x, int y, int kind) { drawing_.drawtileat(x, y, kind); }
    void showscore(scoreshown score);
    // Returns once the player has dismissed the message.
    void warn(warning which);

    // What the score label shows now; none before the rules first showed a score.
    std::optional<scoreshown> shownscore() const { return shownscore_; }
    // Words the score label again, in the language now in force.
    void rewordscore();

  private:
    boarddrawing drawing_;
    QLabel& scorelabel_;
    QWidget& owner_;
    std::optional<scoreshown> shownscore_;
};

} // namespace quarnix
