#include "regularfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quarnix {

std::optional<regularfile> regularfile::open(const std::string& path, std::string& problem) {
    // Non-blocking, so that opening a named pipe with no writer returns at once; the kind of
    // file is then checked on the descriptor itself, not on a path that may change meanwhile.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        problem = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        problem = std::string("cannot be opened: ") + std::strerror(errno);
        ::close(descriptor);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = S_ISDIR(status.st_mode) ? "is not a regular file: it is a folder"
                                          : "is not a regular file";
        ::close(descriptor);
        return std::nullopt;
    }
    return regularfile(descriptor, static_cast<std::int64_t>(status.st_size));
}

regularfile::regularfile(regularfile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

regularfile::~regularfile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::int64_t regularfile::read(char* into, std::size_t count, std::string& problem) {
    for (;;) {
        const ssize_t got = ::read(descriptor_, into, count);
        if (got >= 0) {
            return got;
        }
        if (errno != EINTR) {
            problem = std::string("cannot be read: ") + std::strerror(errno);
            return -1;
        }
    }
}

} // namespace quarnix
