// The tile pictures: their file names by kind, every picture and its larger versions read and
// checked once, when the table is made, and the pictures made from them for a surface's scale.
#pragma once

#include "tiles/picturefiles.h"
#include "tiles/tilekinds.h"

#include <QByteArray>
#include <QImage>
#include <array>
#include <cstddef>
#include <string>

namespace quarnix {

constexpr int picturekinds = static_cast<int>(tiles::kinds.size()); // kind 0 (an empty cell) too

// File names relative to the working directory, with a backslash between folders.
using picturefiles = std::array<std::string, picturekinds>;
picturefiles initpictures();

// Whether the bytes of a larger version's file (as far as its header says the picture needs)
// are those of the version the game ships of a kind at `factor` times its size.
bool isshippedversion(int kind, int factor, const QByteArray& bytes);

// Every file is read and checked when the table is made, before the game window shows: a
// picture that cannot be loaded ends the program then, so drawing never fails. A larger version
// that is there but cannot be read is passed over, as one of another size is, and the first
// such file is named in one line on standard error. A version with the bytes of the game's own,
// of a picture that is the game's own, shows the same picture; any other is decoded and
// compared with the picture.
// Of the larger versions, only those of the size in use are kept: each is read again when a
// scale first needs its size, and those of the size before are let go. One that can no longer
// be read then (gone since, say) is passed over as above.
class picturetable {
  public:
    explicit picturetable(const picturefiles& files);
    // The picture of a kind, as its file holds it.
    const QImage& picture(int kind) const;
    // The picture of a kind for a surface of `scale` device pixels to a pixel, at that many
    // times its size and with that pixel ratio. It is made from the smallest version with at
    // least as many pixels ("pot@2x.bmp" for a scale up to 2), reduced smoothly, so a picture is
    // never enlarged while a larger version exists; a larger version is used only while it
    // shows the same picture as the file itself. Each is made once for the scale last asked
    // for: this is the one place pictures are scaled and kept.
    const QImage& picture(int kind, double scale);
    // Whether the picture of a kind is the one the game ships.
    bool shipped(int kind) const;
    // The first larger version that is there but could not be read, and why
    // ("drugs/pot@2x.bmp: is not a regular file"); empty when there was none.
    const std::string& unreadable() const;
    // The bytes of the pictures held decoded: every picture, and the larger versions and the
    // pictures made of the scale in use (those made at a version's own size share its bytes).
    std::size_t heldbytes() const;

    // How closely a larger version, reduced to the picture's size, must match it: the mean
    // difference of its colour values, out of 255.
    static constexpr double samepicture = 6;

  private:
    struct kindpictures {
        std::string path;
        QImage picture;
        // [n]: whether the version at n times the size shows the same picture; where none does,
        // the picture itself is enlarged.
        std::array<bool, tiles::largestversion + 1> sameat{};
        bool shipped = false;
    };
    const kindpictures& kindof(int kind) const;
    // The version of a kind at the size in use, read if it is not yet held; null where there
    // is none to use.
    QImage& version(std::size_t index);

    std::array<kindpictures, picturekinds> kinds_;
    std::string unreadable_;
    int factor_ = 1; // the size of the larger versions held below
    std::array<QImage, picturekinds> versions_;
    double scale_ = 0; // the scale the pictures below are made for
    std::array<QImage, picturekinds> scaled_;
};

} // namespace quarnix
