// The game measures everything in twips (1/1440 inch); the screen has 15 to a logical pixel.
#pragma once

#include <cmath>

namespace quarnix {

constexpr int twipsperpixel = 15;

constexpr double pixelsfromtwips(double twips) {
    return twips / twipsperpixel;
}
constexpr float twipsfrompixels(double pixels) {
    return static_cast<float>(pixels * twipsperpixel);
}

// The device pixel where a twip coordinate lands on a surface of the given pixel ratio.
inline int devicepixel(double twips, double pixelratio) {
    return static_cast<int>(std::lround(pixelsfromtwips(twips) * pixelratio));
}

} // namespace quarnix
