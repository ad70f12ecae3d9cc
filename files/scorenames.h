// The text of the score file's names: the file has no declared encoding, so its bytes are
// turned into text here, with the rest of its format.
#pragma once

#include <QString>
#include <string>

namespace quarnix {

// Names are UTF-8 where they read as such, otherwise single-byte Latin-1 text.
QString scorefilename(const std::string& bytes);

} // namespace quarnix
