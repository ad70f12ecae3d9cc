#include "scorefile.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace quarnix {

namespace {

constexpr int endofinput = -1;

bool isdigitchar(char c) {
    return c >= '0' && c <= '9';
}

// Pulls fields off a byte source, one byte of look-ahead at a time.
class fieldreader {
  public:
    explicit fieldreader(const bytesource& source) : source_(source) { advance(); }

    bool atend() const { return current_ == endofinput; }

    enum class outcome { read, nottext, toolong };

    // Reads one field: stops at a control character, which shows the file is not text, and
    // at a field longer than maxfieldbytes.
    outcome field(std::string& out) {
        out.clear();
        taken_ = 0;
        while (current_ == ' ') {
            if (!advance()) {
                return outcome::toolong;
            }
        }
        if (current_ == '"') {
            advance();
            while (current_ != '"' && current_ != endofinput) {
                if (const outcome o = take(out); o != outcome::read) {
                    return o;
                }
            }
            advance();
            // Whatever stands between the closing quote and the separator is dropped.
            while (!separator() && current_ != endofinput) {
                if (!textbyte(current_)) {
                    return outcome::nottext;
                }
                if (!advance()) {
                    return outcome::toolong;
                }
            }
            endfield();
            return outcome::read;
        }
        while (!separator() && current_ != endofinput) {
            if (const outcome o = take(out); o != outcome::read) {
                return o;
            }
        }
        endfield();
        while (!out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        return outcome::read;
    }

  private:
    // Moves to the next byte; false once the field has taken more than it may.
    bool advance() {
        current_ = source_();
        return ++taken_ <= maxfieldbytes;
    }
    bool separator() const { return current_ == ',' || current_ == '\r' || current_ == '\n'; }
    static bool textbyte(int c) {
        return c >= 0x20 ? c != 0x7f : c == '\t' || c == '\r' || c == '\n';
    }

    outcome take(std::string& out) {
        if (!textbyte(current_)) {
            return outcome::nottext;
        }
        out.push_back(static_cast<char>(current_));
        return advance() ? outcome::read : outcome::toolong;
    }

    // A comma, a line feed, or a carriage return with or without its line feed.
    void endfield() {
        if (current_ == '\r') {
            advance();
            if (current_ == '\n') {
                advance();
            }
        } else if (current_ != endofinput) {
            advance();
        }
    }

    const bytesource& source_;
    int current_ = endofinput;
    std::size_t taken_ = 0;
};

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

std::string fieldproblem(fieldreader::outcome outcome, const std::string& record) {
    switch (outcome) {
    case fieldreader::outcome::nottext:
        return "is not a text file: " + record + " holds a control character";
    case fieldreader::outcome::toolong:
        return "is not a score table: " + record + " has a field longer than " +
               std::to_string(maxfieldbytes) + " bytes";
    case fieldreader::outcome::read:
        break;
    }
    return {};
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

scoreparse parsescores(const bytesource& source) {
    fieldreader reader(source);
    scoretable table;
    std::string scorefield;
    for (int i = 0; i < scoreentries; ++i) {
        const std::string record = "record " + std::to_string(i + 1);
        if (reader.atend()) {
            return {std::nullopt, "ends before " + record + " of " + std::to_string(scoreentries)};
        }
        if (const std::string problem = fieldproblem(reader.field(table[i].name), record);
            !problem.empty()) {
            return {std::nullopt, problem};
        }
        if (reader.atend()) {
            return {std::nullopt, "ends in " + record + ", before its score"};
        }
        if (const std::string problem = fieldproblem(reader.field(scorefield), record);
            !problem.empty()) {
            return {std::nullopt, problem};
        }
        table[i].score = scorevalue(scorefield);
    }
    return {table, {}};
}

scoreparse parsescores(std::string_view text) {
    std::size_t next = 0;
    return parsescores([&]() -> int {
        return next < text.size() ? static_cast<unsigned char>(text[next++]) : endofinput;
    });
}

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
