// Times one move of the real game from outside, as a player sees it: presses two cells with
// real X input (XTest) and watches the game window's presents through the X Damage extension.
//
//   movetimer [--then <x3> <y3>] <window> <game pid> <X server pid> <x1> <y1> <x2> <y2>
//             [<still ms> [<bound ms>]]
//
// With --then, a third press at (x3, y3) follows as soon as the move shows its first change,
// while it plays, and the figures are taken from that press.
// Prints one line of figures, all from the second press: "first" (ms to the first change on
// screen), "still" (ms to the last change, with nothing after it for <still ms>, 300 unless
// given), "presents" (changes that reached the screen, one per distinct server time),
// "gapmedian", "gap95", "gapmax" (ms between presents), "pixels" (damaged pixels in all),
// "gamecpu" and "xcpu" (ms of CPU used by the game and by the X server meanwhile).
#include "timing.h"
#include "xdamage.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using quarnix::timing::clock_type;
using quarnix::timing::cpums;
using quarnix::timing::millis;

void click(xcb_connection_t* x, xcb_window_t root, int px, int py) {
    xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(px),
                        static_cast<int16_t>(py), 0);
    xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // a round trip
}

struct present {
    clock_type::time_point at;
    long pixels;
};

// Takes the damage events that have arrived, one present per distinct server time.
void drain(const quarnix::damageconnection& watched, std::vector<present>* into) {
    xcb_timestamp_t last = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(watched.x)) {
        if ((event->response_type & 0x7f) == watched.notify && into != nullptr) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            const long area = static_cast<long>(notify->area.width) * notify->area.height;
            if (into->empty() || notify->timestamp != last) {
                into->push_back({clock_type::now(), area});
            } else {
                into->back().pixels += area;
            }
            last = notify->timestamp;
        }
        std::free(event);
    }
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

} // namespace

int main(int argc, char** argv) {
    bool then = false;
    int x3 = 0, y3 = 0;
    if (argc > 3 && std::string(argv[1]) == "--then") {
        then = true;
        x3 = std::atoi(argv[2]);
        y3 = std::atoi(argv[3]);
        argv += 3;
        argc -= 3;
    }
    if (argc < 8) {
        std::fprintf(stderr, "usage: movetimer [--then <x3> <y3>] <window> <game pid> <X pid> <x1> "
                             "<y1> <x2> <y2> [still ms [bound ms]]\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const long gamepid = std::atol(argv[2]), xpid = std::atol(argv[3]);
    const int x1 = std::atoi(argv[4]), y1 = std::atoi(argv[5]);
    const int x2 = std::atoi(argv[6]), y2 = std::atoi(argv[7]);
    const double stillms = argc > 8 ? std::atof(argv[8]) : 300;
    const double boundms = argc > 9 ? std::atof(argv[9]) : 30000;

    const std::optional<quarnix::damageconnection> watched =
        quarnix::connectwithdamage("movetimer");
    if (!watched) {
        return 2;
    }
    xcb_connection_t* x = watched->x;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_damage_damage_t watch = xcb_generate_id(x);
    xcb_damage_create(x, watch, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    // The first press selects; its outline is drawn before the clock starts.
    click(x, root, x1, y1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    drain(*watched, nullptr);

    double gamebefore = cpums(gamepid), xbefore = cpums(xpid);
    clock_type::time_point start = clock_type::now();
    click(x, root, x2, y2);
    std::vector<present> presents;
    if (then) {
        // The move is playing once its first change shows: the third press comes then.
        while (presents.empty()) {
            drain(*watched, &presents);
            if (millis(clock_type::now() - start) > boundms) {
                std::fprintf(stderr, "movetimer: the move did not start\n");
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        presents.clear();
        gamebefore = cpums(gamepid);
        xbefore = cpums(xpid);
        start = clock_type::now();
        click(x, root, x3, y3);
    }
    while (true) {
        drain(*watched, &presents);
        const clock_type::time_point now = clock_type::now();
        if (!presents.empty() && millis(now - presents.back().at) >= stillms) {
            break;
        }
        if (millis(now - start) > boundms) {
            std::fprintf(stderr, "movetimer: not still after %.0f ms\n", boundms);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double gamecpu = cpums(gamepid) - gamebefore, xcpu = cpums(xpid) - xbefore;
    std::vector<double> gaps;
    long pixels = 0;
    for (std::size_t i = 0; i < presents.size(); ++i) {
        pixels += presents[i].pixels;
        if (i > 0) {
            gaps.push_back(millis(presents[i].at - presents[i - 1].at));
        }
    }
    std::printf("first %.1f still %.1f presents %zu gapmedian %.1f gap95 %.1f gapmax %.1f "
                "pixels %ld gamecpu %.1f xcpu %.1f\n",
                millis(presents.front().at - start), millis(presents.back().at - start),
                presents.size(), percentile(gaps, 0.5), percentile(gaps, 0.95),
                percentile(gaps, 1.0), pixels, gamecpu, xcpu);
    xcb_damage_destroy(x, watch);
    xcb_disconnect(x);
    return 0;
}
