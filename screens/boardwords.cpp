/*
 * Chooses the board's spoken description from the shown score: no game, a numeric score, or a
 * fresh game.
 */
#include "boardwords.h"

#include "texts/playertexts.h"

namespace quarnix {

QString boarddescription(const std::optional<scoreshown>& shown) {
    if (!shown) {
        return texts::nogamedescription();
    }
    const auto* points = std::get_if<std::int16_t>(&*shown);
    return points != nullptr ? texts::scoredescription(*points) : texts::freshgamedescription();
}

} // namespace quarnix
