/*
 * Checks how the bytes of a file become code page 932 text: which encoding they are read as, when
 * they are refused as no text, and where characters were lost. The encoding table decodes the
 * result back to UTF-16, so that its rows can state readable text. The `whole` flag decides
 * whether an incomplete last character is an error or just the place where a head was cut. The
 * limited reader is tested apart from this, with lambdas in place of a file.
 */
#include "text/text_file.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace velkaro {
namespace {

// The defaults fit a complete, valid file. Members are filled in order, so a row that sets `valid`
// must write `whole` as well.
struct ReadCase {
    const char* name;
    std::string bytes;
    // The text as the box shows it, CR LF kept.
    std::u16string expected;
    // False for the head of a longer file.
    bool whole = true;
    // Whether every byte is valid in the file's encoding.
    bool valid = true;
};

class TextFileTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextFileTable, ReadsAsCodePage932) {
    const TextFile file = ReadTextFile(GetParam().bytes, GetParam().whole);
    ASSERT_EQ(file.Result, TextFile::Outcome::Text);
    EXPECT_EQ(DecodeToUtf16(file.Text, u"\r\n"), GetParam().expected);
    // `FirstInvalid` is empty when no byte was bad, hence the negation.
    EXPECT_EQ(!file.FirstInvalid, GetParam().valid);
}

// Invalid input shows as '?' in the Unicode rows, where it was encoded on reading, but as U+FFFD
// in the code page 932 rows, where decoding in the test brings it out. In the cut surrogate pair,
// 3D D8 is the high half and 00 one byte of the low half, so all three go and "a" is left. In the
// Latin-1 row 0xE9 is a lead byte, but a blank cannot be a trail byte, so the blank is kept.
INSTANTIATE_TEST_SUITE_P(
    Encodings, TextFileTable,
    ::testing::Values(ReadCase{"Empty", "", u""}, ReadCase{"Utf8", "1. \xE5\xA4\x9C / B\r\n", u"1. 夜 / B\r\n"},
                      ReadCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF\xE3\x82\xBD", u"ソ"},
                      // The box showed U+FFFD as the '?' it writes.
                      ReadCase{"Utf8WithMarkWritesInvalidAsQuestionMark",
                               "\xEF\xBB\xBF"
                               "a\xFF"
                               "b",
                               u"a?b", true, false},
                      ReadCase{"Utf16LittleEndian", std::string("\xFF\xFE\xBD\x30\x0D\x00\x0A\x00", 8), u"ソ\r\n"},
                      ReadCase{"Utf16BigEndian", std::string("\xFE\xFF\x30\xBD", 4), u"ソ"},
                      ReadCase{"Utf16LoneSurrogate",
                               std::string("\xFF\xFE\x3D\xD8"
                                           "a\0",
                                           6),
                               u"?a", true, false},
                      ReadCase{"Utf16OddLastByte",
                               std::string("\xFF\xFE"
                                           "a\0b",
                                           5),
                               u"a?", true, false},
                      // ソ and 表 in code page 932 are no valid UTF-8.
                      ReadCase{"CodePage932", "\x83\x5C\x95\x5C\r\n", u"ソ表\r\n"},
                      ReadCase{"HalfWidthKatakana", "\xB1\xB2", u"ｱｲ"},
                      ReadCase{"MixedLineBreaks", "\x83\x5C\ra\nb\r\n", u"ソ\r\na\r\nb\r\n"},
                      // A head cut inside a character leaves the character off.
                      ReadCase{"HeadCutInUtf8StaysUtf8", "\xE6\x9B\xB2\xE6\x9B", u"曲", false},
                      ReadCase{"HeadCutInUtf8AfterAMark",
                               "\xEF\xBB\xBF"
                               "a\xF0\x9F",
                               u"a", false},
                      ReadCase{"HeadCutInASurrogatePair",
                               std::string("\xFF\xFE"
                                           "a\0\x3D\xD8\x00",
                                           7),
                               u"a", false},
                      ReadCase{"HeadCutAfterALeadByte", "\x83\x5C\x83", u"ソ", false},
                      ReadCase{"WholeFileEndingInALeadByte", "\x83\x5C\x83", u"ソ\uFFFD", true, false},
                      // 0xE9 of Latin-1 "Café" before a blank is no character of code page 932.
                      ReadCase{"Latin1", "Caf\xE9 Noir", u"Caf\uFFFD Noir", true, false}),
    test::CaseName());

struct ZeroByteCase {
    const char* name;
    std::string bytes;
    // Line and column count from 1.
    std::size_t line;
    std::size_t column;
};

class ZeroByteTable : public ::testing::TestWithParam<ZeroByteCase> {};

TEST_P(ZeroByteTable, IsNoTextAndSaysWhere) {
    const TextFile file = ReadTextFile(GetParam().bytes);
    ASSERT_EQ(file.Result, TextFile::Outcome::NotText);
    EXPECT_EQ(file.ZeroByte.Line, GetParam().line);
    EXPECT_EQ(file.ZeroByte.Column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ZeroByteTable,
    ::testing::Values(ZeroByteCase{"Picture", std::string("\x89PNG\r\n\x1A\n\0\0", 10), 3, 1},
                      ZeroByteCase{"InATitle", std::string("TRACK 01 AUDIO\nTITLE \"In\0tro\"\n", 30), 2, 10},
                      ZeroByteCase{"AfterAMarkAndKanji", std::string("\xEF\xBB\xBF\xE6\x9B\xB2\0", 7), 1, 2},
                      // UTF-16 without its mark is no text the window knows.
                      ZeroByteCase{"Utf16WithoutAMark", std::string("a\0b\0", 4), 1, 2}),
    test::CaseName());

TEST(TextFile, UnicodeTextGivesWhereCodePage932LacksCharacters) {
    // Line 2: "é" becomes "e" (column 2), "한" becomes '?' (column 4).
    const TextFile file = ReadTextFile("x\nB\xC3\xA9 \xED\x95\x9C");
    // The lone LF is stored as CR LF, which adds a byte but no line.
    EXPECT_EQ(file.Text, "x\r\nBe ?");
    EXPECT_EQ(file.Approximated.Count, 1u);
    EXPECT_EQ(file.Approximated.First.Line, 2u);
    EXPECT_EQ(file.Approximated.First.Column, 2u);
    EXPECT_EQ(file.Replaced.Count, 1u);
    EXPECT_EQ(file.Replaced.First.Column, 4u);
}

TEST(TextFile, ReadAtMostStopsAtItsLimit) {
    std::size_t asked = 0;
    const ReadFileBytes endless = [&](char* buffer, std::size_t size) {
        // Sums the sizes asked for, not the bytes kept, so a reader that went past its limit and
        // trimmed the result afterwards would be caught.
        asked += size;
        std::fill(buffer, buffer + size, 'a');
        return size;
    };
    EXPECT_EQ(ReadAtMost(endless, 200001), std::string(200001, 'a'));
    EXPECT_EQ(asked, 200001u);
    const std::string small = "TITLE \"x\"\n";
    std::size_t at = 0;
    const ReadFileBytes file = [&](char* buffer, std::size_t size) {
        // `at` never passes the size, so the subtraction cannot wrap. Once the ten bytes are
        // handed out the count is 0, and the reader has to take that as the end.
        const std::size_t count = std::min(size, small.size() - at);
        std::copy_n(small.data() + at, count, buffer);
        at += count;
        return count;
    };
    EXPECT_EQ(ReadAtMost(file, 1024), small);
}

}  // namespace
}  // namespace velkaro
