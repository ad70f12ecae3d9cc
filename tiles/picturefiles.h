// How the picture files of the tile kinds are found: a stored name as a path of this system,
// and the larger versions beside each picture for screens of higher pixel ratios. The build
// reads `largestversion` from this file too (tiles/CMakeLists.txt).
#pragma once

#include <string>
#include <string_view>

namespace quarnix::tiles {

// A stored picture name as a path on this system: each backslash becomes '/'.
std::string hostpath(std::string_view storedname);

// Each picture is also drawn at 2 to this many times its size, for screens of as many device
// pixels to a pixel.
constexpr int largestversion = 3;

// The version of a picture at `n` times its size, named as Qt names them: "drugs/pot@2x.bmp"
// beside "drugs/pot.bmp".
std::string versionpath(std::string_view path, int n);

} // namespace quarnix::tiles
