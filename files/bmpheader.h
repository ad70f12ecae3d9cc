// What a BMP file's header declares, read once, and the checks made on it before any pixel is
// decoded: the picture must be one the game can hold, and the file must hold all the pixel
// rows it declares (the decoder itself lets a file cut short through, with the missing rows
// left blank).
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>

namespace quarnix {

// No side of a picture may be longer: far more than a tile needs or a window can show, and a
// bound on what a small file that declares a huge picture can make the game allocate.
constexpr std::int64_t maxpictureside = 2048;
// Where the pixels of a picture may start at the latest.
constexpr std::int64_t maxpixeloffset = 64 * 1024;
// Enough of the file's start to hold any BMP header the decoder reads.
constexpr std::int64_t bmpheaderbytes = 14 + 124;

struct bmpheader {
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, whichever way they run
    std::int64_t bitcount = 0;
    std::uint32_t compression = 0;
    std::int64_t dataoffset = 0; // where the pixels start in the file
    bool coreheader = false;     // the old 12-byte header, without a compression field
};

// Reads the header at the start of a file (at most bmpheaderbytes of it are needed). Returns
// nothing, with `problem` set ("does not start with a BMP header", ...), when there is none
// the game can read.
std::optional<bmpheader> parsebmpheader(const QByteArray& start, std::string& problem);

// Empty when the declared picture is one the game can hold, otherwise what is wrong ("is too
// large: ...").
std::string bmpsizeproblem(const bmpheader& header);

// The most bytes the whole picture can take up in its file; what follows is never read.
std::int64_t bmpneededbytes(const bmpheader& header);

// Empty when a file of `filebytes` bytes holds all the pixel rows the header declares,
// otherwise what is wrong. Compressed (run-length) pictures are left to the decoder.
std::string bmpshortfall(const bmpheader& header, std::int64_t filebytes);

} // namespace quarnix
