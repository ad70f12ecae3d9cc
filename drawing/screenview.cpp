#include "screenview.h"

#include "texts/playertexts.h"
#include "windowkit/messagebox.h"

#include <QLabel>

namespace quarnix {

void screenview::showscore(const std::string& text) {
    scorelabel_.setText(texts::fromrules(text));
}

void screenview::warn(const std::string& prompt, const std::string& title) {
    showmessage(&owner_, texts::fromrules(prompt), texts::fromrules(title));
}

} // namespace quarnix
