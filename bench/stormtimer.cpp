// Times how the real game comes out of a storm of input, from outside: sends a storm of real X
// input (XTest) to the game window as fast as the X server takes it, then either asks the
// window to close, as a window manager's close box does, or presses F2, and times the game's
// answer from the last of the storm.
//
//   stormtimer <window> <game pid> keys <count> <seed> close|deal
//   stormtimer <window> <game pid> clicks <count> <per second> <x1> <y1> <x2> <y2> close|deal
//
// keys: <count> key strokes chosen at random (from <seed>) among the arrows, Space, Enter, F2,
// Tab, Escape and the letters, with no pause between them. clicks: <count> clicks taking
// turns on two points, <per second> of them.
// Prints one line: "sent" (ms the storm took to send), "events" (X input events sent), then for
// close "closed" (ms from the close request, sent right after the storm, until the game's
// process has ended), or for deal "still" (ms from the F2 that ends the storm to the last
// change of the window's pixels, with nothing after it for 1 s) and "gamecpu" (ms of CPU the
// game used from the storm's start to then).
#include "xdamage.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

double millis(clock_type::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double cpums(long pid) {
    double total = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            total += nanoseconds / 1e6;
        }
    }
    return total;
}

// Whether the process has ended: gone, or a zombie its parent has not reaped yet.
bool ended(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return true;
    }
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' ||
           line[close + 2] == 'X';
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

void roundtrip(xcb_connection_t* x) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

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
            if (syms[k * map->keysyms_per_keycode] == keysym) {
                found = static_cast<xcb_keycode_t>(setup->min_keycode + k);
            }
        }
        std::free(map);
    }
    if (found == 0) {
        std::fprintf(stderr, "stormtimer: no key gives keysym 0x%x\n", keysym);
        std::exit(2);
    }
    return found;
}

void key(xcb_connection_t* x, xcb_keycode_t code) {
    xcb_test_fake_input(x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void moveto(xcb_connection_t* x, xcb_window_t root, int px, int py) {
    xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(px),
                        static_cast<int16_t>(py), 0);
}

void click(xcb_connection_t* x, xcb_window_t root, int px, int py) {
    moveto(x, root, px, py);
    xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void closewindow(xcb_connection_t* x, xcb_window_t w) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = atom(x, "WM_PROTOCOLS");
    event.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(x);
}

// The arrows, Space, Return, F2, Tab, Escape and the letters, as X keysyms.
std::vector<uint32_t> stormkeys() {
    std::vector<uint32_t> syms = {0xff51, 0xff52, 0xff53, 0xff54, 0x20,
                                  0xff0d, 0xffbf, 0xff09, 0xff1b};
    for (uint32_t letter = 'a'; letter <= 'z'; ++letter) {
        syms.push_back(letter);
    }
    return syms;
}

int usage() {
    std::fprintf(stderr, "usage: stormtimer <window> <game pid> keys <count> <seed> close|deal\n"
                         "       stormtimer <window> <game pid> clicks <count> <per second> <x1> "
                         "<y1> <x2> <y2> close|deal\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        return usage();
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const long gamepid = std::atol(argv[2]);
    const std::string storm = argv[3];
    const bool keys = storm == "keys" && argc == 7;
    const bool clicks = storm == "clicks" && argc == 11;
    if (!keys && !clicks) {
        return usage();
    }
    const std::string then = argv[argc - 1];
    if (then != "close" && then != "deal") {
        return usage();
    }
    const long count = std::atol(argv[4]);

    const std::optional<quarnix::damageconnection> watched =
        quarnix::connectwithdamage("stormtimer");
    if (!watched) {
        return 2;
    }
    xcb_connection_t* x = watched->x;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_damage_damage_t watch = xcb_generate_id(x);
    xcb_damage_create(x, watch, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    const xcb_keycode_t f2 = keycode(x, 0xffbf);

    const double cpubefore = cpums(gamepid);
    const clock_type::time_point start = clock_type::now();
    long events = 0;
    if (keys) {
        std::vector<xcb_keycode_t> codes;
        for (uint32_t sym : stormkeys()) {
            codes.push_back(keycode(x, sym));
        }
        std::mt19937 generator(static_cast<std::mt19937::result_type>(std::atol(argv[5])));
        std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
        for (long n = 0; n < count; ++n) {
            key(x, codes[pick(generator)]);
            events += 2;
        }
    } else {
        const double persecond = std::atof(argv[5]);
        const int px[2] = {std::atoi(argv[6]), std::atoi(argv[8])};
        const int py[2] = {std::atoi(argv[7]), std::atoi(argv[9])};
        const auto every = std::chrono::duration_cast<clock_type::duration>(
            std::chrono::duration<double>(1.0 / persecond));
        for (long n = 0; n < count; ++n) {
            std::this_thread::sleep_until(start + every * n);
            click(x, root, px[n % 2], py[n % 2]);
            xcb_flush(x);
            events += 3;
        }
    }
    if (then == "deal") {
        key(x, f2);
        events += 2;
    }
    roundtrip(x); // the server has taken every event
    const clock_type::time_point last = clock_type::now();
    const double sent = millis(last - start);

    constexpr double boundms = 120000;
    if (then == "close") {
        closewindow(x, window);
        while (!ended(gamepid)) {
            if (millis(clock_type::now() - last) > boundms) {
                std::fprintf(stderr, "stormtimer: the game did not close in %.0f ms\n", boundms);
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::printf("sent %.1f events %ld closed %.1f\n", sent, events,
                    millis(clock_type::now() - last));
        return 0;
    }
    // Changes the storm made before its end are read now too: a game that keeps up with the
    // storm has dealt before the last key is known to be sent, and takes no time after it.
    clock_type::time_point latest = last;
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == watched->notify) {
                latest = clock_type::now();
                std::fprintf(stderr, "damage at %.1f\n", millis(latest - last));
                xcb_damage_subtract(x, watch, XCB_NONE, XCB_NONE);
                xcb_flush(x);
            }
            std::free(event);
        }
        const clock_type::time_point now = clock_type::now();
        if (millis(now - latest) >= 1000) {
            break;
        }
        if (millis(now - last) > boundms) {
            std::fprintf(stderr, "stormtimer: the window was not still in %.0f ms\n", boundms);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::printf("sent %.1f events %ld still %.1f gamecpu %.1f\n", sent, events,
                millis(latest - last), cpums(gamepid) - cpubefore);
    xcb_damage_destroy(x, watch);
    xcb_disconnect(x);
    return 0;
}
