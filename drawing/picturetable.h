// The tile pictures: their file names by kind, and the decoded pictures once loaded.
#pragma once

#include "tiles/picturefiles.h"
#include "tiles/tilekinds.h"

#include <QImage>
#include <array>
#include <string>

namespace quarnix {

constexpr int picturekinds = static_cast<int>(tiles::kinds.size()); // kind 0 (an empty cell) too

// File names relative to the working directory, with a backslash between folders.
using picturefiles = std::array<std::string, picturekinds>;
picturefiles initpictures();

// Each picture is loaded from its file the first time its kind is drawn and kept after,
// so a file is only needed once its kind appears and a broken one is still reported then.
class picturetable {
  public:
    explicit picturetable(picturefiles files) : files_(std::move(files)) {}
    // The picture of a kind, as its file holds it; a file that cannot be loaded ends the
    // program.
    const QImage& picture(int kind);
    // The picture of a kind for a surface of `scale` device pixels to a pixel, at that many
    // times its size and with that pixel ratio. It is made from the smallest version with at
    // least as many pixels ("pot@2x.bmp" for a scale up to 2), reduced smoothly, so a picture is
    // never enlarged while a larger version exists; a larger version is used only while it
    // shows the same picture as the file itself. A version that is there but cannot be read
    // ends the program, as any picture does.
    const QImage& picture(int kind, double scale);
    // Whether the picture of a kind, as far as it has been loaded, is the one the game ships.
    bool shipped(int kind) const;

    // How closely a larger version, reduced to the picture's size, must match it: the mean
    // difference of its colour values, out of 255.
    static constexpr double samepicture = 6;

  private:
    QImage source(std::size_t index, int versionfactor);

    picturefiles files_;
    std::array<QImage, picturekinds> loaded_;
    std::array<bool, picturekinds> shipped_{};
    double scale_ = 0; // the scale the pictures below are made for
    std::array<QImage, picturekinds> scaled_;
};

} // namespace quarnix
