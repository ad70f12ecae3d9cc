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
#include <poll.h>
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

// Address space kept for the report's box: mapped but never touched, so it costs no memory.
constexpr std::size_t reservedbytes = std::size_t{32} << 20;
// Memory counts as short when this much more address space cannot be had: more than loading
// the largest picture the game accepts takes.
constexpr std::size_t memoryprobe = std::size_t{64} << 20;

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
        ::munmap(kept.memory, reservedbytes);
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

bool memoryshort() {
    void* probe = ::mmap(nullptr, memoryprobe, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED) {
        return errno == ENOMEM;
    }
    ::munmap(probe, memoryprobe);
    return false;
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
        void* memory = ::mmap(nullptr, reservedbytes, PROT_NONE,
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

std::string qtfatalline(const QString& message) {
    const QString first = message.section(QLatin1Char('\n'), 0, 0);
    if (!message.contains(QStringLiteral("platform plugin"))) {
        return "Qt cannot go on: " + first.toStdString();
    }
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]*)\""));
    static const QRegularExpression nodisplay(QStringLiteral("could not connect to display ?(.*)"));
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString reason = first;
    for (const QString& note : platformnotes()) {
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
    for (const QString& line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("Available platform plugins"))) {
            reason += QStringLiteral(" (") + line.trimmed() + QLatin1Char(')');
        }
    }
    return "the platform \"" + platform.toStdString() +
           "\" cannot be loaded: " + reason.toStdString();
}

void qtmessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (context.category != nullptr &&
            QLatin1String(context.category).startsWith(QLatin1String("qt.qpa"))) {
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
    nocorefile();
    std::fflush(stderr);
    writeerrorline("Quarnix: " + qtfatalline(message));
    std::fflush(nullptr);
    std::_Exit(1);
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
