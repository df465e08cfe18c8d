#include <gtest/gtest.h>

#include "core/fold_table.h"
#include "core/sjis.h"
#include "tests/support/case_name.h"
#include "tests/support/sjis_chars.h"

namespace velkaro {
namespace {
using namespace test;

struct FoldCase {
    const char* name;
    SjisString input;
    SjisString expected;
};

class FoldToHalfWidthTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldToHalfWidthTest, Folds) {
    EXPECT_EQ(FoldToHalfWidth(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldToHalfWidthTest,
    ::testing::Values(FoldCase{"LettersAndDigits",
                               "\x82\x60\x82\x61\x82\x62\x82\x50\x82\x51\x82\x52\x82\x98\x82\x99\x82\x9A", "ABC123xyz"},
                      FoldCase{"Symbols", "\x81\x69\x81\x97\x81\x6A", "(@)"},
                      FoldCase{"SingleBytesPassThrough", "Track 01 / Artist", "Track 01 / Artist"},
                      FoldCase{"ByteAfterFoldedCharacterStays", kA + "1",
                               "\xB1"
                               "1"},
                      FoldCase{"Katakana", "\x83\x41\x83\x43\x83\x45", "\xB1\xB2\xB3"},
                      FoldCase{"WoAndN", "\x83\x92\x83\x93", "\xA6\xDD"},
                      FoldCase{"UnfoldedCharactersKeepBothBytes",
                               kGa + kFullSlash + kFullStop + kIdeographicSpace + kSinger,
                               kGa + kFullSlash + kFullStop + kIdeographicSpace + kSinger},
                      // ソ's trail byte is a backslash; it must not be taken for one.
                      FoldCase{"TrailByteIsNotASingleByte", kSo + "\\", "\xBF\\"},
                      FoldCase{"LineBreaksStay",
                               "\x82\x60\r\n\r\n"
                               "b\r\n",
                               "A\r\n\r\nb\r\n"},
                      FoldCase{"LoneLeadByteAtTheEnd", "a\x82", "a\x82"},
                      // A lead byte before a line break swallows it as a trail byte: kept whole.
                      FoldCase{"LeadByteBeforeLineFeed", "\x82\n", "\x82\n"}, FoldCase{"Empty", "", ""}),
    CaseName());

class FoldsAcrossAsciiWords : public ::testing::TestWithParam<FoldCase> {};

// ASCII is skipped eight bytes at a time: each piece is put at every place
// across such words of a list, and only the piece may change.
TEST_P(FoldsAcrossAsciiWords, WhereverThePieceStands) {
    const SjisString before = "1. Song / Band\r\n2. Another title / x\r\n";
    for (std::size_t at = 0; at <= before.size(); ++at) {
        for (const SjisString after : {"", "A long enough English title\r\n"}) {
            EXPECT_EQ(FoldToHalfWidth(before.substr(0, at) + GetParam().input + after),
                      before.substr(0, at) + GetParam().expected + after)
                << "at " << at << ", then " << after.size();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FoldsAcrossAsciiWords,
                         ::testing::Values(FoldCase{"FullWidthLetters", "\x82\x60\x82\x61", "AB"},
                                           FoldCase{"Katakana", kSo, "\xBF"}, FoldCase{"Unfolded", kGa, kGa},
                                           FoldCase{"HalfWidthKatakana", "\xB1", "\xB1"}),
                         CaseName());

TEST(FoldToHalfWidth, EveryTableEntryFoldsToItsPartner) {
    ASSERT_EQ(kFullWidthTable.size(), 244u);
    ASSERT_EQ(kHalfWidthTable.size(), 122u);
    for (std::size_t k = 0; k < kHalfWidthTable.size(); ++k) {
        const SjisString full(kFullWidthTable.substr(2 * k, 2));
        EXPECT_EQ(FoldToHalfWidth(full), SjisString(1, kHalfWidthTable[k])) << "entry " << k;
    }
}

// The bytes between two folded characters, and after the last, are copied in
// blocks: every gap and every end, short and long, must come out whole.
TEST(FoldToHalfWidth, CopiesEveryGapAndEnd) {
    for (std::size_t gap = 0; gap <= 40; ++gap) {
        for (std::size_t end = 0; end <= 40; ++end) {
            const SjisString between(gap, 'x');
            const SjisString rest(end, 'y');
            EXPECT_EQ(FoldToHalfWidth("\x82\x60" + between + "\x82\x61" + rest + kGa), "A" + between + "B" + rest + kGa)
                << "gap " << gap << ", end " << end;
            EXPECT_EQ(FoldToHalfWidth(kGa + between + "\x82\x61" + rest), kGa + between + "B" + rest)
                << "gap " << gap << ", end " << end;
        }
    }
}

TEST(FoldToHalfWidth, MatchesWholeCharactersOnly) {
    // ０ is 0x82 0x4F; the bytes 0x4F 0x82 of "O" + a lead byte never count as a character.
    EXPECT_EQ(FoldToHalfWidth("O\x82\x50"), "O1");
}

}  // namespace
}  // namespace velkaro
