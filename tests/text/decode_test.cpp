#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"
#include "text/codec.h"

namespace velkaro {
namespace {

using test::Utf8;

struct DecodeCase {
    const char* name;
    std::string text;
    std::u16string expected;
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheSameCharactersAsUtf16AndUtf8) {
    const DecodeCase& row = GetParam();
    EXPECT_EQ(DecodeToUtf16(row.text), row.expected);
    EXPECT_EQ(DecodeToUtf8(row.text), Utf8(std::u16string_view(row.expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Codec, Decode,
    ::testing::Values(DecodeCase{"Ascii", "1. Song / Band", u"1. Song / Band"},
                      DecodeCase{"TrailBytesThatLookLikeAscii", "\x83\x5C\x95\x5C", u"\u30BD\u8868"},
                      DecodeCase{"HalfWidthKatakana", "\xB1\xDF", u"\uFF71\uFF9F"},
                      DecodeCase{"WaveDash", "\x81\x60", u"\uFF5E"}, DecodeCase{"CrLfToLf", "a\r\nb\r\n", u"a\nb\n"},
                      DecodeCase{"LoneCrAndLfStay", "a\rb\nc", u"a\rb\nc"},
                      DecodeCase{"LeadByteAtEnd", "a\x83", u"a\uFFFD"},
                      DecodeCase{"LeadByteBeforeSpace", "\x83 a", u"\uFFFD a"},
                      DecodeCase{"LeadByteBeforeCrLf", "\x83\r\nb", u"\uFFFD\nb"},
                      DecodeCase{"UnassignedCode",
                                 "\x85\x40"
                                 "a",
                                 u"\uFFFDa"},
                      DecodeCase{"UnassignedInsideARun", "\x8B\xC8\x85\x40\x96\xBC", u"\u66F2\uFFFD\u540D"},
                      DecodeCase{"NoCharacterBytes", "\x80\xA0\xFD\xFE\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}),
    velkaro::test::CaseName());

TEST(Decode, LineBreakIsTheCallersChoice) {
    EXPECT_EQ(DecodeToUtf16("a\r\nb", u"\r\n"), u"a\r\nb");
    EXPECT_EQ(DecodeToUtf8("a\r\nb", "\r\n"), "a\r\nb");
    EXPECT_EQ(DecodeToUtf8("a\r\nb"), "a\nb");
}

TEST(Decode, Utf8OutputIsWellFormed) {
    EXPECT_EQ(DecodeToUtf8("\x8B\xC8\xB1\x83"), Utf8(u8"曲ｱ\uFFFD"));
}

// The byte-by-byte rule the scan must agree with: where the first byte that
// is no defined single byte nor part of a lead and trail pair stands, and
// whether every break before it is CR LF with no zero byte.
Cp932Scan ScanByteByByte(std::string_view text) {
    Cp932Scan scan;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsLeadValue(byte)) {
            if (i + 1 == text.size()) break;
            const auto trail = static_cast<unsigned char>(text[i + 1]);
            if (trail < 0x40 || trail > 0xFC || trail == 0x7F) break;
            ++i;
        } else if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD) {
            break;
        } else if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        } else if (byte == '\r' || byte == '\n' || byte == 0) {
            scan.CrLfOnly = false;
        }
    }
    scan.ValidLength = i;
    return scan;
}

struct ScanCase {
    const char* name;
    std::string piece;
};

class ScansCp932 : public ::testing::TestWithParam<ScanCase> {};

// The scan skips printable ASCII eight bytes at a time: each piece is put at
// every place across such words, in an otherwise valid list with CR LF breaks.
// The scan that also folds must agree, and fold what it found valid as
// FoldToHalfWidth does.
TEST_P(ScansCp932, AsTheByteByByteRuleWhereverThePieceStands) {
    using namespace std::string_literals;
    const std::string before = "1. Song / Band\r\n2. \x83\x5C\x83\x93\x83\x4F\xB1 / x\r\n"s;
    for (std::size_t at = 0; at <= before.size(); ++at) {
        for (const std::string& after : {""s, "A long enough English title\r\n"s}) {
            const std::string text = before.substr(0, at) + GetParam().piece + after;
            const Cp932Scan expected = ScanByteByByte(text);
            const Cp932Scan scan = ScanCp932(text);
            EXPECT_EQ(scan.ValidLength, expected.ValidLength) << "at " << at << ", then " << after.size();
            EXPECT_EQ(scan.CrLfOnly, expected.CrLfOnly) << "at " << at << ", then " << after.size();
            EXPECT_EQ(ValidCp932Length(text), expected.ValidLength);
            std::string folded = "left over";
            const Cp932Scan foldingScan = ScanAndFoldCp932(text, folded);
            EXPECT_EQ(foldingScan.ValidLength, expected.ValidLength) << "at " << at << ", then " << after.size();
            EXPECT_EQ(foldingScan.CrLfOnly, expected.CrLfOnly) << "at " << at << ", then " << after.size();
            EXPECT_EQ(folded, FoldToHalfWidth(text.substr(0, expected.ValidLength)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Codec, ScansCp932,
                         ::testing::Values(ScanCase{"Nothing", ""}, ScanCase{"Tab", "\t"}, ScanCase{"LoneCr", "\r"},
                                           ScanCase{"LoneLf", "\n"}, ScanCase{"ZeroByte", std::string(1, '\0')},
                                           ScanCase{"Delete", "\x7F"}, ScanCase{"HalfWidthKatakana", "\xA1\xDF"},
                                           ScanCase{"Undefined80", "\x80"}, ScanCase{"UndefinedA0", "\xA0"},
                                           ScanCase{"UndefinedFD", "\xFD"}, ScanCase{"LeadBeforeCr", "\x81\r\n"},
                                           ScanCase{"LeadBefore7F", "\x81\x7F"}, ScanCase{"BackslashTrail", "\x95\x5C"},
                                           ScanCase{"LeadValuedTrail", "\x81\x81\x81"},
                                           ScanCase{"IdeographicSpace", "\x81\x40"},
                                           ScanCase{"FullWidthLetters", "\x82\x60\x82\x61"},
                                           ScanCase{"FullWidthLetterBeforeABadByte", "\x82\x60\xFF"}),
                         velkaro::test::CaseName());

}  // namespace
}  // namespace velkaro
