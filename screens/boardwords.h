// Words about the board that more than one listener says.
#pragma once

#include "rules/boardview.h"

#include <QString>
#include <optional>

namespace quarnix {

// The board's description for screen readers, from the score the label shows: the score, the
// face of a fresh game, or that no game is dealt yet.
QString boarddescription(const std::optional<scoreshown>& shown);

} // namespace quarnix
