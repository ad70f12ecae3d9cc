// Text from the score file as the windows show it.
#pragma once

#include <QString>
#include <string>

namespace quarnix {

// Names are UTF-8 where they read as such, otherwise single-byte Latin-1 text.
QString scorefilename(const std::string& bytes);

} // namespace quarnix
