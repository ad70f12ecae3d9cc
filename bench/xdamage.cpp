/*
 * Opens the X connection the timers share and readies Damage on it, returning the connection with
 * the event type its notifications arrive under; callers then create their own damage objects on
 * the windows they watch.
 */
#include "xdamage.h"

#include <xcb/damage.h>
#include <xcb/xfixes.h>

#include <cstdio>
#include <cstdlib>

namespace quarnix {

std::optional<damageconnection> connectwithdamage(const char* tool) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "%s: no X display\n", tool);
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fprintf(stderr, "%s: the X server has no Damage extension\n", tool);
        return std::nullopt;
    }
    // Each extension takes requests only once its version has been agreed.
    std::free(xcb_xfixes_query_version_reply(x, xcb_xfixes_query_version(x, 5, 0), nullptr));
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    // The notify type is the extension's first event number plus Damage's notify offset, compared
    // by callers against response_type masked with 0x7f.
    return damageconnection{x, static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY)};
}

} // namespace quarnix
