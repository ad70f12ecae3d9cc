// What the BMP decoder lets through: a file cut short still decodes, with the missing
// rows left blank. The game wants whole pictures only.
#pragma once

#include <QByteArray>
#include <string>

namespace quarnix {

// Returns an empty string when the file holds all the pixel rows its header declares,
// otherwise what is wrong. Compressed (run-length) pictures are left to the decoder.
std::string bmpshortfall(const QByteArray& bytes);

} // namespace quarnix
