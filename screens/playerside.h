// The player's side of the board. Every input the player gives the board (a mouse press, the
// arrow keys, Space and Enter) becomes one press of a cell, played in order after whatever is
// playing; and everything the player is told of the board comes from here: the keyboard
// cursor, the selection as the player sees it, and what screen readers hear.
#pragma once

#include "drawing/pacedview.h"
#include "drawing/screenview.h"
#include "rules/game.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace quarnix {

class cellgrid;

class playerside {
  public:
    // Plays `g` through `paced`, which shows it on `screen`; `scorelabel` is the label that
    // screen shows the score on. The cells that show the cursor and that screen readers read are
    // made over `area`.
    playerside(game& g, pacedview& paced, const screenview& screen, QLabel& scorelabel,
               QWidget* area);

    // A mouse press at (x, y) in twips: the keyboard cursor goes, the player is back on the
    // mouse.
    void mousepress(float x, float y);
    // The board's keys: arrows move the cursor, Space and Enter press its cell. Returns whether
    // the key was one of them.
    bool keypress(int key);
    // Deals a new game now; screen readers hear the new board once it has played.
    void deal();
    // The window came to the front: screen readers hear the board again.
    void boardshown();

    // The keyboard cursor. Shown on a cell, it is kept on the board.
    std::optional<cell> cursor() const { return cursor_; }
    void showcursor(cell at);
    void hidecursor();
    // The cells over the board area.
    cellgrid* grid() const { return grid_; }

    // What screen readers ask of the board: the board's description (the score), whether a
    // cell is one of the clicked ones, a cell's name, and what is new at the cursor's cell.
    QString description() const;
    bool isselected(cell at) const;
    QString cellname(cell at) const;
    QString news(cell at) const;
    // Whether the picture of a kind is the game's own, whose look the cells' names tell.
    void setartcheck(std::function<bool(int kind)> shipped) { shippedart_ = std::move(shipped); }

  private:
    // What screen readers hear once what a rule drew has played.
    enum class speech { newscore, cursorcell, board };
    void play(const std::function<void()>& rule, speech after);
    void movecursor(int drow, int dcolumn);
    void presscursor();
    void tellcursor();
    void tellboard();

    game& game_;
    pacedview& paced_;
    const screenview& screen_;
    QLabel& scorelabel_;
    cellgrid* grid_;
    std::optional<cell> cursor_;
    std::optional<scoreshown> toldscore_; // the score as screen readers were last told it
    QString news_; // what the cursor's cell tells beside its name, until the cursor moves
    std::function<bool(int)> shippedart_;
};

} // namespace quarnix
