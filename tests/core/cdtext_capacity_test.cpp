#include "core/cdtext_capacity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/sjis_chars.h"

namespace velkaro {
namespace {
using namespace test;

// A result as the converter lays it out: each track's title and performer of
// the given byte lengths, distinct from track to track unless `performer`
// gives one text for every track.
std::vector<SjisString> List(const char* language, const SjisString& discTitle, const SjisString& discArtist,
                             std::size_t tracks, std::size_t titleBytes, std::size_t performerBytes,
                             const SjisString& performer = {}) {
    const auto text = [](std::size_t track, std::size_t bytes, char fill) {
        SjisString number = std::to_string(track);
        return number + SjisString(bytes - number.size(), fill);
    };
    std::vector<SjisString> lines{language, "00M=" + discTitle, "00A=" + discArtist};
    for (std::size_t k = 1; k <= tracks; ++k) {
        const SjisString label = k < 10 ? "0" + std::to_string(k) : std::to_string(k);
        lines.push_back(label + "M=" + text(k, titleBytes, 't'));
        lines.push_back(label + "A=" + (performer.empty() ? text(k, performerBytes, 'p') : performer));
    }
    return lines;
}

struct CapacityCase {
    const char* name;
    std::vector<SjisString> lines;
    std::size_t packs;
    std::size_t packsWithRepetition;
    std::size_t textBytes;
    std::size_t tracks;
};

class CdTextCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(CdTextCapacityTest, CountsPacksTextBytesAndTracks) {
    const CapacityCase& row = GetParam();
    const CdTextCapacity count = CountCdTextPacks(row.lines);
    EXPECT_EQ(count.Packs, row.packs);
    EXPECT_EQ(count.PacksWithRepetition, row.packsWithRepetition);
    EXPECT_EQ(count.TextBytes, row.textBytes);
    EXPECT_EQ(count.Tracks, row.tracks);
}

// Figures worked by hand: per kind, the texts' bytes with one terminator each
// (two in [JP]) run together and rounded up to 12-byte packs, plus 3 size packs.
INSTANTIATE_TEST_SUITE_P(
    Cases, CdTextCapacityTest,
    ::testing::Values(
        CapacityCase{"NoLines", {}, 0, 0, 0, 0},
        // 11 bytes and the terminator fill one pack exactly; one byte more takes a second.
        CapacityCase{"TwelveBytesFillOnePack", {"[EN]", "00M=ABCDEFGHIJK", "00A="}, 5, 5, 13, 0},
        CapacityCase{"ThirteenBytesTakeTwoPacks", {"[EN]", "00M=ABCDEFGHIJKL", "00A="}, 6, 6, 14, 0},
        CapacityCase{"JapaneseTerminatorIsTwoBytes", {"[JP]", "00M=ABCDEFGHIJK", "00A="}, 6, 6, 15, 0},
        CapacityCase{
            "JapaneseTenBytesFillOnePack", {"[JP]", "00M=" + kSo + kSo + kSo + kSo + kSo, "00A="}, 5, 5, 14, 0},
        CapacityCase{"EmptyTitleStoresItsTerminator", {"[EN]", "00M=", "00A=", "01M=", "01A=Band"}, 5, 5, 8, 1},
        CapacityCase{
            "CountsTheTidiedLine", {"[EN]", " 00M=ABCDEFGHIJK" + kIdeographicSpace + " ", "00A="}, 5, 5, 13, 0},
        CapacityCase{"At255Packs", List("[EN]", "", "", 125, 11, 11), 255, 255, 3002, 125},
        CapacityCase{"At256Packs", List("[EN]", "", "ABCDEFGHIJKL", 125, 11, 11), 256, 256, 3014, 125},
        // Titles 5 + 10 * 4 bytes; performers 5 + 10 * 5, or 5 + 5 + 9 TABs of 2.
        CapacityCase{"RepeatedPerformers", List("[EN]", "Best", "Band", 10, 3, 0, "Band"), 12, 10, 100, 10},
        CapacityCase{"RepeatedPerformersJapanese", List("[JP]", "Best", "Band", 10, 3, 0, "Band"), 14, 12, 122, 10},
        // Track 1 is written out even when it equals the disc's text.
        CapacityCase{
            "TrackOneEqualToDisc", {"[EN]", "00M=", "00A=Band", "01M=a", "01A=Band", "02M=b", "02A=Band"}, 6, 5, 20, 2},
        CapacityCase{
            "RepeatedEmptyTextsStayEmpty", {"[EN]", "00M=", "00A=", "01M=", "01A=", "02M=", "02A="}, 5, 5, 6, 2},
        // Track 2 is stored empty, so track 3 cannot repeat track 1.
        CapacityCase{
            "SkippedTrackIsStoredEmpty", {"[EN]", "00M=", "00A=B", "01M=A", "01A=B", "03M=C", "03A=B"}, 5, 5, 13, 3},
        CapacityCase{"NinetyNineTracks", {"[EN]", "00M=", "00A=", "99M=", "99A="}, 21, 21, 200, 99},
        CapacityCase{"HundredTracks", {"[EN]", "00M=", "00A=", "100M=", "100A="}, 21, 21, 202, 100},
        CapacityCase{"OtherLinesAreSkipped", {"[EN]", "00M=", "00A=", "", "note", "1M", "M=x", "01X=y"}, 5, 5, 2, 0}),
    CaseName());

TEST(CdTextPackCounter, CountsPerKind) {
    CdTextPackCounter counter;
    for (const SjisString& line : List("[EN]", "Best", "Band", 10, 3, 0, "Band")) {
        counter.AddLine(line);
    }
    const CdTextCapacity count = counter.Count();
    EXPECT_EQ(count.Titles.Bytes, 45u);
    EXPECT_EQ(count.Titles.Packs, 4u);
    EXPECT_EQ(count.Performers.Bytes, 55u);
    EXPECT_EQ(count.Performers.Packs, 5u);
    EXPECT_EQ(count.PerformersWithRepetition.Bytes, 28u);
    EXPECT_EQ(count.PerformersWithRepetition.Packs, 3u);
    EXPECT_EQ(count.TitlesWithRepetition.Bytes, 45u);
}

TEST(CdTextPackCounter, ATrackWithoutItsPerformerLineStillStoresOne) {
    // The last track's performer line is missing: its empty text still counts.
    const CdTextCapacity count = CountCdTextPacks({"[EN]", "00M=", "00A=", "01M=a", "01A=b", "02M=c"});
    EXPECT_EQ(count.Performers.Bytes, 4u);
    EXPECT_EQ(count.Tracks, 2u);
}

}  // namespace
}  // namespace velkaro
