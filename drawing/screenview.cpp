#include "screenview.h"

#include "messagebox.h"

#include <QLabel>

namespace quarnix {

void screenview::showscore(const std::string& text) {
    scorelabel_.setText(QString::fromStdString(text));
}

void screenview::warn(const std::string& prompt, const std::string& title) {
    showmessage(&owner_, prompt, title);
}

} // namespace quarnix
