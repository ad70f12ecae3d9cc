#include "scorefile.h"

namespace quarnix {

namespace {

constexpr int endofinput = -1;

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

} // namespace quarnix
