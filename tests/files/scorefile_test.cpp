// The score file's format, without any file: fields, records, numbers and their list text.
#include "files/scorefile.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

// One readable file: a label for the trace, its text, and the five names and scores expected from
// it.
struct goodfile {
    const char* name;
    std::string text;
    std::array<const char*, 5> names;
    std::array<double, 5> scores;
};

TEST(ScoreFile, ReadsFiveRecordsFromEveryLayout) {
    // Commas and line breaks both end a field, blanks around a field are dropped but not those
    // inside it, and quotes keep a comma in a name.
    const goodfile files[] = {
        {"quoted names, one record a line",
         "\"Ann\",50\r\n\"Bob\",40\r\n\"Cy\",30\r\n\"Di\",20\r\n\"Ed\",10\r\n",
         {"Ann", "Bob", "Cy", "Di", "Ed"},
         {50, 40, 30, 20, 10}},
        {"a comma inside quotes",
         "\"Smith, J.\",950\r\nb,1\r\nc,2\r\nd,3\r\ne,4",
         {"Smith, J.", "b", "c", "d", "e"},
         {950, 1, 2, 3, 4}},
        {"name and score on two lines",
         "Ann\r\n50\r\nBob\r\n40\r\nCy\r\n30\r\nDi\r\n20\r\nEd\r\n10\r\n",
         {"Ann", "Bob", "Cy", "Di", "Ed"},
         {50, 40, 30, 20, 10}},
        {"lone line feeds",
         "Ann,5\nBob,4\nCy,3\nDi,2\nEd,1\n",
         {"Ann", "Bob", "Cy", "Di", "Ed"},
         {5, 4, 3, 2, 1}},
        {"all on one line, spaces around",
         "  Ann  ,  7 , Bob Smith ,8,Cy,9,Di,10,Ed,11",
         {"Ann", "Bob Smith", "Cy", "Di", "Ed"},
         {7, 8, 9, 10, 11}},
        {"a sixth record is ignored",
         "a,1\r\nb,2\r\nc,3\r\nd,4\r\ne,5\r\nf,6\r\n\x01\x02",
         {"a", "b", "c", "d", "e"},
         {1, 2, 3, 4, 5}},
        {"odd scores",
         "a,1 2 0\r\nb,12abc\r\nc,abc\r\nd,&H1F\r\ne,1.5D2\r\n",
         {"a", "b", "c", "d", "e"},
         {120, 12, 0, 31, 150}},
        {"empty fields",
         ",\r\n\"\",\r\nc,\r\n,4\r\n\"\",\"\"",
         {"", "", "c", "", ""},
         {0, 0, 0, 4, 0}},
    };
    for (const goodfile& f : files) {
        SCOPED_TRACE(f.name);
        // Records past the fifth, and any bytes after them, are not checked.
        const scoreparse parsed = parsescores(f.text);
        // ASSERT inside the loop ends the whole test at the first refused file.
        ASSERT_TRUE(parsed.table) << parsed.problem;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ((*parsed.table)[i].name, f.names[i]) << "record " << i + 1;
            EXPECT_EQ((*parsed.table)[i].score, f.scores[i]) << "record " << i + 1;
        }
    }
}

TEST(ScoreFile, NamesWhatIsWrongWithAShortOrBinaryFile) {
    // The fourth text is built with length 10 so its NUL byte is kept; a control character refuses
    // the file and names the record that holds it.
    const std::pair<std::string, const char*> files[] = {
        {"", "ends before record 1 of 5"},
        {"a,1\r\nb,2\r\nc,3\r\nd,4\r\n", "ends before record 5 of 5"},
        {"a,1\r\nb,2\r\nc", "ends in record 3, before its score"},
        {std::string("a,1\r\nb\0,2", 10), "is not a text file: record 2 holds a control character"},
        {"\x7f\x45LF,1", "is not a text file: record 1 holds a control character"},
    };
    for (const auto& [text, problem] : files) {
        const scoreparse parsed = parsescores(text);
        EXPECT_FALSE(parsed.table);
        EXPECT_EQ(parsed.problem, problem);
    }
}

TEST(ScoreFile, ReadsNoFurtherThanTheTenthField) {
    const std::string records = "a,1\r\nb,2\r\nc,3\r\nd,4\r\ne,5\r\n";
    std::size_t pulled = 0;
    // The parser pulls one character at a time; after the 25 bytes every pull returns 'x', so
    // reading on would find a sixth record.
    const scoreparse parsed = parsescores([&]() -> int {
        ++pulled;
        return pulled <= records.size() ? records[pulled - 1] : 'x'; // endless after that
    });
    ASSERT_TRUE(parsed.table);
    // At most one pull past the last line feed: the tenth field ends the read.
    EXPECT_LE(pulled, records.size() + 1);
}

// A field may take up to maxfieldbytes bytes, blanks and quotes included; one more, and the
// file is refused without reading on.
TEST(ScoreFile, BoundsTheLengthOfAField) {
    const std::string rest = ",1\r\nb,2\r\nc,3\r\nd,4\r\ne,5\r\n";
    const std::string longest(maxfieldbytes, 'n');
    const scoreparse fits = parsescores(longest + rest);
    ASSERT_TRUE(fits.table) << fits.problem;
    // Exactly maxfieldbytes bytes fit; the message below shows 1048576 as that bound.
    EXPECT_EQ(fits.table->at(0).name.size(), maxfieldbytes);

    const std::string toolong =
        "is not a score table: record 1 has a field longer than 1048576 bytes";
    const std::string cases[] = {
        longest + "n" + rest,                             // a name
        std::string(maxfieldbytes + 1, ' ') + "a" + rest, // blanks before it
        "\"a\"" + std::string(maxfieldbytes, 'x') + rest, // what follows a closing quote
        "\"" + longest + "\"" + rest,                     // quotes count too
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(parsescores(text).problem, toolong);
    }

    // A file that is one endless field is read no further than the bound.
    std::size_t pulled = 0;
    const scoreparse endless = parsescores([&]() -> int {
        ++pulled;
        return 'a';
    });
    EXPECT_EQ(endless.problem, toolong);
    // The refusal comes within two pulls of the bound, not after endless reading.
    EXPECT_LE(pulled, maxfieldbytes + 2);
}

TEST(ScoreValue, TakesTheNumberAtTheStartOfTheField) {
    // Blanks anywhere are skipped, so "\t7\n5" gives 75; reading stops at the first character that
    // cannot continue the number, D works as E, and an incomplete exponent or base prefix is
    // dropped: "1E+" gives 1, and "&o8" gives 0 as 8 is no octal digit.
    const std::pair<const char*, double> values[] = {
        {"120", 120},
        {"12.5", 12.5},
        {" 1 2 3", 123},
        {"1 2.5", 12.5},
        {"\t7\n5", 75},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-4", -4},
        {"+4", 4},
        {"- 4", -4},
        {"-", 0},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"1.2.3", 1.2},
        {"1.5E2", 150},
        {"1.5e-1", 0.15},
        {"1.5D2", 150},
        {"2d+1", 20},
        {"1e", 1},
        {"1E+", 1},
        {"3 E 2", 300},
        {"&H1F", 31},
        {"&h ff", 255},
        {"&O17", 15},
        {"&o8", 0},
        {"&Hxyz", 0},
        {"&", 0},
        {"&X1", 0},
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1e-999", 0},
        {"-0", 0},
        // Beyond a double's range: judged by the size of the value, not by how it is written.
        {"0.0001e400", DBL_MAX},
        {"1000e-330", 0},
        {"-1e-999", 0},
        {"1e99999999999999999999", DBL_MAX},
        {"1e-99999999999999999999", 0},
    };
    // 0.0001e400 is 1e396, clamped to DBL_MAX, while 1000e-330 is 1e-327, taken as 0; EXPECT_EQ
    // finds -0.0 equal to 0, so the sign of a zero is not tested.
    for (const auto& [field, value] : values) {
        EXPECT_EQ(scorevalue(field), value) << '"' << field << '"';
    }
    // Long digit strings reach past the range without a large exponent, so they test the same
    // clamping.
    const std::string tiny = "0." + std::string(330, '0') + "1"; // about 1e-331
    const std::string huge = std::string(310, '9') + "e-1";      // about 1e309
    EXPECT_EQ(scorevalue(tiny), 0);
    EXPECT_EQ(scorevalue("-" + tiny), 0);
    EXPECT_EQ(scorevalue(huge), DBL_MAX);
    EXPECT_EQ(scorevalue("-" + huge), -DBL_MAX);
}

TEST(ScoreValue, ShowsInShortestFormUpToFifteenDigits) {
    // Fifteen significant digits at most: 1/3 shows fifteen 3s, 123456789012345678 rounds to
    // 1.23456789012346E+17, 1e20 shows in E form with a signed exponent, and -0.0 shows as 0.
    const std::pair<double, const char*> texts[] = {
        {120, "120"},
        {12.5, "12.5"},
        {0, "0"},
        {-0.0, "0"},
        {-3, "-3"},
        {0.1, "0.1"},
        {1e20, "1E+20"},
        {123456789012345, "123456789012345"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345678.0, "1.23456789012346E+17"},
    };
    for (const auto& [value, text] : texts) {
        EXPECT_EQ(scorelisttext(value), text);
    }
}

} // namespace
} // namespace quarnix
