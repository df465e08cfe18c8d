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

}  // namespace
}  // namespace velkaro
