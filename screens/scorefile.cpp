#include "scorefile.h"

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

    // Reads one field. Returns false if a control character shows the file is not text.
    bool field(std::string& out) {
        out.clear();
        while (current_ == ' ') {
            advance();
        }
        if (current_ == '"') {
            advance();
            while (current_ != '"' && current_ != endofinput) {
                if (!take(out)) {
                    return false;
                }
            }
            advance();
            // Whatever stands between the closing quote and the separator is dropped.
            while (!separator() && current_ != endofinput) {
                if (!textbyte(current_)) {
                    return false;
                }
                advance();
            }
            endfield();
            return true;
        }
        while (!separator() && current_ != endofinput) {
            if (!take(out)) {
                return false;
            }
        }
        endfield();
        while (!out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        return true;
    }

  private:
    void advance() { current_ = source_(); }
    bool separator() const { return current_ == ',' || current_ == '\r' || current_ == '\n'; }
    static bool textbyte(int c) {
        return c >= 0x20 ? c != 0x7f : c == '\t' || c == '\r' || c == '\n';
    }

    bool take(std::string& out) {
        if (!textbyte(current_)) {
            return false;
        }
        out.push_back(static_cast<char>(current_));
        advance();
        return true;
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
        if (!reader.field(table[i].name)) {
            return {std::nullopt, "is not a text file: " + record + " holds a control character"};
        }
        if (reader.atend()) {
            return {std::nullopt, "ends in " + record + ", before its score"};
        }
        if (!reader.field(scorefield)) {
            return {std::nullopt, "is not a text file: " + record + " holds a control character"};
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
        // Too large (or too small) for a double: keep the nearest value that is one.
        const bool negative = number.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos;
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
