#include "playertexts.h"

#include "tiles/tilekinds.h"

#include <QCoreApplication>
#include <array>

namespace quarnix::texts {

namespace {

QString tr(const char* english) {
    return QCoreApplication::translate("Quarnix", english);
}

// The rules' messages, exactly as the rules pass them.
constexpr std::array rulestexts{
    QT_TRANSLATE_NOOP("Quarnix", "Must be ajacent!!!"),
    QT_TRANSLATE_NOOP("Quarnix", "Must be ajacent!!! NOT DIAGONAL!!!"),
    QT_TRANSLATE_NOOP("Quarnix", "You Messed up"),
};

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
QString boarddescription(const QString& score) {
    if (score.isEmpty()) {
        return tr("No game dealt yet");
    }
    // The label's face for a fresh game, which a screen reader would read out sign by sign.
    return score == QLatin1String(":)-~") ? tr("New game, no points yet")
                                          : tr("Score: %1").arg(score);
}

QString tilename(int kind, bool shippedart) {
    // The names are marked for the catalogues where they are written, in tiles/.
    if (kind < 0 || kind >= static_cast<int>(tiles::kinds.size()) || (kind != 0 && !shippedart)) {
        return tr("tile %1").arg(kind);
    }
    return tr(tiles::kinds[static_cast<std::size_t>(kind)].spokenname);
}
QString cellname(int row, int column, const QString& holds, bool selected) {
    return (selected ? tr("Row %1, column %2: %3, selected") : tr("Row %1, column %2: %3"))
        .arg(row)
        .arg(column)
        .arg(holds);
}

QString fromrules(const std::string& english) {
    for (const char* known : rulestexts) {
        if (english == known) {
            return tr(known);
        }
    }
    return QString::fromStdString(english);
}

QString fataltitle() {
    return tr("Quarnix");
}

} // namespace quarnix::texts
