// The fatal report's reserve: the descriptors and address space kept for the report, taken once
// at start and given back when the report begins, and the probes that tell whether the game ran
// out of descriptors or memory, read before the reserve is given back.
#include "fatalreserve.h"

#include "fatalinternal.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace quarnix {

namespace {
struct fatalreserve {
    std::array<int, reserveddescriptors> descriptors{-1, -1, -1, -1};
    void* memory = nullptr;
};

fatalreserve& reserve() {
    static fatalreserve kept;
    return kept;
}
} // namespace

namespace fatal {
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

bool memoryshort(std::size_t wanted) {
    void* probe = ::mmap(nullptr, wanted, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED) {
        return errno == ENOMEM;
    }
    ::munmap(probe, wanted);
    return false;
}
} // namespace fatal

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

} // namespace quarnix
