// The numbers of the score file: a score field read as a number, and a score as the list shows it.
#include "scorefile.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace quarnix {

namespace {

bool isdigitchar(char c) {
    return c >= '0' && c <= '9';
}

// Infinities become the largest double of their sign, and -0 becomes 0.
double clamptofinite(double v) {
    if (std::isinf(v)) {
        return std::signbit(v) ? -DBL_MAX : DBL_MAX;
    }
    return v == 0 ? 0.0 : v;
}

bool isblank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// A read position in a score field. Blanks inside a number are skipped wherever they stand.
class fieldcursor {
  public:
    explicit fieldcursor(std::string_view field) : field_(field) { skipblanks(); }

    bool at(char c) const { return at_ < field_.size() && field_[at_] == c; }
    bool atany(std::string_view chars) const {
        return at_ < field_.size() && chars.find(field_[at_]) != std::string_view::npos;
    }
    char take() {
        const char c = field_[at_++];
        skipblanks();
        return c;
    }
    std::string_view rest() const { return field_.substr(at_); }
    // Appends the digits from here on to `number`; whether there was one.
    bool takedigits(std::string& number) {
        const std::size_t before = number.size();
        while (at_ < field_.size() && isdigitchar(field_[at_])) {
            number.push_back(take());
        }
        return number.size() > before;
    }

  private:
    void skipblanks() {
        while (at_ < field_.size() && isblank(field_[at_])) {
            ++at_;
        }
    }
    std::string_view field_;
    std::size_t at_ = 0;
};

// The digits after "&H" or "&O", up to the first that does not belong to the radix.
double radixvalue(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        if (isblank(c)) {
            continue;
        }
        int d = -1;
        if (isdigitchar(c)) {
            d = c - '0';
        } else if (radix == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            d = (c | 0x20) - 'a' + 10;
        }
        if (d < 0 || d >= radix) {
            break;
        }
        value = value * radix + d;
    }
    return clamptofinite(value);
}

// The decimal number at the cursor without its blanks, as from_chars reads it: sign, digits,
// one '.', then 'e' and the exponent. Empty when no digit comes before or after the point.
std::string gatherdecimal(fieldcursor& in) {
    std::string number;
    if (in.atany("+-") && in.take() == '-') {
        number.push_back('-');
    }
    bool mantissa = in.takedigits(number);
    if (in.at('.')) {
        number.push_back(in.take());
        mantissa = in.takedigits(number) || mantissa;
    }
    if (!mantissa) {
        return {};
    }
    if (in.atany("eEdD")) {
        const std::size_t kept = number.size();
        in.take();
        number.push_back('e');
        if (in.atany("+-")) {
            number.push_back(in.take());
        }
        if (!in.takedigits(number)) {
            number.resize(kept); // "1E" or "1E+" reads as 1
        }
    }
    return number;
}

// The power of ten of a number's leading digit, from the digits as gathered (sign, digits,
// one '.', then 'e' and the exponent): 2 for "123", -3 for "0.00123", 309 for "0.1e310".
// Only asked when the number is too large or too small for a double, so it has a digit that
// is not 0. The exponent is read with a bound, since it may have hundreds of digits.
long decimalmagnitude(const std::string& number) {
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        const bool negative = number[e + 1] == '-';
        for (std::size_t i = e + 1; i < number.size(); ++i) {
            if (isdigitchar(number[i]) && exponent < 100000000) {
                exponent = exponent * 10 + (number[i] - '0');
            }
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t lead = mantissa.find_first_of("123456789");
    const long place =
        lead < point ? static_cast<long>(point - lead) - 1 : -static_cast<long>(lead - point);
    return place + exponent;
}

} // namespace

double scorevalue(std::string_view field) {
    fieldcursor in(field);
    if (in.at('&')) {
        const std::string_view literal = in.rest();
        const char radix = literal.size() > 1 ? static_cast<char>(literal[1] | 0x20) : 0;
        return radix == 'h'   ? radixvalue(literal.substr(2), 16)
               : radix == 'o' ? radixvalue(literal.substr(2), 8)
                              : 0;
    }
    const std::string number = gatherdecimal(in);
    if (number.empty()) {
        return 0;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double, judged by its magnitude: keep the nearest value
        // that is one.
        const bool negative = number.front() == '-';
        const bool tiny = decimalmagnitude(number) < 0;
        return tiny ? 0.0 : (negative ? -DBL_MAX : DBL_MAX);
    }
    return clamptofinite(value);
}

std::string scorelisttext(double score) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, clamptofinite(score),
                                            std::chars_format::general, 15);
    std::string out(text, error == std::errc() ? end : text);
    for (char& c : out) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return out;
}

} // namespace quarnix
