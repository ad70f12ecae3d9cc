// The game's plain modal message: a prompt, a title and one OK button, no icon.
#pragma once

#include <string>

class QWidget;

namespace quarnix {

void showmessage(QWidget* parent, const std::string& prompt, const std::string& title);

} // namespace quarnix
