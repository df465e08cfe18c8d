/*
 * Checks the encoder that turns UTF-16 or UTF-8 text into code page 932 bytes, together with the
 * counts and offsets it reports for characters it could not keep. The table suites for characters
 * and line breaks pass their rows to one helper, which runs the same text through both entry
 * points. The replacement tests call a single entry point, because offsets are in the units of the
 * input given. Malformed UTF-8 has a table of its own, and the last suite needs no expected bytes,
 * as it takes the UTF-16 result as the reference for the UTF-8 one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"
#include "text/codec.h"

namespace velkaro {
namespace {

using test::Utf8;

// A row must encode without loss: the helper demands a replaced count of 0, so a character that
// ends up as '?' fails here even when `expected` says '?'.
struct EncodeCase {
    const char* name;
    std::u16string text;
    std::string expected;
};

// Both ways in must agree, so every row runs through UTF-16 and UTF-8.
void ExpectEncodes(const EncodeCase& row) {
    const EncodeResult fromUtf16 = EncodeUtf16(row.text);
    EXPECT_EQ(fromUtf16.Text, row.expected);
    EXPECT_EQ(fromUtf16.ReplacedCount, 0u);
    // Characters mapped by a table rule are no approximations: the yen sign that becomes 0x5C must
    // leave this count at 0 too.
    EXPECT_EQ(fromUtf16.ApproximatedCount, 0u);

    // The UTF-8 input is derived from the row, so the two inputs cannot drift apart.
    const std::string utf8 = Utf8(std::u16string_view(row.text));
    const EncodeResult fromUtf8 = EncodeUtf8(utf8);
    EXPECT_EQ(fromUtf8.Text, row.expected);
    EXPECT_EQ(fromUtf8.ReplacedCount, 0u);
    EXPECT_FALSE(fromUtf8.FirstInvalidOffset.has_value());
}

class WebTextMap : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(WebTextMap, MapsToTheCodePage932Character) {
    ExpectEncodes(GetParam());
}

// The last literal is split after \x60 because a hex escape takes in every hex digit that follows,
// and "\x60B" would be one escape. Its no-break space comes out as a plain 0x20.
INSTANTIATE_TEST_SUITE_P(
    Codec, WebTextMap,
    ::testing::Values(EncodeCase{"WaveDash", u"\u301C", "\x81\x60"},
                      EncodeCase{"DoubleVerticalLine", u"\u2016", "\x81\x61"},
                      EncodeCase{"MinusSign", u"\u2212", "\x81\x7C"}, EncodeCase{"CentSign", u"\u00A2", "\x81\x91"},
                      EncodeCase{"PoundSign", u"\u00A3", "\x81\x92"}, EncodeCase{"NotSign", u"\u00AC", "\x81\xCA"},
                      EncodeCase{"EmDash", u"\u2014", "\x81\x5C"}, EncodeCase{"YenSign", u"\u00A5", "\x5C"},
                      EncodeCase{"NoBreakSpace", u"\u00A0", "\x20"}, EncodeCase{"EnDash", u"\u2013", "\x81\x5D"},
                      EncodeCase{"Overline", u"\u203E", "\x7E"},
                      EncodeCase{"InATitle", u"A\u301CB\u00A0C",
                                 "A\x81\x60"
                                 "B C"}),
    velkaro::test::CaseName());

// Characters whose bytes trip up byte-wise code: trail bytes that look like
// ASCII, the NEC and IBM rows, half-width katakana.
class HardCharacters : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(HardCharacters, EncodeToTheirBytes) {
    ExpectEncodes(GetParam());
}

// The first two rows end in 0x5C, the ASCII backslash, as a trail byte. The full-width tilde gives
// 81 60, the same bytes as the wave dash in the table above, so decoding can bring back only one
// of the two. Half-width katakana take one byte each: three units give B1 DF A1.
INSTANTIATE_TEST_SUITE_P(
    Codec, HardCharacters,
    ::testing::Values(
        EncodeCase{"So", u"\u30BD", "\x83\x5C"}, EncodeCase{"Hyou", u"\u8868", "\x95\x5C"},
        EncodeCase{"CircledOne", u"\u2460", "\x87\x40"}, EncodeCase{"KabushikiNecRow", u"\u3231", "\x87\x8A"},
        EncodeCase{"SmallRomanOneIbmRow", u"\u2170", "\xFA\x40"}, EncodeCase{"TakaIbmRow", u"\u9AD9", "\xFB\xFC"},
        EncodeCase{"HalfWidthKatakana", u"\uFF71\uFF9F\uFF61", "\xB1\xDF\xA1"},
        EncodeCase{"FullWidthTilde", u"\uFF5E", "\x81\x60"}, EncodeCase{"FullWidthBackslash", u"\uFF3C", "\x81\x5F"},
        EncodeCase{"IdeographicSpace", u"\u3000", "\x81\x40"}, EncodeCase{"BackslashAndTilde", u"\\~", "\\~"},
        EncodeCase{"Mixed", u"1. \u66F2\u540D / Artist", "1. \x8B\xC8\x96\xBC / Artist"}),
    velkaro::test::CaseName());

class LineBreaks : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(LineBreaks, BecomeCrLf) {
    ExpectEncodes(GetParam());
}

// A CR pairs only with an LF directly after it, so CR CR LF is two breaks. A zero character is
// dropped from the output but still parts its neighbours: CR, zero, LF gives two breaks, not one.
// Rows with zeros pass an explicit length, since a string built from the bare literal would end at
// the first zero.
INSTANTIATE_TEST_SUITE_P(
    Codec, LineBreaks,
    ::testing::Values(EncodeCase{"Lf", u"a\nb", "a\r\nb"}, EncodeCase{"CrLf", u"a\r\nb", "a\r\nb"},
                      EncodeCase{"LoneCr", u"a\rb", "a\r\nb"}, EncodeCase{"CrThenCrLf", u"a\r\r\nb", "a\r\n\r\nb"},
                      EncodeCase{"LfThenCr", u"a\n\rb", "a\r\n\r\nb"}, EncodeCase{"TrailingCr", u"a\r", "a\r\n"},
                      EncodeCase{"AfterDoubleByte", u"\u30BD\n\u30BD", "\x83\x5C\r\n\x83\x5C"},
                      EncodeCase{"NulDropped", std::u16string(u"a\0b\0", 4), "ab"},
                      EncodeCase{"NulBetweenCrAndLf", std::u16string(u"a\r\0\nb", 5), "a\r\n\r\nb"}),
    velkaro::test::CaseName());

TEST(Replacement, CountsAndLocatesCharactersCodePage932Lacks) {
    // Hangul has no code page 932 character; the emoji is one character in two units.
    const EncodeResult result = EncodeUtf16(u"ab\uAC00\U0001F600\u66F2");
    EXPECT_EQ(result.Text, "ab??\x8B\xC8");
    EXPECT_EQ(result.ReplacedCount, 2u);
    // Offsets count UTF-16 units from 0: 'a' is 0, 'b' is 1 and the Hangul 2. The emoji fills
    // units 3 and 4 yet gives one '?' and one count.
    EXPECT_EQ(result.FirstReplacedOffset, 2u);
    // A well-formed character that has no mapping is replaced, but it is not invalid input.
    EXPECT_FALSE(result.FirstInvalidOffset.has_value());
}

TEST(Replacement, OffsetsAreUtf8BytesForUtf8Input) {
    const EncodeResult result = EncodeUtf8(Utf8(u8"曲名\uAC00x\U0001F600"));
    EXPECT_EQ(result.Text, "\x8B\xC8\x96\xBC?x?");
    EXPECT_EQ(result.ReplacedCount, 2u);
    // The two kanji take three bytes each, so the Hangul starts at byte 6; in UTF-16 it would be
    // at 2.
    EXPECT_EQ(result.FirstReplacedOffset, 6u);
}

TEST(Replacement, InsideARunOfDoubleByteTextKeepsTheRest) {
    // The run goes to the system in one piece; the failure must not cut it short.
    const EncodeResult result = EncodeUtf16(u"\u66F2\uAC00\u540D\uAC01\u30BD");
    EXPECT_EQ(result.Text, "\x8B\xC8?\x96\xBC?\x83\x5C");
    EXPECT_EQ(result.ReplacedCount, 2u);
    // The offset stays with the first failure, counted from the start of the text; the second one,
    // at 3, only raises the count.
    EXPECT_EQ(result.FirstReplacedOffset, 1u);
}

TEST(Replacement, BytesThatAreNoCharactersAreRefused) {
    // Some tables give these the bytes 0x80, 0xA0 and 0xFD..0xFF.
    const EncodeResult result = EncodeUtf16(u"\u0080\uF8F0\uF8F3");
    EXPECT_EQ(result.Text, "???");
    EXPECT_EQ(result.ReplacedCount, 3u);
}

TEST(Replacement, LoneSurrogateIsReplaced) {
    const EncodeResult result = EncodeUtf16(std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)});
    EXPECT_EQ(result.Text, "a?b?");
    EXPECT_EQ(result.ReplacedCount, 2u);
    EXPECT_EQ(result.FirstReplacedOffset, 1u);
}

struct InvalidUtf8Case {
    const char* name;
    std::string text;
    std::string expected;
    // A byte offset from 0, not a line or column.
    std::size_t firstInvalid;
};

class InvalidUtf8 : public ::testing::TestWithParam<InvalidUtf8Case> {};

TEST_P(InvalidUtf8, EachBadSequenceIsOneQuestionMark) {
    const InvalidUtf8Case& row = GetParam();
    const EncodeResult result = EncodeUtf8(row.text);
    EXPECT_EQ(result.Text, row.expected);
    // Must stop the test here, as the next check dereferences the optional.
    ASSERT_TRUE(result.FirstInvalidOffset.has_value());
    EXPECT_EQ(*result.FirstInvalidOffset, row.firstInvalid);
    // The two offsets agree because no row has an unmappable character before its first bad byte;
    // a row that did would need a separate expected value.
    EXPECT_EQ(result.FirstReplacedOffset, row.firstInvalid);
}

// Bytes that could begin a character count as one sequence: E3 81 cut short gives one '?'. Where
// the second byte already rules a character out, each byte stands alone, so ED A0 80 gives three
// and F4 90 80 80 gives four. In the row of code page 932 bytes, 0x83 is a stray byte but 0x5C is
// a plain backslash and is kept.
INSTANTIATE_TEST_SUITE_P(Codec, InvalidUtf8,
                         ::testing::Values(InvalidUtf8Case{"StrayByte",
                                                           "a\xFF"
                                                           "b",
                                                           "a?b", 1},
                                           InvalidUtf8Case{"Cp932Bytes", "1.\x83\x5C", "1.?\\", 2},
                                           InvalidUtf8Case{"TruncatedAtEnd", "ab\xE3\x81", "ab?", 2},
                                           InvalidUtf8Case{"TruncatedBeforeAscii",
                                                           "\xE3\x81"
                                                           "a",
                                                           "?a", 0},
                                           InvalidUtf8Case{"Overlong", "\xC0\xAF", "??", 0},
                                           InvalidUtf8Case{"Surrogate", "\xED\xA0\x80", "???", 0},
                                           InvalidUtf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", "????", 0},
                                           InvalidUtf8Case{"AfterValidKanji", "\xE6\x9B\xB2\x80", "\x8B\xC8?", 3}),
                         velkaro::test::CaseName());

// Holds no expected bytes, since the two encoders are compared with each other.
struct PieceCase {
    const char* name;
    std::u16string piece;
};

class EncodesUtf8 : public ::testing::TestWithParam<PieceCase> {};

// UTF-8 skips printable ASCII eight bytes at a time; UTF-16 goes one unit at a
// time. Each piece is put at every place across such words of a list, and
// both ways in must give the same bytes and counts.
TEST_P(EncodesUtf8, AsUtf16WhereverThePieceStands) {
    // 32 units that mix long ASCII stretches, kana and line breaks. Cutting at 15 leaves a bare CR
    // at the end, so a piece that starts with LF completes the break.
    const std::u16string before = u"1. Song / Band\r\n2. \u30BD\u30F3\u30B0 / Bande\r\n";
    for (std::size_t at = 0; at <= before.size(); ++at) {
        // The empty tail makes the piece end the text; the long one puts more than eight printable
        // bytes after it, so that skipping can start again.
        for (const std::u16string& after : {std::u16string(), std::u16string(u"A long enough English title\r\n")}) {
            const std::u16string text = before.substr(0, at) + GetParam().piece + after;
            const EncodeResult fromUtf16 = EncodeUtf16(text);
            const EncodeResult fromUtf8 = EncodeUtf8(Utf8(std::u16string_view(text)));
            EXPECT_EQ(fromUtf8.Text, fromUtf16.Text) << "at " << at << ", then " << after.size();
            EXPECT_EQ(fromUtf8.ReplacedCount, fromUtf16.ReplacedCount) << "at " << at;
            // Offsets are not compared, as bytes and units part ways after the first kana.
            EXPECT_EQ(fromUtf8.ApproximatedCount, fromUtf16.ApproximatedCount) << "at " << at;
        }
    }
}

// The Hangul and the accented Latin letter make the counts differ from 0, so the count checks
// compare more than zeros.
INSTANTIATE_TEST_SUITE_P(Codec, EncodesUtf8,
                         ::testing::Values(PieceCase{"Nothing", u""}, PieceCase{"Tab", u"\t"},
                                           PieceCase{"LoneCr", u"\r"}, PieceCase{"LoneLf", u"\n"},
                                           PieceCase{"CrLf", u"\r\n"}, PieceCase{"ZeroByte", std::u16string(1, u'\0')},
                                           PieceCase{"Delete", u"\x7F"}, PieceCase{"CombiningAcute", u"\u0301"},
                                           PieceCase{"LatinSmallEAcute", u"\u00E9"}, PieceCase{"Hangul", u"\uAC00"},
                                           PieceCase{"HalfWidthKatakana", u"\uFF71"}),
                         velkaro::test::CaseName());

}  // namespace
}  // namespace velkaro
