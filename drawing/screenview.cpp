/*
 * Turns the score the rules last showed into the label's text, keeping it so it can be worded
 * again, and raises warnings as message boxes over the owner.
 */
#include "screenview.h"

#include "texts/playertexts.h"
#include "windowkit/messagebox.h"

#include <QLabel>

namespace quarnix {

QString scorelabeltext(const std::optional<scoreshown>& score) {
    if (!score) {
        return {};
    }
    // A points value is shown as a number; any other alternative gets the fresh-score wording.
    const auto* points = std::get_if<std::int16_t>(&*score);
    return points != nullptr ? texts::scoretext(*points) : texts::freshscoretext();
}

void screenview::showscore(scoreshown score) {
    shownscore_ = score;
    scorelabel_.setText(scorelabeltext(shownscore_));
}

void screenview::rewordscore() {
    scorelabel_.setText(scorelabeltext(shownscore_));
}

void screenview::warn(warning which) {
    showmessage(&owner_,
                which == warning::diagonal ? texts::diagonalwarning() : texts::notadjacentwarning(),
                texts::warningtitle());
}

} // namespace quarnix
