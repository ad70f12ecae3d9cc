// The player's side of the board. Every input the player gives the board becomes a press: a
// mouse press at its point (`clickat`), and a drag's release over another cell, Space and
// Enter as a press of a cell (`presscell`); each runs in its turn through the command queue.
// The arrow keys move the keyboard cursor, H shows a hint, Escape lets go of the selection.
//
// What happened is announced as signals, for whoever listens (the cells and screen readers,
// sound, a log): the cursor, the hint and the selection as the player sees them; what a press
// did once its playback has been seen; in step with the frames, a swap starting, a clearing
// round's outlines shown, tiles landing, a swap sliding back, a warning and a deal; whether
// the board is stuck; and what screen readers are told.
#pragma once

#include "commandqueue.h"

#include "drawing/pacedview.h"
#include "drawing/screenview.h"
#include "rules/clickat.h"
#include "rules/game.h"
#include "rules/movefinder.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace quarnix {

// What a press did, once the player has seen it played.
struct pressreport {
    pressoutcome::kind what = pressoutcome::kind::ignored;
    std::vector<cell> cells; // the cell pressed; for a pair, the one pressed before it first
    int tiles = 0;           // cells emptied over every round
    int rounds = 0;          // times runs were cleared
    int points = 0;          // what the press scored
    int score = 0;           // the score after it
    friend bool operator==(const pressreport&, const pressreport&) = default;
};

class playerside final : public QObject {
    Q_OBJECT

  public:
    // Plays `g` in the turns `queue` gives, drawn through `paced`, which shows it on `screen`;
    // `scorelabel` is the label that screen shows the score on.
    playerside(game& g, commandqueue& queue, pacedview& paced, const screenview& screen,
               QLabel& scorelabel);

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
    // The legal move the last hint showed, until the next press or key; a press that selects
    // one of its cells keeps it until the move is played, the selection let go, or another
    // cell pressed.
    std::optional<cellswap> hint() const { return hint_; }
    // Whether the board, as it has settled, holds no legal move: the word that says so shows.
    bool stuck() const { return stuck_; }
    // Whether H came before the first deal: in place of a hint, the word that no game is dealt
    // yet shows, until the next press or key.
    bool undealtasked() const { return undealtasked_; }
    // The board's description for screen readers: the score, or that no game is dealt yet.
    QString description() const;

  signals:
    void cursorchanged(std::optional<quarnix::cell> at);
    // An arrow that would take the cursor off the board: it stays at `at`.
    void bumped(quarnix::cell at);
    void hintchanged(std::optional<quarnix::cellswap> hint);
    // The selected cell as the player sees it, once what selected it or let it go has played.
    void selectionchanged(std::optional<quarnix::cell> selected);
    // A press of the board, once what it drew has played.
    void pressed(const quarnix::pressreport& report);
    // In step with the frames as they are shown.
    void swapstarted(quarnix::cellswap pair);
    void roundcleared(int round, const std::vector<quarnix::cell>& cells);
    void tileslanded();
    void swappedback(quarnix::cellswap pair);
    void warned(quarnix::warning which);
    void dealt();
    // Whether the settled board holds no legal move, whenever that changes.
    void stuckchanged(bool stuck);
    // Whether the word that no game is dealt yet shows, whenever that changes.
    void undealtaskchanged(bool asked);
    // What screen readers are told: `news` with the cursor's cell, or with the board where
    // there is no cursor; no news reads the cursor's cell again.
    void told(const QString& news);

  private:
    // What screen readers hear once what a rule drew has played.
    enum class speech { newscore, cursorcell, board };
    void play(const std::function<pressoutcome()>& rule, std::optional<cell> pressed, speech after);
    void settled(const pressreport& report, speech after);
    void heard(const boardcue& happened);
    // What a key does to the hint before it acts.
    enum class hintkept { no, whileinuse, bypress };
    void boardkey(std::function<void()> action, hintkept keeps = hintkept::no);
    void movecursor(int drow, int dcolumn);
    void presscursor();
    void letgo();
    void showhint();
    void clearhint();
    void keephintif(const pressoutcome& outcome, std::optional<cell> pressed);
    // Whether the cell is one of the hint's two.
    bool hinted(std::optional<cell> at) const;
    void setundealtasked(bool asked);
    void tellboard(const QString& news);
    std::optional<cell> selected() const;

    game& game_;
    commandqueue& queue_;
    const screenview& screen_;
    QLabel& scorelabel_;
    std::optional<cell> cursor_;
    std::optional<cell> dragfrom_; // the cell a press selected, while its button is held
    std::optional<cellswap> hint_;
    bool stuck_ = false;
    bool undealtasked_ = false;
    std::optional<scoreshown> toldscore_; // the score as screen readers were last told it
};

} // namespace quarnix
