// What the timers that watch the real game from outside measure with: milliseconds of the
// steady clock, and the CPU time a process has used.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace quarnix::timing {

using clock_type = std::chrono::steady_clock;

inline double millis(clock_type::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// CPU time of a process in ms, all its threads together, from the scheduler's own count in
// nanoseconds (/proc/<pid>/task/<tid>/schedstat), which is finer than the clock ticks of stat.
inline double cpums(long pid) {
    double total = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            total += nanoseconds / 1e6;
        }
    }
    return total;
}

} // namespace quarnix::timing
