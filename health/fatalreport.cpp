#include "fatalreport.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <new>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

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

// Memory counts as short when this much more address space cannot be had: more than loading
// the largest picture the game accepts, or a platform plugin and its libraries, takes.
constexpr std::size_t memoryprobe = std::size_t{64} << 20;

// Set while a report is under way: a failure in its box must not start a second one.
bool& reporting() {
    static bool under = false;
    return under;
}

struct fatalreserve {
    std::array<int, reserveddescriptors> descriptors{-1, -1, -1, -1};
    void* memory = nullptr;
};

fatalreserve& reserve() {
    static fatalreserve kept;
    return kept;
}

void givebackreserve() {
    fatalreserve& kept = reserve();
    for (int& descriptor : kept.descriptors) {
        if (descriptor >= 0) {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    if (kept.memory != nullptr) {
        ::munmap(kept.memory, reservedmemory);
        kept.memory = nullptr;
    }
}

// The game ends on purpose: whatever fails while its report shows leaves no core file.
void nocorefile() {
    rlimit core{};
    if (::getrlimit(RLIMIT_CORE, &core) == 0) {
        core.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &core);
    }
}

long descriptorlimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return -1;
    }
    return static_cast<long>(limit.rlim_cur);
}

bool nodescriptorfree() {
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe >= 0) {
        ::close(probe);
        return false;
    }
    return errno == EMFILE || errno == ENFILE;
}

bool memoryshort(std::size_t wanted = memoryprobe) {
    void* probe = ::mmap(nullptr, wanted, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED) {
        return errno == ENOMEM;
    }
    ::munmap(probe, wanted);
    return false;
}

// The address space a new thread takes: its stack, as the C library sizes it for threads
// started without a size of their own, as Qt's are.
std::size_t threadstackbytes() {
    std::size_t bytes = std::size_t{8} << 20;
    pthread_attr_t attributes;
    if (::pthread_getattr_default_np(&attributes) == 0) {
        ::pthread_attr_getstacksize(&attributes, &bytes);
        ::pthread_attr_destroy(&attributes);
    }
    return bytes;
}

// Ends the program quietly when a report is already under way: its line has been written.
void endifreporting() {
    if (reporting()) {
        std::fflush(nullptr);
        std::_Exit(1);
    }
}
} // namespace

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
    nocorefile();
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
    endifreporting();
    // Cleared again if a handler leaves by throwing, as the tests' handler does.
    struct underway {
        underway() { reporting() = true; }
        ~underway() { reporting() = false; }
        underway(const underway&) = delete;
        underway& operator=(const underway&) = delete;
    } const guard;
    std::string whose = file;
    std::string what = problem;
    // What ran short is read before the reserve is given back, which would hide it.
    const bool nodescriptors = nodescriptorfree();
    const bool nomemory = !nodescriptors && !file.empty() && memoryshort();
    givebackreserve();
    if (nodescriptors) {
        whose.clear();
        what = descriptorshortage(descriptorlimit());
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

void takefatalreserve() {
    fatalreserve& kept = reserve();
    for (int& descriptor : kept.descriptors) {
        if (descriptor < 0) {
            descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
    }
    if (kept.memory == nullptr) {
        // Mapped but never touched, so it costs no memory.
        void* memory = ::mmap(nullptr, reservedmemory, PROT_NONE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        kept.memory = memory == MAP_FAILED ? nullptr : memory;
    }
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

namespace {
QtMessageHandler qtdefaulthandler = nullptr;

// Qt's warnings about its platform plugin, which its fatal message does not repeat.
QStringList& platformnotes() {
    static QStringList notes;
    return notes;
}

// What the Wayland platform says, with no category, when it cannot reach the compositor:
// "Failed to create wl_display (Connection refused)".
const QString waylandfailure = QStringLiteral("^Failed to create wl_display(?: \\((.*)\\))?");

// The socket the Wayland client library tries: WAYLAND_DISPLAY (wayland-0 if unset), in
// XDG_RUNTIME_DIR unless it is a path of its own.
QString waylandsocket() {
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = QStringLiteral("wayland-0");
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (name.startsWith(QLatin1Char('/')) || runtime.isEmpty()) {
        return name;
    }
    return runtime + QLatin1Char('/') + name;
}

std::string qtfatalline(const QString& message, bool nomemory) {
    const QString first = message.section(QLatin1Char('\n'), 0, 0);
    if (!message.contains(QStringLiteral("platform plugin"))) {
        return "Qt cannot go on: " + first.toStdString();
    }
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]*)\""));
    static const QRegularExpression nodisplay(QStringLiteral("could not connect to display ?(.*)"));
    static const QRegularExpression nowayland(waylandfailure);
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString reason = first;
    for (const QString& note : platformnotes()) {
        if (const QRegularExpressionMatch wayland = nowayland.match(note); wayland.hasMatch()) {
            const QString cause = wayland.captured(1);
            return "no Wayland display could be opened at " + waylandsocket().toStdString() +
                   (cause.isEmpty() ? std::string() : " (" + cause.toStdString() + ")") +
                   ": is WAYLAND_DISPLAY set to a running one?";
        }
        if (const QRegularExpressionMatch display = nodisplay.match(note); display.hasMatch()) {
            const QString where = display.captured(1).trimmed();
            return "no display could be opened" +
                   (where.isEmpty() ? std::string() : " at " + where.toStdString()) +
                   ": is DISPLAY or WAYLAND_DISPLAY set to a running one?";
        }
        if (const QRegularExpressionMatch plugin = named.match(note); plugin.hasMatch()) {
            platform = plugin.captured(1);
            reason = note;
        }
    }
    if (nomemory) {
        // Qt says only that the plugin it found could not be loaded.
        return "not enough memory to load the platform \"" + platform.toStdString() + '"';
    }
    for (const QString& line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("Available platform plugins"))) {
            reason += QStringLiteral(" (") + line.trimmed() + QLatin1Char(')');
        }
    }
    return "the platform \"" + platform.toStdString() +
           "\" cannot be loaded: " + reason.toStdString();
}

// Writes the line that ends the game for Qt, unless a report is under way and has written its
// own, and ends it.
[[noreturn]] void endforqt(const std::string& line) {
    endifreporting();
    nocorefile();
    std::fflush(stderr);
    writeerrorline("Quarnix: " + line);
    std::fflush(nullptr);
    std::_Exit(1);
}

// Qt's word that a thread could not be started ("QThread::start: Thread creation error
// (Resource temporarily unavailable)"): the line that ends the game, or nothing for any other
// message. Qt goes on without the thread, and what waits for it (the desktop bus, a picture
// scaled in parts) would wait for ever.
std::optional<std::string> threadfailure(const QString& message) {
    static const QRegularExpression failed(
        QStringLiteral("^QThread::start: Thread creation error(?: \\((.*)\\))?"));
    const QRegularExpressionMatch match = failed.match(message);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // What ran short is read before the reserve is given back, which would hide it.
    if (memoryshort(threadstackbytes())) {
        return "not enough memory to start a thread";
    }
    const QString cause = match.captured(1);
    return "a thread cannot be started" +
           (cause.isEmpty() ? std::string() : ": " + cause.toStdString());
}

void qtmessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (const std::optional<std::string> failure = threadfailure(message)) {
        givebackreserve();
        endforqt(*failure);
    }
    if (type != QtFatalMsg) {
        static const QRegularExpression nowayland(waylandfailure);
        if ((context.category != nullptr &&
             QLatin1String(context.category).startsWith(QLatin1String("qt.qpa"))) ||
            nowayland.match(message).hasMatch()) {
            // The last few are enough: the platform's failure comes right after them.
            QStringList& notes = platformnotes();
            notes.append(message.section(QLatin1Char('\n'), 0, 0));
            if (notes.size() > 16) {
                notes.removeFirst();
            }
        }
        qtdefaulthandler(type, context, message);
        return;
    }
    endforqt(qtfatalline(message, memoryshort()));
}
} // namespace

void installqtfatalhandler() {
    qtdefaulthandler = qInstallMessageHandler(qtmessage);
}

fatalhandler setfatalhandler(fatalhandler handler) {
    fatalhandler previous = std::move(currenthandler());
    currenthandler() = std::move(handler);
    return previous;
}

} // namespace quarnix
