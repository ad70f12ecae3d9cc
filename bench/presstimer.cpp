// Presses points on the screen with real X input (XTest) and tells when the X server took the
// last press, for timing what a program does in answer to it (a sound, say) from outside.
//
//   presstimer <x> <y> [<x> <y> ...]
//
// Clicks each point in turn with button 1: the pointer moves there, the button goes down and
// comes up again. Prints one line: the CLOCK_MONOTONIC time in ns at which the server had taken
// the last press (a round trip after sending it, before its release is sent), which is the
// clock the sound server and its recordings run by. A point is pressed only after the server
// has taken the one before, so the program sees them in order.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long monotonicns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Returns once the server has taken every request sent before.
void roundtrip(xcb_connection_t* x) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: presstimer <x> <y> [<x> <y> ...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "presstimer: no X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    long long pressed = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                            static_cast<int16_t>(std::atoi(argv[i])),
                            static_cast<int16_t>(std::atoi(argv[i + 1])), 0);
        xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        roundtrip(x);
        pressed = monotonicns();
        xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        roundtrip(x);
    }
    std::printf("%lld\n", pressed);
    xcb_disconnect(x);
    return 0;
}
