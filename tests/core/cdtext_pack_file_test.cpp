#include "core/cdtext_pack_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/cdtext_capacity.h"
#include "tests/support/case_name.h"
#include "tests/support/sjis_chars.h"

namespace velkaro {
namespace {
using namespace test;

unsigned char Byte(const std::string& bytes, std::size_t pack, std::size_t offset) {
    return static_cast<unsigned char>(bytes[pack * kCdTextPackBytes + offset]);
}

// A 12-byte text fills its pack; its terminator opens the next pack, which
// carries that text's track and the 12 characters it had before.
TEST(CdTextPackFile, TerminatorOpeningAPackBelongsToItsText) {
    const CdTextPackFile file = MakeCdTextPackFile({"[EN]", "00M=ABCDEFGHIJKL", "01M=x"});
    ASSERT_EQ(file.Packs, 2u + kCdTextSizePacks);
    EXPECT_EQ(Byte(file.Bytes, 1, 0), 0x80);
    EXPECT_EQ(Byte(file.Bytes, 1, 1), 0);
    EXPECT_EQ(Byte(file.Bytes, 1, 2), 1);
    EXPECT_EQ(Byte(file.Bytes, 1, 3), 12);
    EXPECT_EQ(Byte(file.Bytes, 1, 4), 0);
    EXPECT_EQ(Byte(file.Bytes, 1, 5), 'x');
}

// The size packs: character code, tracks, pack counts, last sequence number
// and language, for each block.
TEST(CdTextPackFile, SizePacksDescribeTheBlock) {
    for (const bool japanese : {false, true}) {
        const CdTextPackFile file = MakeCdTextPackFile({japanese ? "[JP]" : "[EN]", "00M=a", "00A=b", "03M=c"});
        ASSERT_EQ(file.Bytes.size(), 5 * kCdTextPackBytes);
        EXPECT_EQ(file.Tracks, 3u);
        std::string size;
        for (std::size_t pack = 2; pack < 5; ++pack) {
            EXPECT_EQ(Byte(file.Bytes, pack, 0), 0x8F);
            EXPECT_EQ(Byte(file.Bytes, pack, 1), pack - 2);
            EXPECT_EQ(Byte(file.Bytes, pack, 2), pack);
            EXPECT_EQ(Byte(file.Bytes, pack, 3), 0);
            size += file.Bytes.substr(pack * kCdTextPackBytes + 4, 12);
        }
        EXPECT_EQ(static_cast<unsigned char>(size[0]), japanese ? 0x80 : 0x00);
        EXPECT_EQ(size[1], 1);
        EXPECT_EQ(size[2], 3);
        EXPECT_EQ(size[4], 1);  // titles
        EXPECT_EQ(size[5], 1);  // performers
        EXPECT_EQ(size[19], 3);  // size packs
        EXPECT_EQ(size[20], 4);  // last sequence number of block 0
        EXPECT_EQ(static_cast<unsigned char>(size[28]), japanese ? 0x69 : 0x09);
        EXPECT_EQ(Byte(file.Bytes, 0, 3), japanese ? 0x80 : 0x00);
    }
}

struct TallyRow {
    std::string name;
    std::vector<SjisString> lines;
    CdTextBlockTally tally;
    std::size_t firstTrack;
    bool firstTitle;
};

void PrintTo(const TallyRow& row, std::ostream* out) {
    *out << row.name;
}

class CdTextPackFileTally : public ::testing::TestWithParam<TallyRow> {};

TEST_P(CdTextPackFileTally, CountsWhatReEncodingChanged) {
    const TallyRow& row = GetParam();
    const CdTextPackFile file = MakeCdTextPackFile(row.lines);
    EXPECT_EQ(file.Tally.Widened, row.tally.Widened);
    EXPECT_EQ(file.Tally.Approximated, row.tally.Approximated);
    EXPECT_EQ(file.Tally.Replaced, row.tally.Replaced);
    // The first change of each kind is where the row says.
    for (const auto& [count, first] :
         {std::pair{row.tally.Widened, file.FirstWidened}, std::pair{row.tally.Approximated, file.FirstApproximated},
          std::pair{row.tally.Replaced, file.FirstReplaced}}) {
        ASSERT_EQ(first.has_value(), count > 0);
        if (first) {
            EXPECT_EQ(first->Track, row.firstTrack);
            EXPECT_EQ(first->Title, row.firstTitle);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CdTextPackFileTally,
    ::testing::Values(
        TallyRow{"EnglishLatin", {"[EN]", "00M=Best", "00A=Band"}, {}, 0, true},
        TallyRow{"EnglishKana", {"[EN]", "00M=Best", "00A=Band", "02A=" + kSinger + "x"}, {0, 0, 2}, 2, false},
        // ¢ ° ± are ISO-8859-1 characters.
        TallyRow{"EnglishLatin1Signs", {"[EN]", "00M=\x81\x91\x81\x8B\x81\x7D"}, {}, 0, true},
        TallyRow{"JapaneseKanji", {"[JP]", "00M=" + kPieceName, "00A=" + kSinger}, {}, 0, true},
        // ｶﾞ is one character: カ with its voiced mark.
        TallyRow{"JapaneseHalfWidth", {"[JP]", "00M=" + kPieceName, "01M=A \xB6\xDE"}, {3, 0, 0}, 1, true},
        // ① (NEC row 13), 髙 (IBM rows, written as 高) and 鍈 (IBM rows, no
        // JIS X 0208 form).
        TallyRow{"JapaneseOutsideJisX0208",
                 {"[JP]", "00M=" + kPieceName, "00A=\x87\x40\xFB\xFC\xFA\x5E"},
                 {0, 2, 1},
                 0,
                 false},
        TallyRow{"JapaneseControlByte", {"[JP]", "00M=" + kPieceName + "\t" + kSinger}, {0, 0, 1}, 0, true}),
    CaseName());

// A repeated text is stored as a TAB from track 2 on, and the pack count of
// the file equals what the capacity count says for a TAB-storing writer.
TEST(CdTextPackFile, RepeatedTextsAsTab) {
    const std::vector<SjisString> lines{"[EN]",    "00M=Best", "00A=Band", "01M=One", "01A=Band",
                                        "02M=Two", "02A=Band", "03M=Two",  "03A=Band"};
    const CdTextPackFile file = MakeCdTextPackFile(lines);
    EXPECT_EQ(file.Packs, CountCdTextPacks(lines).PacksWithRepetition);
    // Titles "Best\0One\0Two\0\t\0" take two packs, performers
    // "Band\0Band\0\t\0\t\0" the next two.
    EXPECT_EQ(file.Bytes.substr(kCdTextPackBytes + 4, 3), std::string("\0\t\0", 3));
    EXPECT_EQ(file.Bytes.substr(2 * kCdTextPackBytes + 4, 12), std::string("Band\0Band\0\t\0", 12));
    EXPECT_EQ(file.Bytes.substr(3 * kCdTextPackBytes + 4, 3), std::string("\t\0\0", 3));
}

// The pack file counts its own bytes: the Japanese block writes half-width
// text full width, where the text file (and the pack counter) keeps it single
// byte. 「Best of」 takes 14 bytes there and 7 in the text file.
TEST(CdTextPackFile, CountsTheWidenedBytesItWrites) {
    const std::vector<SjisString> lines{
        "[JP]", "00M=Best of", "00A=Band", "01M=Intro", "01A=Band", "02M=\x96\xE9\x96\xBE\x82\xAF", "02A=Guest"};
    const CdTextCapacity textFile = CountCdTextPacks(lines);
    EXPECT_EQ(textFile.Packs, 7u);
    EXPECT_EQ(textFile.PacksWithRepetition, 7u);
    // Titles 16 + 12 + 8 bytes, performers 10 + 10 + 12: three packs each.
    const CdTextPackFile file = MakeCdTextPackFile(lines);
    EXPECT_EQ(file.Packs, 9u);
    EXPECT_EQ(file.Bytes.size(), 9 * kCdTextPackBytes);
}

// A text too long for every reader is cut, and the file says which texts
// were: a repeat of a cut text is still stored as a TAB, and the pack count
// is that of the cut texts.
TEST(CdTextPackFile, CutsLongTextsAndSaysWhich) {
    const std::string longText(300, 'a');
    const CdTextPackFile file =
        MakeCdTextPackFile({"[EN]", "00M=Best", "00A=" + longText, "01M=" + longText, "01A=Band", "02M=x", "02A=Band"});
    ASSERT_EQ(file.Cut.size(), 2u);
    EXPECT_EQ(file.Cut[0].Track, 1u);
    EXPECT_TRUE(file.Cut[0].Title);
    EXPECT_EQ(file.Cut[1].Track, 0u);
    EXPECT_FALSE(file.Cut[1].Title);
    // Titles 5 + 254 + 2, performers 254 + 5 + 2 (a TAB): 22 and 22 packs.
    EXPECT_EQ(file.Packs, 22u + 22u + kCdTextSizePacks);
    EXPECT_EQ(file.Bytes.size(), file.Packs * kCdTextPackBytes);

    const CdTextPackFile japanese = MakeCdTextPackFile({"[JP]", "00M=" + std::string(127, 'a')});
    ASSERT_EQ(japanese.Cut.size(), 1u);
    // 126 full-width letters and the two-byte terminator, then track 1's
    // empty title: 256 bytes, 22 packs.
    EXPECT_EQ(japanese.Packs, 22u + kCdTextSizePacks);
}

// The line the file holds decides, tidied as a save tidies it; a later line
// of the same track and kind replaces an earlier one.
TEST(CdTextPackFile, LaterLineOfATrackWins) {
    const CdTextPackFile file = MakeCdTextPackFile({"[EN]", "00M=Old", " 00M=New" + kIdeographicSpace + " "});
    EXPECT_EQ(file.Bytes.substr(4, 4), std::string("New\0", 4));
}

// An edited box without any title or artist line still makes a block that
// readers take: empty titles for the disc and track 1.
TEST(CdTextPackFile, NoTextLinesGiveEmptyTitles) {
    const CdTextPackFile file = MakeCdTextPackFile({"[JP]", "notes"});
    EXPECT_TRUE(file.Fits());
    EXPECT_EQ(file.Tracks, 1u);
    ASSERT_EQ(file.Packs, 1u + kCdTextSizePacks);
    EXPECT_EQ(file.Bytes.substr(4, 5), std::string("\0\0\0\0\0", 5));
}

TEST(CdTextPackFile, TooLargeMessageSaysWhatItNeeds) {
    const CdTextTooLarge error(300, 120);
    EXPECT_EQ(std::string(error.what()),
              "the CD-TEXT needs 300 packs (a disc holds 255) and 120 tracks (a disc holds 99)");
    EXPECT_NE(CdTextTooLargeText(300, 120).find(" 300 "), std::string::npos);
}

}  // namespace
}  // namespace velkaro
