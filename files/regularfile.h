// Reading a file the game depends on, calmly whatever stands at its path: only a regular
// file (after following links) is read, and it is read in bounded amounts. A named pipe, a
// device or a folder is refused at once instead of blocking or streaming without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quarnix {

class regularfile {
  public:
    // Opens the file for reading; on failure returns nothing and says why in `problem`
    // ("cannot be opened: ...", "is not a regular file").
    static std::optional<regularfile> open(const std::string& path, std::string& problem);

    regularfile(regularfile&& other) noexcept;
    regularfile& operator=(regularfile&&) = delete;
    ~regularfile();

    // The size the file had when it was opened.
    std::int64_t size() const { return size_; }
    // Reads up to `count` bytes into `into`: the number read, 0 at the end, or -1 with
    // `problem` set ("cannot be read: ...").
    std::int64_t read(char* into, std::size_t count, std::string& problem);

  private:
    regularfile(int descriptor, std::int64_t size) : descriptor_(descriptor), size_(size) {}
    int descriptor_;
    std::int64_t size_;
};

} // namespace quarnix
