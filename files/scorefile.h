// The high-score table and its text file, "score.txt": five records of a name and a score,
// the fields separated by commas or line ends, names optionally in double quotes.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarnix {

struct scoreentry {
    std::string name;
    double score = 0;
};

constexpr int scoreentries = 5;
using scoretable = std::array<scoreentry, scoreentries>;

// The most bytes one field may take, blanks and quotes included: far more than any name,
// and a bound on what a file without separators can make the game read.
constexpr std::size_t maxfieldbytes = 1 << 20;

// Where the fields come from: next() gives the next byte (0..255), or -1 at the end.
using bytesource = std::function<int()>;

struct scoreparse {
    std::optional<scoretable> table; // set when all ten fields were read
    std::string problem;             // otherwise what is wrong
};

// Reads the first ten fields and nothing after them.
scoreparse parsescores(const bytesource& source);
scoreparse parsescores(std::string_view text);

// The number at the start of a score field: sign, digits, one '.', an E or D exponent, with
// blanks, tabs and line feeds inside skipped; "&H" and "&O" read hexadecimal and octal.
// Anything else gives 0. A number too large for a double gives the largest double (with
// its sign), one too small gives 0.
double scorevalue(std::string_view field);

// A score as the list shows it: shortest form with up to 15 significant digits (120, 12.5).
std::string scorelisttext(double score);

} // namespace quarnix
