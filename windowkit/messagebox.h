// The game's plain modal message: a prompt, a title and one OK button, no icon.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace quarnix {

// Gives a message box a title bar with only a close box, buttons without icons, and room for
// its whole title.
void preparemessagebox(QMessageBox& box);

void showmessage(QWidget* parent, const QString& prompt, const QString& title);

} // namespace quarnix
