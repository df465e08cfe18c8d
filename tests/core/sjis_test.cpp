#include "core/sjis.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/sjis_chars.h"

namespace velkaro {
namespace {
using namespace test;

// Each row: a text and the kind of every byte, index 1 first, then of the
// index past the end.
struct ByteKindCase {
    const char* name;
    SjisString text;
    std::vector<ByteKind> kinds;
};

class ByteKindAtTest : public ::testing::TestWithParam<ByteKindCase> {};

TEST_P(ByteKindAtTest, ScansFromTheFirstByte) {
    const ByteKindCase& row = GetParam();
    ASSERT_EQ(row.kinds.size(), row.text.size() + 1);
    for (std::size_t index = 1; index <= row.text.size() + 1; ++index) {
        EXPECT_EQ(ByteKindAt(row.text, index), row.kinds[index - 1]) << "at index " << index;
    }
    EXPECT_EQ(ByteKindAt(row.text, 0), ByteKind::SingleByte);
}

constexpr ByteKind S = ByteKind::SingleByte;
constexpr ByteKind L = ByteKind::LeadByte;
constexpr ByteKind T = ByteKind::TrailByte;

INSTANTIATE_TEST_SUITE_P(Cases, ByteKindAtTest,
                         ::testing::Values(
                             // 0x81, the trail byte of メ, has a lead value.
                             ByteKindCase{"MeThenA", kMe + "A", {L, T, S, S}}, ByteKindCase{"Empty", "", {S}},
                             ByteKindCase{"BackslashInsideSo", kSo + "\\", {L, T, S, S}},
                             // A run of lead-valued bytes pairs up from its start, whatever stands before it.
                             ByteKindCase{"RunOfLeadValues", "a\x81\x81\x81\x81\x81", {S, L, T, L, T, L, S}},
                             ByteKindCase{"RunAfterATrailByte", kHyou + kMe + kMe, {L, T, L, T, L, T, S}},
                             // A lead byte at the end has no trail byte after it.
                             ByteKindCase{"LeadByteLast", "ab\x83", {S, S, L, S}},
                             ByteKindCase{"HalfWidthKatakana", "\xB1\xDD", {S, S, S}}),
                         CaseName());

struct SkipCase {
    const char* name;
    SjisString separator;
    std::size_t skip;
};

class SeparatorSkipTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SeparatorSkipTest, IsTheBytesTheSeparatorTakes) {
    EXPECT_EQ(SeparatorSkip(GetParam().separator), GetParam().skip);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatorSkipTest,
                         ::testing::Values(SkipCase{"FullStop", ".", 1}, SkipCase{"FullWidthSlash", kFullSlash, 2},
                                           SkipCase{"TwoHyphens", "--", 2}, SkipCase{"BlankAndHyphen", " -", 2},
                                           SkipCase{"Empty", "", 1}, SkipCase{"LoneLeadByte", "\x83", 1}),
                         CaseName());

struct TextCase {
    const char* name;
    SjisString input;
    SjisString expected;
};

class TrimSpacesTest : public ::testing::TestWithParam<TextCase> {};

// Bytes up to 0x20 go from both ends, and those inside stay, as in "a b". The byte 0xA0 must stay:
// compared as a signed char it would be -96 and look like a control. The ideographic space is 0x81
// 0x40, both above the limit.
TEST_P(TrimSpacesTest, RemovesBlanksAndControlsOnly) {
    EXPECT_EQ(TrimSpaces(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimSpacesTest,
    ::testing::Values(TextCase{"LeadingBlanksTrailingTab", "  abc\t", "abc"},
                      TextCase{"IdeographicSpaceStays", kIdeographicSpace + "abc", kIdeographicSpace + "abc"},
                      TextCase{"OnlyTheBlankGoes", kIdeographicSpace + "abc ", kIdeographicSpace + "abc"},
                      TextCase{"ControlsAndLineBreaks", "\r\n\x01 a b \x1F\r\n", "a b"},
                      TextCase{"OnlyBlanks", " \t\r\n ", ""}, TextCase{"Empty", "", ""},
                      TextCase{"ByteAbove0x20Stays",
                               "\x7F"
                               "a\xA0",
                               "\x7F"
                               "a\xA0"}),
    CaseName());

// The expected value is a byte position counted from 1, so 0 is free to mean not found; an empty
// needle gives 0 too.
struct FindCase {
    const char* name;
    SjisString needle;
    SjisString text;
    std::size_t expected;
};

class FindBytesTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindBytesTest, FindsOnlyWholeCharacters) {
    EXPECT_EQ(FindBytes(GetParam().needle, GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindBytesTest,
                         ::testing::Values(FindCase{"Slash", "/", "12/34", 3}, FindCase{"EmptyNeedle", "", "abc", 0},
                                           FindCase{"Absent", "/", "abc", 0}, FindCase{"EmptyText", "/", "", 0},
                                           FindCase{"FirstOccurrence", "/", "a/b/c", 2},
                                           FindCase{"BackslashNotInsideSo", "\\", kSo, 0},
                                           FindCase{"BarNotInsidePo", "|", kPo, 0},
                                           FindCase{"AtNotInsideIdeographicSpace", "@", kIdeographicSpace, 0},
                                           FindCase{"BackslashAfterSo", "\\", kSo + "\\", 3},
                                           FindCase{"BackslashAfterManyTrailHits", "\\", kSo + kHyou + kSo + "a\\", 8},
                                           FindCase{"DoubleByteNeedle", kFullSlash, "a" + kFullSlash + "b", 2},
                                           // ア followed by メ: the bytes 0x41 0x83 straddle two characters.
                                           FindCase{"NeedleStraddlingCharacters", "\x41\x83", kA + kMe, 0},
                                           FindCase{"LeadValuedTrailBeforeNeedle", kMe, "x" + kMe + kMe, 2},
                                           // メ's trail byte could lead a character: the slash still starts one.
                                           FindCase{"SlashAfterALeadValuedTrail", "/", kMe + "/", 3},
                                           FindCase{"SlashAsTheTrailOfALoneLead", "/", "\x82/a/", 4},
                                           FindCase{"NeedleLongerThanText", "abc", "ab", 0}),
                         CaseName());

class StripIdeographicSpaceTest : public ::testing::Test {};

// One space goes at most, and only if it is the very first character. A lone 0x81 is half of one
// and stays.
TEST_F(StripIdeographicSpaceTest, LeadingRemovesOneAndDoesNotTrim) {
    EXPECT_EQ(StripLeadingIdeographicSpace(kIdeographicSpace + kIdeographicSpace + "a"), kIdeographicSpace + "a");
    EXPECT_EQ(StripLeadingIdeographicSpace(kIdeographicSpace + " a"), " a");
    EXPECT_EQ(StripLeadingIdeographicSpace(" " + kIdeographicSpace), " " + kIdeographicSpace);
    EXPECT_EQ(StripLeadingIdeographicSpace("\x81"), "\x81");
    EXPECT_EQ(StripLeadingIdeographicSpace(""), "");
}

// The single byte "@" is 0x40, the second byte of the space, and must not be taken for it.
TEST_F(StripIdeographicSpaceTest, TrailingRemovesOneRealIdeographicSpace) {
    EXPECT_EQ(StripTrailingIdeographicSpace("a" + kIdeographicSpace + kIdeographicSpace), "a" + kIdeographicSpace);
    EXPECT_EQ(StripTrailingIdeographicSpace("a " + kIdeographicSpace), "a ");
    EXPECT_EQ(StripTrailingIdeographicSpace(kIdeographicSpace), "");
    EXPECT_EQ(StripTrailingIdeographicSpace("@"), "@");
    EXPECT_EQ(StripTrailingIdeographicSpace(""), "");
    // メ@ ends in 0x81 0x40 too, but the 0x81 belongs to メ.
    EXPECT_EQ(StripTrailingIdeographicSpace(kMe + "@"), kMe + "@");
    // Here the bytes are 0x83 0x81 0x81 0x40, and in メ@ they are 0x83 0x81 0x40. Both end alike
    // after a byte that could lead a character, so only the pairing of the bytes before tells them
    // apart.
    EXPECT_EQ(StripTrailingIdeographicSpace(kMe + kIdeographicSpace), kMe);
}

}  // namespace
}  // namespace velkaro
