// Small X11 helpers for the end-to-end tests and the start-up benchmark.
//
//   xhelper close <window id>       asks a window to close, as a window manager's close box does
//   xhelper timemap <name> <program> [args...]
//                                   starts the program and prints the milliseconds until a
//                                   top-level window with that name is mapped, then its pid
//   xhelper popup <bound ms> <program> [args...]
//                                   runs the program (xdotool pressing a menu's key, say) and
//                                   waits until a pop-up window (a menu) is mapped
//   xhelper maximize <window id> [off]
//                                   asks the window manager to maximise a window, or with off
//                                   to give it back its size, as its title bar's button does
//   xhelper look <x> <y> <w> <h>    prints a fingerprint of that part of the screen
//   xhelper settle <x> <y> <w> <h> <still ms> <bound ms> [<fingerprint>]
//                                   waits until that part of the screen differs from the
//                                   fingerprint (when one is given), then until it has stayed
//                                   the same for <still ms>; prints the milliseconds taken.
//                                   Gives up with status 1 after <bound ms>.
//   xhelper storm keys <count> <seed> [f2]
//   xhelper storm clicks <count> <per second> <x1> <y1> <x2> <y2> [f2]
//                                   sends a storm of real input (see xstorm.h), then F2 if
//                                   asked, and returns once the server has taken all of it
#include "xstorm.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

using quarnix::xstorm::atom;

std::string windowname(xcb_connection_t* x, xcb_window_t w) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, w, atom(x, "_NET_WM_NAME"), atom(x, "UTF8_STRING"), 0, 256),
        nullptr);
    std::string name;
    if (reply != nullptr) {
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return name;
}

int maximize(xcb_connection_t* x, xcb_screen_t* screen, xcb_window_t w, bool on) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = atom(x, "_NET_WM_STATE");
    event.data.data32[0] = on ? 1 : 0; // add, or remove
    event.data.data32[1] = atom(x, "_NET_WM_STATE_MAXIMIZED_HORZ");
    event.data.data32[2] = atom(x, "_NET_WM_STATE_MAXIMIZED_VERT");
    event.data.data32[3] = 1; // from an application
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        x, xcb_send_event_checked(x, 0, screen->root, mask, reinterpret_cast<const char*>(&event)));
    if (error != nullptr) {
        std::fprintf(stderr, "xhelper: maximize failed with X error %d\n", error->error_code);
        std::free(error);
        return 1;
    }
    return 0;
}

int timemap(xcb_connection_t* x, xcb_screen_t* screen, const char* name, char** program) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        std::perror("xhelper: exec");
        _exit(127);
    }
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        std::free(event);
        if (mapped && windowname(x, w) == name) {
            const auto elapsed = std::chrono::steady_clock::now() - start;
            std::printf("%.1f %d\n", std::chrono::duration<double, std::milli>(elapsed).count(),
                        static_cast<int>(child));
            return 0;
        }
    }
    return 1;
}

// Pop-up menus are override-redirect windows: the window manager leaves them alone.
int popup(xcb_connection_t* x, xcb_screen_t* screen, long boundms, char** program) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server listens for us before the program acts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        std::perror("xhelper: exec");
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundms);
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) {
                return 0;
            }
        }
        if (xcb_connection_has_error(x) != 0) {
            break;
        }
        usleep(2000);
    }
    std::fprintf(stderr, "xhelper: no pop-up window in %ld ms\n", boundms);
    return 1;
}

struct region {
    int16_t x, y;
    uint16_t width, height;
};

// FNV-1a over the region's pixels: equal pictures, equal fingerprints.
uint64_t fingerprint(xcb_connection_t* x, xcb_screen_t* screen, region r) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        x,
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, r.x, r.y, r.width, r.height, ~0u),
        nullptr);
    if (image == nullptr) {
        std::fprintf(stderr, "xhelper: cannot read the screen there\n");
        std::exit(2);
    }
    const uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    uint64_t hash = 14695981039346656037ull;
    for (int i = 0; i < length; ++i) {
        hash = (hash ^ data[i]) * 1099511628211ull;
    }
    std::free(image);
    return hash;
}

int settle(xcb_connection_t* x, xcb_screen_t* screen, region r, long stillms, long boundms,
           const char* before) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto since = [](clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - t).count();
    };
    uint64_t last = fingerprint(x, screen, r);
    if (before != nullptr) {
        const uint64_t old = std::strtoull(before, nullptr, 16);
        while (last == old) {
            if (since(start) > boundms) {
                std::fprintf(stderr, "xhelper: the screen did not change in %ld ms\n", boundms);
                return 1;
            }
            usleep(5000);
            last = fingerprint(x, screen, r);
        }
    }
    auto stillsince = clock::now();
    while (since(stillsince) < stillms) {
        if (since(start) > boundms) {
            std::fprintf(stderr, "xhelper: the screen was not still in %ld ms\n", boundms);
            return 1;
        }
        usleep(10000);
        const uint64_t now = fingerprint(x, screen, r);
        if (now != last) {
            last = now;
            stillsince = clock::now();
        }
    }
    std::printf("%ld\n", static_cast<long>(since(start)));
    return 0;
}

int stormend(xcb_connection_t* x, const char* then) {
    if (then != nullptr) {
        if (std::strcmp(then, "f2") != 0) {
            std::fprintf(stderr, "xhelper: a storm ends with f2 or nothing\n");
            return 2;
        }
        quarnix::xstorm::f2(x);
    }
    quarnix::xstorm::roundtrip(x);
    return 0;
}

region regionfrom(char** args) {
    return {static_cast<int16_t>(std::atoi(args[0])), static_cast<int16_t>(std::atoi(args[1])),
            static_cast<uint16_t>(std::atoi(args[2])), static_cast<uint16_t>(std::atoi(args[3]))};
}

} // namespace

int main(int argc, char** argv) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "xhelper: no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    int status = 2;
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        status = quarnix::xstorm::closewindow(
            x, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    } else if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "maximize") == 0) {
        status = maximize(x, screen, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)),
                          argc == 3 || std::strcmp(argv[3], "off") != 0);
    } else if (argc >= 4 && std::strcmp(argv[1], "timemap") == 0) {
        status = timemap(x, screen, argv[2], argv + 3);
    } else if (argc >= 4 && std::strcmp(argv[1], "popup") == 0) {
        status = popup(x, screen, std::atol(argv[2]), argv + 3);
    } else if (argc == 6 && std::strcmp(argv[1], "look") == 0) {
        std::printf("%016llx\n",
                    static_cast<unsigned long long>(fingerprint(x, screen, regionfrom(argv + 2))));
        status = 0;
    } else if ((argc == 8 || argc == 9) && std::strcmp(argv[1], "settle") == 0) {
        status = settle(x, screen, regionfrom(argv + 2), std::atol(argv[6]), std::atol(argv[7]),
                        argc == 9 ? argv[8] : nullptr);
    } else if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "storm") == 0 &&
               std::strcmp(argv[2], "keys") == 0) {
        quarnix::xstorm::keys(x, std::atol(argv[3]), static_cast<unsigned>(std::atol(argv[4])));
        status = stormend(x, argc == 6 ? argv[5] : nullptr);
    } else if ((argc == 9 || argc == 10) && std::strcmp(argv[1], "storm") == 0 &&
               std::strcmp(argv[2], "clicks") == 0) {
        quarnix::xstorm::clicks(x, std::atol(argv[3]), std::atof(argv[4]), std::atoi(argv[5]),
                                std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]));
        status = stormend(x, argc == 10 ? argv[9] : nullptr);
    } else {
        std::fprintf(stderr, "usage: xhelper close <window> | maximize <window> [off] | timemap "
                             "<name> <program> [args] | "
                             "popup <bound> <program> [args] | look <x> <y> <w> <h> | settle <x> "
                             "<y> <w> <h> <still> <bound> "
                             "[<fingerprint>] | storm keys <count> <seed> [f2] | storm clicks "
                             "<count> <per second> <x1> <y1> <x2> <y2> [f2]\n");
    }
    xcb_disconnect(x);
    return status;
}
