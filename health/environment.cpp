#include "environment.h"

#include "fatalreport.h"

#include <QAccessible>
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace quarnix {

namespace {
[[noreturn]] void cannotstart(const std::string& problem) {
    writeerrorline("Quarnix: " + problem);
    std::_Exit(1);
}

// Opened on /dev/null where closed: otherwise the next file the game opens, the X connection
// say, would become standard error and take in whatever is written there.
void openstandarddescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is taken: this one, as those below it are open.
        const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened != descriptor) {
            std::_Exit(1); // not even /dev/null: nowhere to say so
        }
    }
}

void checkdescriptorlimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return;
    }
    const auto needed = static_cast<rlim_t>(neededdescriptors);
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed &&
        (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= needed)) {
        limit.rlim_cur = needed; // only the soft limit was low: raised as far as the game needs
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur != RLIM_INFINITY) {
        if (const auto problem = descriptorlimitproblem(static_cast<long>(limit.rlim_cur))) {
            cannotstart(*problem);
        }
    }
}

// Under a limit on address space, one malloc arena: glibc sets aside 64 MiB of it for the
// arena of each thread that allocates, where there is room for that, and a thread started
// after them may then find no room for its stack. Without a limit the arenas cost nothing.
void onearenaunderlimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        ::mallopt(M_ARENA_MAX, 1);
    }
}

std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// QT_SCALE_FACTOR read as Qt reads it: a value that is not a number is ignored.
void checkscalefactor() {
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool isnumber = false;
    const double factor = value.trimmed().toDouble(&isnumber);
    if (!value.isEmpty() && isnumber) {
        if (const auto problem =
                pixelratioproblem(factor, "QT_SCALE_FACTOR=" + value.toStdString())) {
            cannotstart(*problem);
        }
    }
}
} // namespace

std::optional<std::string> pixelratioproblem(double ratio, const std::string& source) {
    if (std::isfinite(ratio) && ratio >= leastpixelratio) {
        return std::nullopt;
    }
    if (std::isfinite(ratio) && ratio > 0) {
        return source + " gives a pixel ratio of " + number(ratio) + ": below " +
               number(leastpixelratio) + " a tile would be too small to see";
    }
    return source + " gives a pixel ratio of " + number(ratio) +
           ": it must be a finite number above 0";
}

std::optional<std::string> descriptorlimitproblem(long limit) {
    if (limit >= neededdescriptors) {
        return std::nullopt;
    }
    return descriptorshortage(limit);
}

void preparestart() {
    openstandarddescriptors();
    std::signal(SIGPIPE, SIG_IGN);
    checkdescriptorlimit();
    checkscalefactor();
    onearenaunderlimit();
    installterminatehandler();
}

void readyfatalreport() {
    // Asking whether a screen reader listens starts the bridge to it, and with it the desktop
    // bus's thread, which the first window starts anyway and a box shown before it would.
    QAccessible::isActive();
    takefatalreserve();
}

void checkpixelratios() {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double ratio = screen->devicePixelRatio();
        std::string source = "the screen " + screen->name().toStdString();
        for (const char* setting : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
            if (qEnvironmentVariableIsSet(setting)) {
                source = std::string(setting) + "=" + qgetenv(setting).toStdString();
                break;
            }
        }
        if (const auto problem = pixelratioproblem(ratio, source)) {
            cannotstart(*problem);
        }
    }
}

} // namespace quarnix
