/*
 * Passes each player-facing English text through Qt's translation lookup under the one context
 * "Quarnix", so every catalogue entry sits under that name. Texts with numbers are translated
 * first and filled in with arg afterwards, so translators move the placeholders while the numbers
 * stay the caller's. The functions share no state and may be called in any order; each gives the
 * English until a catalogue is installed.
 */
#include "playertexts.h"

#include "tiles/tilekinds.h"

#include <QCoreApplication>
#include <array>

namespace quarnix::texts {

namespace {

// QCoreApplication::translate returns `english` unchanged when no installed catalogue holds it
// under "Quarnix".
QString tr(const char* english) {
    return QCoreApplication::translate("Quarnix", english);
}

} // namespace

QString gametitle() {
    return tr("Quarnix");
}
QString gamemenu() {
    return tr("&Game");
}
QString newgame() {
    return tr("New Game");
}
QString gameoptions() {
    return tr("Game &Options");
}
QString viewhighscores() {
    return tr("View High &Scores");
}
QString soundentry() {
    return tr("So&und");
}
QString exitgame() {
    return tr("E&xit");
}
QString helpmenu() {
    return tr("&Help");
}
QString gamehelp() {
    return tr("Game Help");
}
QString about() {
    return tr("About");
}
QString scorecaption() {
    return tr("Score:");
}

QString highscorestitle() {
    return tr("High Scores");
}
QString returntogame() {
    return tr("Return to game...");
}

QString abouttitle() {
    return tr("Form1");
}
QString abouttitleart() {
    return tr("Quarnix");
}
QString version() {
    return tr("Version 1");
}
QString credit() {
    return tr("Coded By Vorrandel");
}
QString goback() {
    return tr("You Know you want to go back for more...");
}

QString boardname() {
    return tr("Board");
}
QString scorename() {
    return tr("Score");
}
QString namesname() {
    return tr("Names");
}
QString scoresname() {
    return tr("Scores");
}
QString nogamedescription() {
    return tr("No game dealt yet");
}
// Said in place of the label's face for a fresh game, which a screen reader would read out
// sign by sign.
QString freshgamedescription() {
    return tr("New game, no points yet");
}
// Goes through scoretext so the spoken score uses the same digits as the label.
QString scoredescription(int score) {
    return tr("Score: %1").arg(scoretext(score));
}

QString tilename(int kind, bool shippedart) {
    // The names are marked for the catalogues where they are written, in tiles/.
    if (kind < 0 || kind >= static_cast<int>(tiles::kinds.size()) || (kind != 0 && !shippedart)) {
        // Reached for a kind outside the table, and for any kind but 0 when the pictures are not
        // the shipped ones: kind 3 with a player's art gives "tile 3", while kind 0 still says its
        // translated "empty".
        return tr("tile %1").arg(kind);
    }
    // The index is within the table by the check above, and the stored English is found in the
    // catalogues because the table marks it with spoken.
    return tr(tiles::kinds[static_cast<std::size_t>(kind)].spokenname);
}
// The whole sentence is picked before arg, so translators see each form as one text and may
// reorder %1, %2 and %3.
QString cellname(int row, int column, const QString& holds, bool selected) {
    return (selected ? tr("Row %1, column %2: %3, selected") : tr("Row %1, column %2: %3"))
        .arg(row)
        .arg(column)
        .arg(holds);
}

// An unselected cell returns `holds` as given, already in the player's language when it came from
// tilename.
QString cellholds(const QString& holds, bool selected) {
    return selected ? tr("%1, selected").arg(holds) : holds;
}

QString scoretext(int score) {
    return QString::number(score);
}
// Not passed through tr, so the face is the same in every language.
QString freshscoretext() {
    return QStringLiteral(":)-~");
}

// One round takes its own sentence so English reads "1 round"; 9 tiles, 2 rounds, 150 points and
// score 400 give "9 tiles cleared in 2 rounds, 150 points. Score: 400."
QString clearedspeech(int tiles, int rounds, int points, int score) {
    if (rounds == 1) {
        return tr("%1 tiles cleared in 1 round, %2 points. Score: %3.")
            .arg(tiles)
            .arg(points)
            .arg(scoretext(score));
    }
    return tr("%1 tiles cleared in %2 rounds, %3 points. Score: %4.")
        .arg(tiles)
        .arg(rounds)
        .arg(points)
        .arg(scoretext(score));
}
QString swappedbackspeech() {
    return tr("Swapped back: that lines up nothing.");
}
QString letgospeech() {
    return tr("Let go of the selected tile.");
}
QString hintspeech(int row, int column, int torow, int tocolumn) {
    return tr("Hint: row %1, column %2 with row %3, column %4.")
        .arg(row)
        .arg(column)
        .arg(torow)
        .arg(tocolumn);
}
QString nomovesleft() {
    return tr("No moves left. Press F2 for a new game.");
}
QString nogamedealt() {
    return tr("No game dealt yet. Press F2 for a new game.");
}

QString notadjacentwarning() {
    return tr("Must be ajacent!!!");
}
QString diagonalwarning() {
    return tr("Must be ajacent!!! NOT DIAGONAL!!!");
}
QString warningtitle() {
    return tr("You Messed up");
}

QString fataltitle() {
    return tr("Quarnix");
}

} // namespace quarnix::texts
