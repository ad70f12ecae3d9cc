// The tile pictures' file names by kind, as the game stores them: relative to the working
// folder, with a backslash between folders. The build reads the names from this file too.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace quarnix {

constexpr int picturekinds = 8; // kind 0 (an empty cell) has a picture too

constexpr std::array<std::string_view, picturekinds> picturenames{
    "blank.bmp",         "drugs\\pot.bmp",   "drugs\\lsd.bmp",  "drugs\\heroin.bmp",
    "drugs\\shroom.bmp", "drugs\\ebomb.bmp", "drugs\\coke.bmp", "drugs\\2cb.bmp"};

// A stored picture name as a path on this system: each backslash becomes '/'.
inline std::string hostpath(std::string_view storedname) {
    std::string path(storedname);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace quarnix
