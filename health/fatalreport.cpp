// The fatal report: the handler it goes through (the game's own writes a line on standard error,
// then shows the box it was given), the wording of what ran short, reportfatal with its guard
// against a second report, and the terminate handler that sends an uncaught exception the same
// way. The reserve it keeps, and the reading of Qt's messages, have files of their own.
#include "fatalreport.h"

#include "fatalinternal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace quarnix {

namespace {
fatalhandler& currenthandler() {
    static fatalhandler handler = showfatal;
    return handler;
}

filedescriber& currentdescriber() {
    static filedescriber describer;
    return describer;
}

fatalbox& currentbox() {
    static fatalbox box;
    return box;
}
} // namespace

namespace fatal {
bool& reporting() {
    static bool under = false;
    return under;
}

void nocorefile() {
    rlimit core{};
    if (::getrlimit(RLIMIT_CORE, &core) == 0) {
        core.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &core);
    }
}

void endifreporting() {
    if (reporting()) {
        std::fflush(nullptr);
        std::_Exit(1);
    }
}
} // namespace fatal

void writeerrorline(const std::string& line) {
    const std::string text = line + '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        // A pipe nobody reads fills up: the box matters more than the line.
        pollfd stream{STDERR_FILENO, POLLOUT, 0};
        const int ready = ::poll(&stream, 1, 1000);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || (stream.revents & POLLOUT) == 0) {
            return;
        }
        const ssize_t wrote = ::write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return; // closed, a reader that has gone, a full disk: the box still tells
        }
        written += static_cast<std::size_t>(wrote);
    }
}

void showfatal(const std::string& file, const std::string& problem) {
    fatal::nocorefile();
    const std::string message = file.empty() ? problem : file + ": " + problem;
    std::fflush(stderr);
    writeerrorline("Quarnix: " + message);
    if (const fatalbox& box = currentbox()) {
        box(message);
    }
}

void setfatalbox(fatalbox box) {
    currentbox() = std::move(box);
}

std::string descriptorshortage(long limit) {
    if (limit < 0) {
        return "too few file descriptors: none is left";
    }
    if (limit < neededdescriptors) {
        return "too few file descriptors: the limit is " + std::to_string(limit) +
               ", Quarnix needs at least " + std::to_string(neededdescriptors);
    }
    return "too few file descriptors: all " + std::to_string(limit) +
           " that the limit allows are in use";
}

void reportfatal(const std::string& file, const std::string& problem) {
    fatal::endifreporting();
    // Cleared again if a handler leaves by throwing, as the tests' handler does.
    struct underway {
        underway() { fatal::reporting() = true; }
        ~underway() { fatal::reporting() = false; }
        underway(const underway&) = delete;
        underway& operator=(const underway&) = delete;
    } const guard;
    std::string whose = file;
    std::string what = problem;
    // What ran short is read before the reserve is given back, which would hide it.
    const bool nodescriptors = fatal::nodescriptorfree();
    const bool nomemory = !nodescriptors && !file.empty() && fatal::memoryshort();
    fatal::givebackreserve();
    if (nodescriptors) {
        whose.clear();
        what = descriptorshortage(fatal::descriptorlimit());
    } else if (nomemory) {
        const filedescriber& describe = currentdescriber();
        const std::string held = describe ? describe(file) : std::string();
        whose.clear();
        what = "not enough memory to load " + file + (held.empty() ? "" : " (" + held + ")");
    }
    currenthandler()(whose, what);
    // Leave without running destructors: the program is in the middle of an operation
    // that cannot go on, and nothing is left to save.
    std::fflush(nullptr);
    std::_Exit(1);
}

void setfiledescriber(filedescriber describer) {
    currentdescriber() = std::move(describer);
}

namespace {
[[noreturn]] void uncaught() {
    std::string cause = "stopped by an error nothing handled";
    try {
        if (const std::exception_ptr error = std::current_exception()) {
            std::rethrow_exception(error);
        }
    } catch (const std::bad_alloc&) {
        cause = "not enough memory to go on";
    } catch (const std::exception& error) {
        cause += std::string(": ") + error.what();
    } catch (...) {
    }
    reportfatal(std::string(), cause);
}
} // namespace

void installterminatehandler() {
    std::set_terminate(uncaught);
}

fatalhandler setfatalhandler(fatalhandler handler) {
    fatalhandler previous = std::move(currenthandler());
    currenthandler() = std::move(handler);
    return previous;
}

} // namespace quarnix
