#include "text/text_file.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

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

// UTF-16 without a byte-order mark, as many Windows programs save it, in
// either byte order: its zero bytes tell it.
const std::u16string kJapaneseList = u"1. 夜明け / 歌手\r\n2. Song / Band\r\n";
const std::u16string kAsciiList = u"1. Intro / Band\r\n2. Outro / Guest\r\n";
// U+3000 and 一 U+4E00 are a zero and a byte: the other order than ASCII.
const std::u16string kFullWidthList = u"１．　夜明け　／　一\r\n２．　朝　／　一\r\n";

INSTANTIATE_TEST_SUITE_P(
    Utf16WithoutAMark, TextFileTable,
    ::testing::Values(ReadCase{"JapaneseLittleEndian", test::Utf16Bytes(kJapaneseList, false), kJapaneseList},
                      ReadCase{"JapaneseBigEndian", test::Utf16Bytes(kJapaneseList, true), kJapaneseList},
                      ReadCase{"AsciiLittleEndian", test::Utf16Bytes(kAsciiList, false), kAsciiList},
                      ReadCase{"AsciiBigEndian", test::Utf16Bytes(kAsciiList, true), kAsciiList},
                      ReadCase{"FullWidthLittleEndian", test::Utf16Bytes(kFullWidthList, false), kFullWidthList},
                      ReadCase{"FullWidthBigEndian", test::Utf16Bytes(kFullWidthList, true), kFullWidthList},
                      ReadCase{"OneLineWithoutABreak", test::Utf16Bytes(u"Intro / 歌手", false), u"Intro / 歌手"},
                      ReadCase{"LineFeedsOnly", test::Utf16Bytes(u"1. 曲\n2. 歌\n", true), u"1. 曲\r\n2. 歌\r\n"},
                      // A head cut in the middle of a unit leaves the half off.
                      ReadCase{"HeadCutInAUnit", test::Utf16Bytes(u"1. 夜\r\n", false).substr(0, 9), u"1. 夜", false}),
    test::CaseName());

// What the zero bytes of UTF-16 say, and what they do not.
struct Utf16Case {
    const char* name;
    std::string head;
    std::optional<TextFileEncoding> order;
};

class Utf16WithoutMarkTable : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16WithoutMarkTable, TellsTheByteOrder) {
    EXPECT_EQ(Utf16WithoutMark(GetParam().head), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, Utf16WithoutMarkTable,
    ::testing::Values(
        Utf16Case{"LittleEndian", test::Utf16Bytes(kFullWidthList, false), TextFileEncoding::Utf16LittleEndian},
        Utf16Case{"BigEndian", test::Utf16Bytes(kFullWidthList, true), TextFileEncoding::Utf16BigEndian},
        // The line feed the first block of a list ends in, without its zero.
        Utf16Case{"OddLength", test::Utf16Bytes(kAsciiList, false).substr(0, 17), TextFileEncoding::Utf16LittleEndian},
        Utf16Case{"Utf8", "1. Intro / Band\r\n", std::nullopt},
        Utf16Case{"StrayZeroInText", std::string("abc\0def", 7), std::nullopt},
        Utf16Case{"StrayZeroAfterALineFeed", std::string("1. \x83\x5C\r\n\0", 8), std::nullopt},
        // A long line of kanji still has a CR LF in every sixteen units.
        Utf16Case{"LongKanjiLine", test::Utf16Bytes(u"夜明けのうたが聞こえる街角で\r\n", false),
                  TextFileEncoding::Utf16LittleEndian},
        Utf16Case{"Picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), std::nullopt},
        Utf16Case{"NulCharacter", test::Utf16Bytes(std::u16string(u"a\0b\r\n", 5), false), std::nullopt}),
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
    ::testing::Values(
        ZeroByteCase{"Picture", std::string("\x89PNG\r\n\x1A\n\0\0", 10), 3, 1},
        ZeroByteCase{"InATitle", std::string("TRACK 01 AUDIO\nTITLE \"In\0tro\"\n", 30), 2, 10},
        ZeroByteCase{"AfterAMarkAndKanji", std::string("\xEF\xBB\xBF\xE6\x9B\xB2\0", 7), 1, 2},
        ZeroByteCase{"StrayZeroInText", std::string("ab\ncd\0ef", 8), 2, 3},
        // U+0000 is no character of a list in UTF-16 either.
        ZeroByteCase{"NulInUtf16WithAMark", "\xFF\xFE" + test::Utf16Bytes(std::u16string(u"a\r\n\0", 4), false), 2, 1},
        ZeroByteCase{"NulInUtf16WithoutAMark", test::Utf16Bytes(std::u16string(u"ab\0\r\n", 5), false), 1, 2}),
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
