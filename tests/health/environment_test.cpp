// The start-up checks, the fatal report under scarce descriptors and memory, and the game's own
// report: its line, then the box it was given. What ends the program runs in a child process (a
// death test), so each case starts from a clean state.
#include "health/environment.h"
#include "health/fatalreport.h"

#include <QMessageLogger>
#include <QThread>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quarnix {
namespace {

TEST(PixelRatio, OnlyFiniteRatiosFromAnEighthAreUsable) {
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double ratio : {0.125, 0.25, 1.0, 1.25, 4.0, 1e6}) {
        EXPECT_FALSE(pixelratioproblem(ratio, "QT_SCALE_FACTOR")) << ratio;
    }
    for (const double ratio :
         {1e-6, 0.1, 0.124, 0.0, -0.0, -1.0, std::nan(""), infinity, -infinity}) {
        const auto problem = pixelratioproblem(ratio, "QT_SCALE_FACTOR=x");
        ASSERT_TRUE(problem) << ratio;
        EXPECT_EQ(problem->rfind("QT_SCALE_FACTOR=x gives a pixel ratio of ", 0), 0U) << *problem;
    }
}

TEST(DescriptorLimit, TooLowNamesTheLimitAndTheNeed) {
    EXPECT_EQ(descriptorlimitproblem(8),
              "too few file descriptors: the limit is 8, Quarnix needs at least " +
                  std::to_string(neededdescriptors));
    EXPECT_FALSE(descriptorlimitproblem(neededdescriptors));
    EXPECT_FALSE(descriptorlimitproblem(1024));
    // All in use under a limit that would do: the report does not claim it is too low.
    EXPECT_EQ(descriptorshortage(4096),
              "too few file descriptors: all 4096 that the limit allows are in use");
}

std::string target(int descriptor) {
    std::array<char, 256> path{};
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(),
                                      path.data(), path.size() - 1);
    return length < 0 ? std::string() : std::string(path.data(), static_cast<std::size_t>(length));
}

void setdescriptorlimit(rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        std::_Exit(3);
    }
}

// Each start-up case: what the child does, and how it must end.

TEST(StartDeathTest, ClosedStandardDescriptorsAreOpenedOnDevNull) {
    for (const std::array<bool, 3> closed :
         {std::array{false, false, true}, std::array{true, false, true},
          std::array{true, true, true}}) {
        const auto child = [&] {
            for (int d = 0; d < 3; ++d) {
                if (closed[static_cast<std::size_t>(d)]) {
                    ::close(d);
                }
            }
            preparestart();
            // The next file opened gets a number past the standard ones.
            const int next = ::open("/proc/self/exe", O_RDONLY);
            bool ok = next > 2;
            for (int d = 0; d < 3; ++d) {
                ok = ok && (!closed[static_cast<std::size_t>(d)] || target(d) == "/dev/null");
            }
            std::_Exit(ok ? 0 : 4);
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    }
}

TEST(StartDeathTest, AWriteToAReaderThatHasGoneFailsInsteadOfEndingTheGame) {
    const auto child = [&] {
        preparestart();
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) {
            std::_Exit(3);
        }
        ::close(ends[0]);
        const bool failed = ::write(ends[1], "x", 1) < 0 && errno == EPIPE;
        // The fatal line on a broken standard error returns too.
        ::dup2(ends[1], STDERR_FILENO);
        writeerrorline("Quarnix: nobody reads this");
        std::_Exit(failed ? 0 : 4);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

TEST(StartDeathTest, TheFatalLineDoesNotWaitForAStreamNobodyReads) {
    const auto child = [&] {
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) {
            std::_Exit(3);
        }
        // Filled to the brim, its reader alive but never reading.
        ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
        const std::string block(4096, 'x');
        while (::write(ends[1], block.data(), block.size()) > 0) {
        }
        ::fcntl(ends[1], F_SETFL, 0);
        ::dup2(ends[1], STDERR_FILENO);
        writeerrorline("Quarnix: a line that does not fit");
        std::_Exit(0);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

TEST(StartDeathTest, ADescriptorLimitFarTooLowEndsTheStartWithOneLine) {
    for (const rlim_t limit : {rlim_t{8}, rlim_t{9}, rlim_t{neededdescriptors - 1}}) {
        const auto child = [&] {
            setdescriptorlimit(limit, limit);
            preparestart();
            std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(1),
                    "^Quarnix: too few file descriptors: the limit is " + std::to_string(limit) +
                        ", Quarnix needs at least " + std::to_string(neededdescriptors) + "\n$");
    }
}

TEST(StartDeathTest, ALowSoftLimitIsRaisedWhereTheHardLimitAllows) {
    const auto child = [&] {
        setdescriptorlimit(8, static_cast<rlim_t>(neededdescriptors) * 4);
        preparestart();
        rlimit now{};
        ::getrlimit(RLIMIT_NOFILE, &now);
        std::_Exit(now.rlim_cur >= static_cast<rlim_t>(neededdescriptors) ? 0 : 4);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

// Starts with QT_SCALE_FACTOR set to `factor`, in a death test's child.
void startwithscalefactor(const char* factor) {
    ::setenv("QT_SCALE_FACTOR", factor, 1);
    preparestart();
    std::_Exit(0);
}

TEST(StartDeathTest, AScaleFactorThatIsNoRatioIsRefused) {
    struct refusal {
        const char* factor;
        const char* why;
    };
    for (const refusal& r : {
             refusal{"0", "it must be a finite number above 0"},
             refusal{"-1", "it must be a finite number above 0"},
             refusal{"nan", "it must be a finite number above 0"},
             refusal{"inf", "it must be a finite number above 0"},
             refusal{"-inf", "it must be a finite number above 0"},
             // So small that a tile would be a few device pixels.
             refusal{"1e-3", "below 0.125 a tile would be too small to see"},
             refusal{"0.1", "below 0.125 a tile would be too small to see"},
         }) {
        EXPECT_EXIT(startwithscalefactor(r.factor), ::testing::ExitedWithCode(1),
                    std::string("^Quarnix: QT_SCALE_FACTOR=") + r.factor +
                        " gives a pixel ratio of .*: " + r.why + "\n$");
    }
    // Valid ratios, small or huge, and values Qt itself ignores, start.
    for (const char* factor : {"0.25", "4", "1e3", "abc", ""}) {
        EXPECT_EXIT(startwithscalefactor(factor), ::testing::ExitedWithCode(0), "") << factor;
    }
}

// The report's handler in these tests: the line it was given, and whether the box it would
// show could get a descriptor and some memory.
void printingreport(const std::string& file, const std::string& problem) {
    const int descriptor = ::open("/dev/null", O_RDONLY);
    void* memory =
        ::mmap(nullptr, reservedmemory, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    std::fprintf(stderr, "[%s] %s%s%s\n", file.c_str(), problem.c_str(),
                 descriptor >= 0 ? ", a descriptor left" : "",
                 memory != MAP_FAILED ? ", memory left" : "");
}

long addressspace() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kilobytes = 0;
    while (status >> key) {
        if (key == "VmSize:") {
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

TEST(ReportDeathTest, UsedUpDescriptorsAreNamedAndTheBoxGetsSome) {
    const auto child = [&] {
        takefatalreserve();
        setfatalhandler(printingreport);
        const int lowestfree = ::open("/dev/null", O_RDONLY);
        ::close(lowestfree);
        setdescriptorlimit(static_cast<rlim_t>(lowestfree), static_cast<rlim_t>(lowestfree));
        if (::open("/dev/null", O_RDONLY) >= 0 || errno != EMFILE) {
            std::_Exit(3);
        }
        reportfatal("drugs/lsd.bmp", "cannot be opened: Too many open files");
    };
    EXPECT_EXIT(
        child(), ::testing::ExitedWithCode(1),
        "^\\[\\] too few file descriptors: the limit is [0-9]+, Quarnix needs at least [0-9]+, "
        "a descriptor left, memory left\n$");
}

TEST(ReportDeathTest, MemoryThatRanOutIsNamedWithWhatWasLoading) {
    const auto child = [&] {
        takefatalreserve();
        setfatalhandler(printingreport);
        setfiledescriber([](const std::string&) { return std::string("2048 \u00d7 2048"); });
        // Room for a little more, not for another picture.
        const auto room = static_cast<rlim_t>(addressspace() + (std::size_t{8} << 20));
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_AS, &limit);
        reportfatal("drugs/lsd.bmp", "is not a readable BMP picture: Unable to read image data");
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(1),
                "^\\[\\] not enough memory to load drugs/lsd.bmp \\(2048 \u00d7 2048\\), a "
                "descriptor left, "
                "memory left\n$");
}

TEST(ReportDeathTest, AFileProblemWithRoomToSpareStaysAFileProblem) {
    const auto child = [&] {
        takefatalreserve();
        setfatalhandler(printingreport);
        reportfatal("drugs/lsd.bmp", "cannot be opened: No such file or directory");
    };
    EXPECT_EXIT(
        child(), ::testing::ExitedWithCode(1),
        "^\\[drugs/lsd.bmp\\] cannot be opened: No such file or directory, a descriptor left, "
        "memory left\n$");
}

// The game's handler, with the box it may be given standing in for the window kit's.
TEST(ReportDeathTest, TheGamesReportWritesItsLineThenShowsTheBoxItWasGiven) {
    struct reportcase {
        const char* file;
        bool box;
        const char* output;
    };
    const reportcase cases[] = {
        {"drugs/lsd.bmp", true,
         "^Quarnix: drugs/lsd.bmp: is cut short\n\\[box\\] drugs/lsd.bmp: is cut short\n$"},
        {"", true, "^Quarnix: is cut short\n\\[box\\] is cut short\n$"},
        {"drugs/lsd.bmp", false, "^Quarnix: drugs/lsd.bmp: is cut short\n$"},
    };
    for (const reportcase& c : cases) {
        const auto child = [&] {
            if (c.box) {
                setfatalbox([](const std::string& message) {
                    std::fprintf(stderr, "[box] %s\n", message.c_str());
                });
            }
            reportfatal(c.file, "is cut short");
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(1), c.output) << c.file << c.box;
    }
}

[[noreturn]] void runsout() noexcept(false) {
    throw std::bad_alloc();
}

TEST(ReportDeathTest, AnUncaughtLackOfMemoryIsReportedNotAborted) {
    const auto child = [&] {
        installterminatehandler();
        setfatalhandler(printingreport);
        // Through a function that may not throw, as through Qt's event delivery.
        [&]() noexcept { runsout(); }();
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(1), "^\\[\\] not enough memory to go on, .*\n$");
}

// Leaves this much more address space than the process has now.
void limitaddressspace(std::size_t room) {
    const auto bytes = static_cast<rlim_t>(addressspace()) + static_cast<rlim_t>(room);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
        std::_Exit(3);
    }
}

// Far less room than a thread's stack takes.
constexpr std::size_t littleroom = std::size_t{1} << 20;

void startathread() {
    QThread* thread = QThread::create([] {});
    thread->start();
    thread->wait();
}

// A thread Qt cannot start would leave whatever waits for it waiting for ever (the desktop
// bus at the start, a picture scaled in parts): the game ends, with one line.
TEST(QtMessageDeathTest, AThreadThatCannotStartEndsTheGameWithOneLine) {
    const auto child = [&] {
        installqtfatalhandler();
        takefatalreserve();
        limitaddressspace(littleroom);
        startathread();
        std::_Exit(0);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(1),
                "^Quarnix: not enough memory to start a thread\n$");
}

// The report's box in need of a thread that cannot start: the report's line stays the only one.
TEST(QtMessageDeathTest, AFailureWhileTheReportShowsMakesNoSecondReport) {
    for (const bool thread : {true, false}) {
        const auto child = [&] {
            installqtfatalhandler();
            installterminatehandler();
            takefatalreserve();
            setfatalbox([thread](const std::string&) {
                if (thread) {
                    limitaddressspace(littleroom);
                    startathread();
                } else {
                    // In the box's event loop, through Qt's event delivery, which may not throw.
                    []() noexcept { runsout(); }();
                }
            });
            reportfatal("drugs/lsd.bmp", "is cut short");
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(1),
                    "^Quarnix: drugs/lsd.bmp: is cut short\n$")
            << thread;
    }
}

// Qt's fatal message about its platform, with the warnings it gave before it: the line names the
// cause where Qt's own message hides it.
TEST(QtMessageDeathTest, APlatformThatCannotStartIsNamedWithItsCause) {
    struct platformcase {
        const char* note;     // Qt's warning before its fatal message, or none
        const char* category; // the warning's
        const char* platform;
        std::vector<std::pair<const char*, const char*>> environment;
        bool starved; // little address space left
        const char* line;
    };
    const char* const notloaded =
        "Could not load the Qt platform plugin \"%1\" in \"\" even though it was found.\n"
        "This application failed to start because no Qt platform plugin could be initialized.\n"
        "Available platform plugins are: wayland, xcb.\n";
    const platformcase cases[] = {
        {"Failed to create wl_display (Connection refused)",
         nullptr,
         "wayland",
         {{"WAYLAND_DISPLAY", "/run/nothing"}},
         false,
         "^Quarnix: no Wayland display could be opened at /run/nothing \\(Connection refused\\): "
         "is WAYLAND_DISPLAY set to a running one\\?\n$"},
        {"Failed to create wl_display (No such file or directory)",
         nullptr,
         "wayland",
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
         false,
         "^Quarnix: no Wayland display could be opened at /run/user/7/wayland-9 \\(No such file "
         "or directory\\): is WAYLAND_DISPLAY set to a running one\\?\n$"},
        {"Failed to create wl_display (Connection refused)",
         nullptr,
         "wayland",
         {{"XDG_RUNTIME_DIR", "/run/user/7"}},
         false,
         "^Quarnix: no Wayland display could be opened at /run/user/7/wayland-0 .*\n$"},
        {"could not connect to display :4321",
         "qt.qpa.xcb",
         "xcb",
         {},
         false,
         "^Quarnix: no display could be opened at :4321: is DISPLAY or WAYLAND_DISPLAY set to a "
         "running one\\?\n$"},
        {nullptr,
         nullptr,
         "xcb",
         {},
         true,
         "^Quarnix: not enough memory to load the platform \"xcb\"\n$"},
        {nullptr,
         nullptr,
         "xcb",
         {},
         false,
         "^Quarnix: the platform \"xcb\" cannot be loaded: Could not load the Qt platform plugin "
         "\"xcb\" .* \\(Available platform plugins are: wayland, xcb.\\)\n$"},
    };
    for (const platformcase& c : cases) {
        const auto child = [&] {
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("XDG_RUNTIME_DIR");
            ::setenv("QT_QPA_PLATFORM", c.platform, 1);
            for (const auto& [name, value] : c.environment) {
                ::setenv(name, value, 1);
            }
            // Qt's own line for its warning is not the game's to test.
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            installqtfatalhandler();
            if (c.note != nullptr) {
                QMessageLogger(nullptr, 0, nullptr, c.category).warning("%s", c.note);
            }
            if (c.starved) {
                limitaddressspace(littleroom);
            }
            const QByteArray fatal =
                QString::fromLatin1(notloaded).arg(QLatin1String(c.platform)).toLatin1();
            QMessageLogger().fatal("%s", fatal.constData());
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(1), c.line) << c.line;
    }
}

} // namespace
} // namespace quarnix
