// Times the start of the real game as a player sees it: starts the program, and from the X
// server's own events reports when its window with the given name is mapped and when its
// pixels last changed, before they then stay still. The final picture is then taken from the
// server through shared memory (no round trip a row) and its pixels that are not black are
// counted, as a check that the window was drawn at all.
//
//   starttimer <window name> <still ms> <program> [args...]
//
// Prints one line: "mapped <ms> final <ms> presents <n> drawn <pixels> pid <pid>"; the game
// is left running. Exits 1 if the window does not map, or does not stay still, within 20 s.
#include "xdamage.h"

#include <xcb/damage.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <thread>
#include <unistd.h>

namespace {

using clock_type = std::chrono::steady_clock;

double millis(clock_type::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string windowname(xcb_connection_t* x, xcb_window_t w) {
    const char* utf8 = "UTF8_STRING";
    const char* netname = "_NET_WM_NAME";
    xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(netname)), netname), nullptr);
    xcb_intern_atom_reply_t* t = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(utf8)), utf8), nullptr);
    std::string name;
    if (a != nullptr && t != nullptr) {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(x, xcb_get_property(x, 0, w, a->atom, t->atom, 0, 256), nullptr);
        if (reply != nullptr) {
            name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
    }
    std::free(a);
    std::free(t);
    return name;
}

// The window's pixels through a shared-memory segment: how many are not black.
long drawnpixels(xcb_connection_t* x, xcb_window_t w) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, w), nullptr);
    if (g == nullptr) {
        return -1;
    }
    const std::size_t bytes = static_cast<std::size_t>(g->width) * g->height * 4;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        std::free(g);
        return -1;
    }
    auto* data = static_cast<const std::uint32_t*>(shmat(id, nullptr, SHM_RDONLY));
    const xcb_shm_seg_t segment = xcb_generate_id(x);
    xcb_shm_attach(x, segment, static_cast<uint32_t>(id), 0); // the server writes into it
    long drawn = -1;
    if (xcb_shm_get_image_reply_t* image =
            xcb_shm_get_image_reply(x,
                                    xcb_shm_get_image(x, w, 0, 0, g->width, g->height, ~0u,
                                                      XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
                                    nullptr)) {
        drawn = 0;
        for (std::size_t i = 0; i < bytes / 4; ++i) {
            drawn += (data[i] & 0xffffff) != 0;
        }
        std::free(image);
    }
    xcb_shm_detach(x, segment);
    shmdt(data);
    shmctl(id, IPC_RMID, nullptr);
    std::free(g);
    return drawn;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: starttimer <window name> <still ms> <program> [args...]\n");
        return 2;
    }
    const std::string name = argv[1];
    const double stillms = std::atof(argv[2]);
    const std::optional<quarnix::damageconnection> watched =
        quarnix::connectwithdamage("starttimer");
    if (!watched) {
        return 2;
    }
    xcb_connection_t* x = watched->x;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const clock_type::time_point start = clock_type::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror("starttimer: exec");
        _exit(127);
    }
    xcb_window_t window = XCB_NONE;
    double mapped = 0;
    double last = 0;
    long presents = 0;
    clock_type::time_point lastchange = start;
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                if (windowname(x, w) == name) {
                    window = w;
                    mapped = millis(clock_type::now() - start);
                    xcb_damage_create(x, xcb_generate_id(x), window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(x);
                    lastchange = clock_type::now();
                    last = mapped;
                }
            } else if (type == watched->notify) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                xcb_damage_subtract(x, notify->damage, XCB_NONE, XCB_NONE);
                xcb_flush(x);
                lastchange = clock_type::now();
                last = millis(lastchange - start);
                ++presents;
            }
            std::free(event);
        }
        const clock_type::time_point now = clock_type::now();
        if (window != XCB_NONE && millis(now - lastchange) >= stillms) {
            break;
        }
        if (millis(now - start) > 20000) {
            std::fprintf(stderr, "starttimer: %s\n",
                         window == XCB_NONE ? "no window mapped" : "the window never settled");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::printf("mapped %.1f final %.1f presents %ld drawn %ld pid %d\n", mapped, last, presents,
                drawnpixels(x, window), static_cast<int>(child));
    xcb_disconnect(x);
    return 0;
}
