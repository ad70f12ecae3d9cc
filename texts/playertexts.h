// Every text the player can see or hear, in one place, ready for translation: window titles,
// menus, labels, buttons, what screen readers say, and the rules' own messages. The English
// texts are the game's own, spelling included.
#pragma once

#include <QString>
#include <string>

namespace quarnix::texts {

// The game window.
QString gametitle();
QString gamemenu();
QString newgame();
QString gameoptions();
QString viewhighscores();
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
// The board's description: the score, that a game has no points yet, or that no game is
// dealt yet.
QString boarddescription(const QString& score);
// What a cell holds, as the tile pictures show it: "orange hexagon", "empty"; "tile 3" when
// the picture is not the game's own.
QString tilename(int kind, bool shippedart);
// A cell as a screen reader reads it: "Row 4, column 5: orange hexagon", and ", selected".
QString cellname(int row, int column, const QString& holds, bool selected);

// A message or label text that the rules pass on, in English: the warnings are translated;
// scores and the fresh-game placeholder are shown as they come.
QString fromrules(const std::string& english);

// The title of the box that reports a file or picture the game cannot use.
QString fataltitle();

} // namespace quarnix::texts
