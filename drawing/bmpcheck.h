// Checks of a BMP file's header that come before any decoding: what the header declares must
// be a picture the game can hold, and the file must hold all the pixel rows it declares (the
// decoder itself lets a file cut short through, with the missing rows left blank).
#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>

namespace quarnix {

// No side of a picture may be longer: far more than a tile needs or a window can show, and a
// bound on what a small file that declares a huge picture can make the game allocate.
constexpr std::int64_t maxpictureside = 2048;
// Where the pixels of a picture may start at the latest.
constexpr std::int64_t maxpixeloffset = 64 * 1024;
// Enough of the file's start to hold any BMP header the decoder reads.
constexpr std::int64_t bmpheaderbytes = 14 + 124;

struct bmpdeclaration {
    std::string problem;          // empty when the header can be used
    std::int64_t neededbytes = 0; // the most bytes the whole picture can take up in its file
};

// Reads what the header at the start of `start` declares (at most bmpheaderbytes of it are
// needed). A file may be longer than `neededbytes`; what follows is never read.
bmpdeclaration bmpdeclared(const QByteArray& start);

// Returns an empty string when the file holds all the pixel rows its header declares,
// otherwise what is wrong. Compressed (run-length) pictures are left to the decoder.
std::string bmpshortfall(const QByteArray& bytes);

} // namespace quarnix
