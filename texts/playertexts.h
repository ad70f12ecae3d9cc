// Every text the player can see or hear, in one place, ready for translation: window titles,
// menus, labels, buttons, what screen readers say, and the rules' own messages. The English
// texts are the game's own, spelling included.
#pragma once

#include <QString>

namespace quarnix::texts {

// The game window.
QString gametitle();
QString gamemenu();
QString newgame();
QString gameoptions();
QString viewhighscores();
QString soundentry(); // the switch for every sound, checked while sound is on
QString exitgame();
QString helpmenu();
QString gamehelp();
QString about();
QString scorecaption(); // beside the score

// The high-score window.
QString highscorestitle();
QString returntogame();

// The About window.
QString abouttitle();
QString abouttitleart(); // the big title on the About window
QString version();
QString credit();
QString goback();

// What screen readers call the controls that have no text of their own.
QString boardname();
QString scorename();
QString namesname();
QString scoresname();
// The board's description, as screen readers hear it: that no game is dealt yet, that the
// game has no points yet, or the score.
QString nogamedescription();
QString freshgamedescription();
QString scoredescription(int score);
// What a cell holds, as the tile pictures show it: "orange hexagon", "empty"; "tile 3" when
// the picture is not the game's own.
QString tilename(int kind, bool shippedart);
// A cell as a screen reader reads it: "Row 4, column 5: orange hexagon", and ", selected".
QString cellname(int row, int column, const QString& holds, bool selected);
// The same without its place, for a cell whose place the player already knows.
QString cellholds(const QString& holds, bool selected);

// The score label: the score in plain decimal, minus sign only when negative; or the face a
// fresh game shows until its first points.
QString scoretext(int score);
QString freshscoretext();

// What screen readers hear after a move: what it cleared and scored, and the score; or that a
// swap which lined up nothing was swapped back.
QString clearedspeech(int tiles, int rounds, int points, int score);
QString swappedbackspeech();
// What Escape did: the selected tile let go.
QString letgospeech();
// A legal move, as the hint tells it.
QString hintspeech(int row, int column, int torow, int tocolumn);
// Said and shown when the board holds no legal move.
QString nomovesleft();
// Said and shown, in place of a hint, when H is pressed before the first deal.
QString nogamedealt();

// The warnings for a pair of clicks that are not neighbours, and their title.
QString notadjacentwarning();
QString diagonalwarning();
QString warningtitle();

// The title of the box that reports a file or picture the game cannot use.
QString fataltitle();

} // namespace quarnix::texts
