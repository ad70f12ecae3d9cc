// Small X11 helpers for the end-to-end tests and the start-up benchmark.
//
//   xhelper close <window id>       asks a window to close, as a window manager's close box does
//   xhelper timemap <name> <program> [args...]
//                                   starts the program and prints the milliseconds until a
//                                   top-level window with that name is mapped, then its pid
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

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

int closewindow(xcb_connection_t* x, xcb_window_t w) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = atom(x, "WM_PROTOCOLS");
    event.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so the server has taken the request before this connection closes.
    xcb_generic_error_t* error =
        xcb_request_check(x, xcb_send_event_checked(x, 0, w, XCB_EVENT_MASK_NO_EVENT,
                                                    reinterpret_cast<const char*>(&event)));
    if (error != nullptr) {
        std::fprintf(stderr, "xhelper: close failed with X error %d\n", error->error_code);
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
        status = closewindow(x, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    } else if (argc >= 4 && std::strcmp(argv[1], "timemap") == 0) {
        status = timemap(x, screen, argv[2], argv + 3);
    } else {
        std::fprintf(stderr, "usage: xhelper close <window> | timemap <name> <program> [args]\n");
    }
    xcb_disconnect(x);
    return status;
}
