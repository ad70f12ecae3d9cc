/*
 * Sends fake key and pointer input through the XTest extension, and the close request a window
 * manager's close box sends. key and xcb_test_fake_input only queue requests: keys and f2 flush
 * once at their end, clicks once per click, and roundtrip is what tells a caller the server has
 * taken them. Key codes are all looked up before any input is queued. A keysym with no key ends
 * the process with status 2.
 */
#include "xstorm.h"

#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace quarnix::xstorm {

namespace {

// The key code that gives `keysym` without a modifier.
xcb_keycode_t keycode(xcb_connection_t* x, uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        x, xcb_get_keyboard_mapping(x, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    xcb_keycode_t found = 0;
    if (map != nullptr) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count && found == 0; ++k) {
            // Only each key code's first keysym, the one given without a modifier, is compared;
            // the first code that matches ends the loop.
            if (syms[k * map->keysyms_per_keycode] == keysym) {
                found = static_cast<xcb_keycode_t>(setup->min_keycode + k);
            }
        }
        std::free(map);
    }
    // 0 means none matched, as every match is at least min_keycode.
    if (found == 0) {
        std::fprintf(stderr, "xstorm: no key gives keysym 0x%x\n", keysym);
        std::exit(2);
    }
    return found;
}

void key(xcb_connection_t* x, xcb_keycode_t code) {
    xcb_test_fake_input(x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

} // namespace

long keys(xcb_connection_t* x, long count, unsigned seed) {
    std::vector<uint32_t> syms = {0xff51, 0xff52, 0xff53, 0xff54, 0x20,
                                  0xff0d, 0xffbf, 0xff09, 0xff1b};
    for (uint32_t letter = 'a'; letter <= 'z'; ++letter) {
        syms.push_back(letter);
    }
    // All 35 keysyms are resolved first, so the keyboard-mapping round trips do not fall between
    // strokes.
    std::vector<xcb_keycode_t> codes;
    for (uint32_t sym : syms) {
        codes.push_back(keycode(x, sym));
    }
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
    for (long n = 0; n < count; ++n) {
        key(x, codes[pick(generator)]);
    }
    xcb_flush(x);
    // Two events a stroke: press and release.
    return 2 * count;
}

long clicks(xcb_connection_t* x, long count, double persecond, int x1, int y1, int x2, int y2) {
    using clock = std::chrono::steady_clock;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto every =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / persecond));
    const clock::time_point start = clock::now();
    for (long n = 0; n < count; ++n) {
        // Slots are counted from start, so time spent sending does not push later clicks back; at
        // 20 a second, click n waits until start + 50 ms × n.
        std::this_thread::sleep_until(start + every * n);
        const bool first = n % 2 == 0;
        xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                            static_cast<int16_t>(first ? x1 : x2),
                            static_cast<int16_t>(first ? y1 : y2), 0);
        xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // Flushed per click so each one reaches the server at its slot.
        xcb_flush(x);
    }
    return 3 * count;
}

long f2(xcb_connection_t* x) {
    key(x, keycode(x, 0xffbf));
    xcb_flush(x);
    return 2;
}

void roundtrip(xcb_connection_t* x) {
    // The server answers only after handling every earlier request on this connection; the reply
    // is discarded.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    // only_if_exists is 0, so a missing atom is made.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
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
    // With an empty event mask the server delivers the message to the client that created w.
    if (error != nullptr) {
        std::fprintf(stderr, "close failed with X error %d\n", error->error_code);
        std::free(error);
        return 1;
    }
    return 0;
}

} // namespace quarnix::xstorm
