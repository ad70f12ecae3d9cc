// The X connection the timers watch the game's window through: connected to the display, with
// the Damage extension, which reports each change to a window's pixels, set up.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace quarnix {

struct damageconnection {
    xcb_connection_t* x = nullptr;
    std::uint8_t notify = 0; // the response type (without its top bit) of a Damage notify event
};

// Connects to the display named by DISPLAY and sets up Damage and the XFixes it builds on. On
// failure says why on standard error, after "<tool>: ", and returns nothing.
std::optional<damageconnection> connectwithdamage(const char* tool);

} // namespace quarnix
