// The player's side of the board. Every input the player gives the board (a mouse press, the
// arrow keys, Space and Enter) becomes one press of a cell, played in order after whatever is
// playing; and everything the player is told of the board comes from here: the keyboard
// cursor, the selection as the player sees it, and what screen readers hear.
#pragma once

#include "drawing/pacedview.h"
#include "drawing/screenview.h"
#include "rules/clickat.h"
#include "rules/game.h"
#include "rules/movefinder.h"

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
    // The button let go at (x, y): a press that selected a cell and is let go over another
    // cell of the board presses that cell too, so a tile dragged onto its neighbour swaps with
    // it.
    void mouserelease(float x, float y);
    // The board's keys: arrows move the cursor, Space and Enter press its cell, Escape lets go
    // of the selection, H shows a hint. Returns whether the key was one of them.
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
    // The legal move the last hint showed, until the next press or key.
    std::optional<cellswap> hint() const { return hint_; }
    // Whether the board, as it has settled, holds no legal move: the word that says so shows.
    bool stuck() const { return stuck_; }
    // Called with whether the board is stuck whenever that changes.
    void onstuckchange(std::function<void(bool)> changed) { stuckchanged_ = std::move(changed); }
    // Whether H came before the first deal: in place of a hint, the word that no game is dealt
    // yet shows, until the next press or key.
    bool undealtasked() const { return undealtasked_; }
    // Called with whether that word shows whenever that changes.
    void onundealtaskchange(std::function<void(bool)> changed) {
        undealtaskchanged_ = std::move(changed);
    }

    // What screen readers ask of the board: the board's description (the score), whether a
    // cell is one of the clicked ones, a cell's name, and what is new at the cursor's cell.
    QString description() const;
    bool isselected(cell at) const;
    QString cellname(cell at) const;
    QString news(cell at) const;
    // The board's own description: what is new when there is no cursor to tell it, else the
    // score.
    QString boardnews() const;
    // Whether the picture of a kind is the game's own, whose look the cells' names tell.
    void setartcheck(std::function<bool(int kind)> shipped) { shippedart_ = std::move(shipped); }
    // Whether the board is shown. Presses and keys that waited their turn behind a command that
    // put another window in the board's place are dropped when it comes: one window at a time.
    void setshowncheck(std::function<bool()> shown) { boardshown_ = std::move(shown); }

  private:
    // What screen readers hear once what a rule drew has played.
    enum class speech { newscore, cursorcell, board };
    void play(const std::function<pressoutcome()>& rule, speech after);
    void settled(const pressoutcome& outcome, speech after,
                 const std::optional<scoreshown>& scorebefore, int pointsbefore);
    void movecursor(int drow, int dcolumn);
    void presscursor();
    void letgo();
    void showhint();
    void clearhint();
    void setundealtasked(bool asked);
    void tellcursor();
    void tellboard(const QString& news);

    game& game_;
    pacedview& paced_;
    const screenview& screen_;
    QLabel& scorelabel_;
    cellgrid* grid_ = nullptr;
    std::optional<cell> cursor_;
    std::optional<cell> dragfrom_; // the cell a press selected, while its button is held
    int pressesqueued_ = 0;        // mouse presses waiting their turn
    std::optional<cellswap> hint_;
    bool stuck_ = false;
    std::function<void(bool)> stuckchanged_;
    bool undealtasked_ = false;
    std::function<void(bool)> undealtaskchanged_;
    std::optional<scoreshown> toldscore_; // the score as screen readers were last told it
    QString news_; // what the cursor's cell tells beside its name, until the cursor moves
    std::function<bool(int)> shippedart_;
    std::function<bool()> boardshown_ = [] { return true; };
    // Runs a press or key of the board's in its turn, if the board is still shown then.
    void whenidle(std::function<void()> command);
};

} // namespace quarnix
