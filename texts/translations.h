// The game in the player's language: its own catalogue, and Qt's for the standard buttons,
// chosen from the player's languages as the system lists them (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG).
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace quarnix::texts {

// The language of the game's catalogue in the folder for the first of the wanted languages
// (tags such as "de-DE", the most wanted first) that the game speaks, as the catalogue's file
// names it ("de", "pt_BR"). Empty when English comes first, since the game's own texts are
// English, or when the game speaks none of them.
QString chooselanguage(const QStringList& wanted, const QString& folder);

// Installs the game's catalogue for the player's languages, read from "translations" in the
// working folder, and Qt's own catalogue in the same language when the system has it. In
// English, or in a language the game does not speak, nothing is installed and every text
// stays the game's own. Call it once the application exists and before any window is made.
void installtranslations(QCoreApplication& app);

} // namespace quarnix::texts
