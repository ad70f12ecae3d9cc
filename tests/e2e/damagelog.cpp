// Logs when a window's pixels change, for the end-to-end scripts that check what the screen
// shows against what is heard: every rectangle X Damage reports on the window, with the
// CLOCK_MONOTONIC time it arrived.
//
//   damagelog <window id> <ms>     prints "<ns> <x> <y> <width> <height>" a line, in the
//                                  window's pixels, for <ms> milliseconds; "ready" first, once
//                                  it watches
#include "xdamage.h"

#include <xcb/damage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: damagelog <window id> <ms>\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    const std::chrono::milliseconds span(std::stol(argv[2]));
    const std::optional<quarnix::damageconnection> watched =
        quarnix::connectwithdamage("damagelog");
    if (!watched) {
        return 1;
    }
    const xcb_damage_damage_t damage = xcb_generate_id(watched->x);
    xcb_damage_create(watched->x, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    std::free(xcb_get_input_focus_reply(watched->x, xcb_get_input_focus(watched->x), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + span;
    pollfd descriptor{xcb_get_file_descriptor(watched->x), POLLIN, 0};
    while (std::chrono::steady_clock::now() < end) {
        poll(&descriptor, 1, 5);
        while (xcb_generic_event_t* event = xcb_poll_for_event(watched->x)) {
            if ((event->response_type & 0x7f) == watched->notify) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                const auto at = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch());
                std::printf("%lld %d %d %d %d\n", static_cast<long long>(at.count()),
                            notify->area.x, notify->area.y, notify->area.width,
                            notify->area.height);
            }
            std::free(event);
        }
        std::fflush(stdout);
    }
    xcb_damage_destroy(watched->x, damage);
    xcb_disconnect(watched->x);
    return 0;
}
