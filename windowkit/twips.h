// The game measures everything in twips (1/1440 inch). A window shows 15 of them to a logical
// pixel, times its fit: 1, or less on a screen too small to hold the window at that size.
#pragma once

#include <cmath>

namespace quarnix {

constexpr int twipsperpixel = 15;

class twipmap {
  public:
    constexpr twipmap() = default;
    explicit constexpr twipmap(double fit) : fit_(fit) {}

    constexpr double fit() const { return fit_; }
    constexpr double pixels(double twips) const { return twips / twipsperpixel * fit_; }
    constexpr float twips(double pixels) const {
        return static_cast<float>(pixels * twipsperpixel / fit_);
    }

  private:
    double fit_ = 1.0;
};

// The device pixel where a twip coordinate lands, at `ratio` device pixels to a twip-pixel
// (the screen's pixel ratio times the window's fit).
inline int devicepixel(double twips, double ratio) {
    return static_cast<int>(std::lround(twips / twipsperpixel * ratio));
}

} // namespace quarnix
