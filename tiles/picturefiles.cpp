/*
 * Turns stored picture names into paths for this system and names each larger version beside its
 * picture.
 */
#include "picturefiles.h"

#include <algorithm>

namespace quarnix::tiles {

std::string hostpath(std::string_view storedname) {
    std::string path(storedname);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The suffix goes before the last dot, or at the end without one: "readme" with n 2 gives
// "readme@2x".
std::string versionpath(std::string_view path, int n) {
    const std::size_t dot = path.rfind('.');
    const std::size_t cut = dot == std::string_view::npos ? path.size() : dot;
    return std::string(path.substr(0, cut)) + "@" + std::to_string(n) + "x" +
           std::string(path.substr(cut));
}

} // namespace quarnix::tiles
