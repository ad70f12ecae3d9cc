// Reading a tile picture: a BMP file, calmly whatever its header claims.
#pragma once

#include "bmpheader.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

namespace quarnix {

// Reads and decodes a BMP file: the header first, then no more of the file than the header
// says the picture needs. Returns the picture (32-bit RGB), or nothing with `problem` set
// ("cannot be opened: ...", "is not a readable BMP picture: ...").
std::optional<QImage> loadbitmap(const std::string& path, std::string& problem);

// The same for the bytes of a whole BMP file.
std::optional<QImage> decodebitmap(QByteArray bytes, std::string& problem);

// Reads a BMP file as loadbitmap does, without decoding it: the header first, then no more of
// the file than it says the picture needs. Returns those bytes, or nothing with `problem` set.
std::optional<QByteArray> readbitmapfile(const std::string& path, std::string& problem);

// Reads only the header of a BMP file: what it declares, whether the game can hold that or
// not, or nothing with `problem` set. For telling what a file holds ("2048 x 2048").
std::optional<bmpheader> readbmpheader(const std::string& path, std::string& problem);

} // namespace quarnix
