#include "core/cue_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/sjis_chars.h"

namespace velkaro {
namespace {
using namespace test;

struct ListRow {
    std::string name;
    std::string sheet;
    std::string numberSeparator;
    std::string artistSeparator;
    std::string list;
    std::vector<std::size_t> splitTracks;
};

void PrintTo(const ListRow& row, std::ostream* out) {
    *out << row.name;
}

class CueTrackListTest : public ::testing::TestWithParam<ListRow> {};

TEST_P(CueTrackListTest, WritesOneLinePerTrackNumber) {
    const ListRow& row = GetParam();
    const CueTrackList list = CueSheetToTrackList(ReadCueSheet(row.sheet), row.numberSeparator, row.artistSeparator);
    EXPECT_EQ(list.List, row.list);
    EXPECT_EQ(list.SplitTracks, row.splitTracks);
}

const std::string kTwoTracks =
    "TITLE \"Best\"\r\nPERFORMER \"Band\"\r\nFILE \"a.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n    TITLE \"Intro\"\r\n"
    "    PERFORMER \"Band\"\r\n  TRACK 02 AUDIO\r\n    TITLE \"Outro\"\r\n";

INSTANTIATE_TEST_SUITE_P(
    Sheets, CueTrackListTest,
    ::testing::Values(ListRow{"DefaultSeparators", kTwoTracks, ".", "/", "1. Intro/Band\r\n2. Outro\r\n", {}},
                      ListRow{"DoubleByteSeparators",
                              kTwoTracks,
                              kFullStop,
                              kFullSlash,
                              "1" + kFullStop + " Intro" + kFullSlash + "Band\r\n2" + kFullStop + " Outro\r\n",
                              {}},
                      // Without a number separator the converter takes the whole line.
                      ListRow{"NoNumberSeparator", kTwoTracks, "", "/", "Intro/Band\r\nOutro\r\n", {}},
                      ListRow{"NoArtistSeparator", kTwoTracks, ".", "", "1. Intro\r\n2. Outro\r\n", {}},
                      ListRow{"SkippedNumbersKeepTheirLines",
                              "FILE \"a.wav\" WAVE\nTRACK 02 AUDIO\nTITLE \"Two\"\nTRACK 04 AUDIO\nTITLE \"Four\"\n",
                              ".",
                              "/",
                              "\r\n2. Two\r\n\r\n4. Four\r\n",
                              {}},
                      ListRow{
                          "TitleHoldingTheArtistSeparator",
                          "FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nTITLE \"AC/DC Song\"\nPERFORMER \"X\"\nTRACK 02 AUDIO\n"
                          "TITLE \"1/2\"\n",
                          ".",
                          "/",
                          "1. AC/DC Song/X\r\n2. 1/2\r\n",
                          {1, 2}},
                      // The title's last "/" and the separator "//" make a "//" that
                      // comes first; with no performer nothing follows the title.
                      ListRow{"TitleEndMakingTheSeparator",
                              "FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nTITLE \"A/\"\nPERFORMER \"X\"\nTRACK 02 AUDIO\n"
                              "TITLE \"B/\"\n",
                              ".",
                              "//",
                              "1. A///X\r\n2. B/\r\n",
                              {1}},
                      // ソ ends in the byte of '\', which is no separator inside it.
                      ListRow{"TrailByteIsNoSeparator",
                              "FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nTITLE \"" + kSo + "\"\n",
                              ".",
                              "\\",
                              "1. " + kSo + "\r\n",
                              {}},
                      ListRow{"TracksBeyondNinetyNineSkipped",
                              "FILE \"a.wav\" WAVE\nTRACK 100 AUDIO\nTITLE \"X\"\nTRACK 1 AUDIO\nTITLE \"One\"\n",
                              ".",
                              "/",
                              "1. One\r\n",
                              {}}),
    CaseName());

const std::string kReferenceMark = "\x81\xA6";  // ※
const std::string kBlackDiamond = "\x81\x9F";  // ◆
const std::string kBlackStar = "\x81\x9A";  // ★
const std::string kFullAsterisk = "\x81\x96";  // ＊
const std::string kFullBar = "\x81\x62";  // ｜

struct WholeTitleRow {
    std::string name;
    std::vector<std::string> titles;
    std::string numberSeparator;
    std::string artistSeparator;
    std::string expected;  // the separator the list is written with
    std::vector<std::size_t> splitTracks;
};

void PrintTo(const WholeTitleRow& row, std::ostream* out) {
    *out << row.name;
}

class WholeTitleListTest : public ::testing::TestWithParam<WholeTitleRow> {};

TEST_P(WholeTitleListTest, TakesASeparatorNoTitleHolds) {
    const WholeTitleRow& row = GetParam();
    std::string sheet = "FILE \"a.wav\" WAVE\n";
    for (std::size_t i = 0; i < row.titles.size(); ++i)
        sheet += "TRACK " + std::to_string(i + 1) + " AUDIO\nTITLE \"" + row.titles[i] + "\"\nPERFORMER \"Nova\"\n";
    const CueTrackList list = CueSheetToWholeTitleList(ReadCueSheet(sheet), row.numberSeparator, row.artistSeparator);
    EXPECT_EQ(list.ArtistQuotation, row.expected);
    EXPECT_EQ(list.SplitTracks, row.splitTracks);
    std::string first = "1" + row.numberSeparator + " " + row.titles[0] + row.expected + "Nova\r\n";
    EXPECT_EQ(list.List.substr(0, first.size()), first);
}

const std::string kRareSeparators = "//" + kReferenceMark + kBlackDiamond + kBlackStar + kFullAsterisk + kFullBar;

INSTANTIATE_TEST_SUITE_P(
    Sheets, WholeTitleListTest,
    ::testing::Values(
        WholeTitleRow{"SeparatorNoTitleHoldsStays", {"Intro", "Outro"}, ".", "/", "/", {}},
        WholeTitleRow{"SlashInATitle", {"24/7", "Outro"}, ".", "/", "//", {}},
        WholeTitleRow{"TitleEndingInASlash", {"A/", "Outro"}, ".", "/", kReferenceMark, {}},
        WholeTitleRow{
            "NextOneThatIsNoNumberSeparator", {"24/7 " + kReferenceMark, "1//2"}, kBlackDiamond, "/", kBlackStar, {}},
        // When every one is held the list keeps the user's and says where it splits.
        WholeTitleRow{"EveryOneHeld", {"1/2", kRareSeparators}, ".", "/", "/", {1, 2}}),
    CaseName());

TEST(ReadCueSheet, DiscTextsComeBeforeTheFirstTrack) {
    const CueSheet sheet = ReadCueSheet(kTwoTracks);
    EXPECT_EQ(sheet.Title, "Best");
    EXPECT_EQ(sheet.Performer, "Band");
    ASSERT_EQ(sheet.Tracks.size(), 2u);
    EXPECT_EQ(sheet.Tracks[1].Performer, "");
}

struct CdTextFileRow {
    std::string name;
    std::string cue;
    std::string expected;
};

void PrintTo(const CdTextFileRow& row, std::ostream* out) {
    *out << row.name;
}

class WithCdTextFileTest : public ::testing::TestWithParam<CdTextFileRow> {};

TEST_P(WithCdTextFileTest, KeepsEveryOtherByte) {
    EXPECT_EQ(WithCdTextFile(GetParam().cue, "disc.cdt"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, WithCdTextFileTest,
    ::testing::Values(
        CdTextFileRow{"BeforeTheFirstFile", "REM X\r\nTITLE \"a\"\r\nFILE \"a.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n",
                      "REM X\r\nTITLE \"a\"\r\nCDTEXTFILE \"disc.cdt\"\r\nFILE \"a.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n"},
        CdTextFileRow{"LineBreakAsFound", "TITLE \"a\"\nFILE \"a.wav\" WAVE\n",
                      "TITLE \"a\"\nCDTEXTFILE \"disc.cdt\"\nFILE \"a.wav\" WAVE\n"},
        CdTextFileRow{"ReplacesTheOldLine", "CDTEXTFILE \"old.cdt\"\r\nFILE \"a.wav\" WAVE\r\n",
                      "CDTEXTFILE \"disc.cdt\"\r\nFILE \"a.wav\" WAVE\r\n"},
        CdTextFileRow{"ReplacesAnIndentedOneInItsPlace", "TITLE \"a\"\n  cdtextfile old.cdt\nFILE \"a.wav\" WAVE",
                      "TITLE \"a\"\nCDTEXTFILE \"disc.cdt\"\nFILE \"a.wav\" WAVE"},
        CdTextFileRow{"NoFileLine", "TITLE \"a\"", "TITLE \"a\"\r\nCDTEXTFILE \"disc.cdt\"\r\n"},
        // Burners take either the first line or the last: only the new one stays.
        CdTextFileRow{"KeepsOnlyTheNewLine",
                      "CDTEXTFILE \"a.cdt\"\r\nTITLE \"a\"\r\ncdtextfile \"b.cdt\"\r\nFILE \"a.wav\" WAVE\r\n",
                      "CDTEXTFILE \"disc.cdt\"\r\nTITLE \"a\"\r\nFILE \"a.wav\" WAVE\r\n"},
        // A line among the tracks would come too late.
        CdTextFileRow{"MovesALineAfterFileBeforeIt", "FILE \"a.wav\" WAVE\nCDTEXTFILE \"old.cdt\"\nTRACK 01 AUDIO\n",
                      "CDTEXTFILE \"disc.cdt\"\nFILE \"a.wav\" WAVE\nTRACK 01 AUDIO\n"},
        CdTextFileRow{"MarkBeforeFile",
                      "\xEF\xBB\xBF"
                      "FILE \"a.wav\" WAVE\r\n",
                      "\xEF\xBB\xBF"
                      "CDTEXTFILE \"disc.cdt\"\r\nFILE \"a.wav\" WAVE\r\n"},
        CdTextFileRow{"MarkBeforeTheOldLine",
                      "\xEF\xBB\xBF"
                      "CDTEXTFILE \"old.cdt\"\nFILE \"a.wav\" WAVE\n",
                      "\xEF\xBB\xBF"
                      "CDTEXTFILE \"disc.cdt\"\nFILE \"a.wav\" WAVE\n"},
        CdTextFileRow{"OnlyAMark", "\xEF\xBB\xBF",
                      "\xEF\xBB\xBF"
                      "CDTEXTFILE \"disc.cdt\"\r\n"},
        CdTextFileRow{"OldLineLastWithoutABreak", "TITLE \"a\"\nCDTEXTFILE old.cdt",
                      "TITLE \"a\"\nCDTEXTFILE \"disc.cdt\""},
        CdTextFileRow{"Empty", "", "CDTEXTFILE \"disc.cdt\"\r\n"}),
    CaseName());

}  // namespace
}  // namespace velkaro
