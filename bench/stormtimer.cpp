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
#include "timing.h"
#include "xdamage.h"
#include "xstorm.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using quarnix::timing::clock_type;
using quarnix::timing::cpums;
using quarnix::timing::millis;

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
    const xcb_damage_damage_t watch = xcb_generate_id(x);
    xcb_damage_create(x, watch, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);

    const double cpubefore = cpums(gamepid);
    const clock_type::time_point start = clock_type::now();
    long events = 0;
    if (keys) {
        events += quarnix::xstorm::keys(x, count, static_cast<unsigned>(std::atol(argv[5])));
    } else {
        events +=
            quarnix::xstorm::clicks(x, count, std::atof(argv[5]), std::atoi(argv[6]),
                                    std::atoi(argv[7]), std::atoi(argv[8]), std::atoi(argv[9]));
    }
    if (then == "deal") {
        events += quarnix::xstorm::f2(x);
    }
    quarnix::xstorm::roundtrip(x); // the server has taken every event
    const clock_type::time_point last = clock_type::now();
    const double sent = millis(last - start);

    constexpr double boundms = 120000;
    if (then == "close") {
        quarnix::xstorm::closewindow(x, window);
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
