// Reading a PNG picture (the application's icon), calmly whatever stands at its path.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

namespace quarnix {

// An icon file is never longer: a 1024 x 1024 picture of noise, compressed as PNG.
constexpr std::int64_t maxpngbytes = std::int64_t{4} << 20;
// No side of an icon may be longer: far more than any window system shows.
constexpr int maxiconside = 1024;

// Reads a regular file of at most maxpngbytes and decodes it as PNG, once its header has
// declared a picture of at most maxiconside pixels a side. Returns the picture, or nothing
// with `problem` set ("is not a regular file", "is not a readable PNG picture: ...").
std::optional<QImage> loadpng(const std::string& path, std::string& problem);

} // namespace quarnix
