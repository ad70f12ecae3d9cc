// Arbitrary bytes as a tile picture, decoded as the game decodes them: a picture or the
// reason there is none, never a crash.
#include "files/bitmapfile.h"

#include <QImageReader>
#include <cstdint>
#include <cstdlib>

// Run-length pictures declare their size freely. A lower allocation ceiling than the
// decoder's default keeps each run fast; pictures that would need more than 32 MB are then
// refused as unreadable instead of decoded, so their pixel data is not what is fuzzed here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QImageReader::setAllocationLimit(32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto picture = quarnix::decodebitmap(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), problem);
    if (picture.has_value() == !problem.empty()) {
        std::abort(); // exactly one of the two
    }
    if (picture && picture->isNull()) {
        std::abort();
    }
    return 0;
}
