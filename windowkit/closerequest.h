// A window's close box, heard even while a modal message blocks the window.
//
// Qt drops a close request for a window that a modal message blocks. The game window's close
// box must end the game at once, message or not (the game keeps nothing that a close could
// lose), so on X the request is caught as it arrives, before Qt drops it. Elsewhere the
// message must be dismissed first.
#pragma once

#include <functional>

class QWidget;

namespace quarnix {

// Calls `onclose` when the window system asks `window` to close while a modal window blocks
// it. Lasts as long as `window`.
void hearclosewhenblocked(QWidget* window, std::function<void()> onclose);

} // namespace quarnix
