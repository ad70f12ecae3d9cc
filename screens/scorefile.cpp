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

double finite(double v) {
    if (std::isinf(v)) {
        return std::signbit(v) ? -DBL_MAX : DBL_MAX;
    }
    return v == 0 ? 0.0 : v; // no negative zero
}

double radixvalue(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        if (c == ' ' || c == '\t' || c == '\n') {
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
    return finite(value);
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
    std::size_t i = 0;
    const auto skipblanks = [&] {
        while (i < field.size() && (field[i] == ' ' || field[i] == '\t' || field[i] == '\n')) {
            ++i;
        }
    };
    skipblanks();
    if (i + 1 < field.size() && field[i] == '&') {
        const char radix = static_cast<char>(field[i + 1] | 0x20);
        if (radix == 'h') {
            return radixvalue(field.substr(i + 2), 16);
        }
        if (radix == 'o') {
            return radixvalue(field.substr(i + 2), 8);
        }
        return 0;
    }
    // Gather the number without its blanks, then let from_chars read it: locale-free.
    std::string number;
    const auto digits = [&] {
        bool any = false;
        for (skipblanks(); i < field.size() && isdigitchar(field[i]); skipblanks()) {
            number.push_back(field[i++]);
            any = true;
        }
        return any;
    };
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        if (field[i] == '-') {
            number.push_back('-');
        }
        ++i;
    }
    bool mantissa = digits();
    if (i < field.size() && field[i] == '.') {
        number.push_back('.');
        ++i;
        mantissa = digits() || mantissa;
    }
    if (!mantissa) {
        return 0;
    }
    skipblanks();
    if (i < field.size() &&
        (field[i] == 'e' || field[i] == 'E' || field[i] == 'd' || field[i] == 'D')) {
        const std::size_t mark = i;
        const std::size_t kept = number.size();
        number.push_back('e');
        ++i;
        skipblanks();
        if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
            number.push_back(field[i++]);
        }
        if (!digits()) {
            number.resize(kept); // "1E" or "1E+" reads as 1
            i = mark;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double, judged by its magnitude: keep the nearest value
        // that is one.
        const bool negative = number.front() == '-';
        const bool tiny = decimalmagnitude(number) < 0;
        return tiny ? 0.0 : (negative ? -DBL_MAX : DBL_MAX);
    }
    return finite(value);
}

std::string scorelisttext(double score) {
    char text[32];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, finite(score), std::chars_format::general, 15);
    std::string out(text, error == std::errc() ? end : text);
    for (char& c : out) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return out;
}

} // namespace quarnix
