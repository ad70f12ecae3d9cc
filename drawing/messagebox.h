// The game's plain modal message: a prompt, a title and one OK button, no icon.
#pragma once

#include <string>

class QMessageBox;
class QWidget;

namespace quarnix {

// Gives a message box a title bar with only a close box, buttons without icons, and room for
// its whole title.
void preparemessagebox(QMessageBox& box);

void showmessage(QWidget* parent, const std::string& prompt, const std::string& title);

} // namespace quarnix
