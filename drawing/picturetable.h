// The tile pictures: their file names by kind, and the decoded pictures once loaded.
#pragma once

#include "drawing/picturenames.h"

#include <QImage>
#include <array>
#include <string>

namespace quarnix {

// File names relative to the working directory, with a backslash between folders.
using picturefiles = std::array<std::string, picturekinds>;
picturefiles initpictures();

// Each picture is loaded from its file the first time its kind is drawn and kept after,
// so a file is only needed once its kind appears and a broken one is still reported then.
class picturetable {
  public:
    explicit picturetable(picturefiles files) : files_(std::move(files)) {}
    // The picture of a kind; a file that cannot be loaded ends the program.
    const QImage& picture(int kind);
    // Whether the picture of a kind, as far as it has been loaded, is the one the game ships.
    bool shipped(int kind) const;

  private:
    picturefiles files_;
    std::array<QImage, picturekinds> loaded_;
    std::array<bool, picturekinds> shipped_{};
};

} // namespace quarnix
