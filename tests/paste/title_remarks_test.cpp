// Remarks a page sets around a title, read alone: the blogger's, the DJ's
// and the fan's asides go, the recording's own version notes stay.
#include "paste/title_remarks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/utf8.h"

namespace velkaro::paste {
namespace {
using test::Utf8;

struct RemarkCase {
    const char* name;
    std::u8string_view title;
    std::u8string_view kept;
};

void PrintTo(const RemarkCase& row, std::ostream* out) {
    *out << row.name;
}

class TitleRemark : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(TitleRemark, LeavesTheTitle) {
    const RemarkCase& row = GetParam();
    const std::string title = Utf8(row.title);
    EXPECT_EQ(std::string(WithoutTitleRemarks(title)), Utf8(row.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleRemark,
    ::testing::Values(
        RemarkCase{"NewSongExclaimed", u8"Copper Sky (new song!)", u8"Copper Sky"},
        RemarkCase{"TwoRemarks", u8"Copper Sky (new song!) [ZXQ1042]", u8"Copper Sky"},
        RemarkCase{"RemarkAfterAVersionNote", u8"Copper Sky (Live) (world premiere)", u8"Copper Sky (Live)"},
        RemarkCase{"VersionNoteWithARemarkStays", u8"Copper Sky (new song, live)", u8"Copper Sky (new song, live)"},
        RemarkCase{"TwoPrefixes", u8"Encore: Hidden Track Lantern Bay", u8"Lantern Bay"},
        RemarkCase{"JokeSong", u8"Salt Road (joke song)", u8"Salt Road"},
        RemarkCase{"RemarkThenACommasTail", u8"Pass the Parcel (party game), from the film \"Summer Yard\"",
                   u8"Pass the Parcel"},
        RemarkCase{"DjRemarkInBrackets",
                   u8"Coldwater Road (a roaring start to their next album 'Salt Flats', out in the autumn)",
                   u8"Coldwater Road"},
        RemarkCase{"DjRemarkNeverClosed",
                   u8"Morning Glass (the second taste of their next album 'Driftwood', out in the autumn",
                   u8"Morning Glass"},
        RemarkCase{"SentenceAfterAVersionNote", u8"Sleepwalker (Live) The remix slows the hook right down.",
                   u8"Sleepwalker (Live)"},
        RemarkCase{"SubtitleAfterAVersionNoteStays", u8"Sleepwalker (Live) Part Two", u8"Sleepwalker (Live) Part Two"},
        RemarkCase{"QuotedSongSnippet", u8"Let It Roll  (\"Blue Coat\" snippet)", u8"Let It Roll"},
        RemarkCase{"KindOfSong", u8"Cider Barrel (drinking song)", u8"Cider Barrel"},
        RemarkCase{"KindOfSongInItalian", u8"La barca (canzone nuova)", u8"La barca"},
        RemarkCase{"KindOfSongJapanese", u8"夕立(ネタ曲)", u8"夕立"},
        RemarkCase{"KindInCapitalsStays", u8"Paper Heart (Love Song)", u8"Paper Heart (Love Song)"},
        RemarkCase{"LatestSingle", u8"Night Owls (Her latest single)", u8"Night Owls"},
        RemarkCase{"SentenceWithALeftOverCloser",
                   u8"Lemon Sky (Out two weeks ago, on a tiny label) Already my favourite of the year, and yours!)",
                   u8"Lemon Sky"},
        RemarkCase{"WalkOutMusicAfterTheLastSong", u8"ただいま 追い出しSE: 夜の入口", u8"ただいま"},
        RemarkCase{"TalkAfterAnIdeographicSpace", u8"ただいま　MC：ありがとう", u8"ただいま"},
        RemarkCase{"CatalogueNumber", u8"月影通り(ABC042)", u8"月影通り"},
        RemarkCase{"CatalogueNumberWithHyphen", u8"Window Seat [ZXQD-10420]", u8"Window Seat"},
        RemarkCase{"NewSongNoteJapanese", u8"夜明けのバス(新曲未発表曲 5/12時点)", u8"夜明けのバス"},
        RemarkCase{"TitleUnknownAfterAName", u8"波の音（曲名不明）", u8"波の音"},
        RemarkCase{"NewSongInFullWidthSquareBrackets", u8"灯台守［新曲］", u8"灯台守"},
        RemarkCase{"DateNeverClosed", u8"花火の夜(1992年8月3日", u8"花火の夜"},
        RemarkCase{"EncorePrefixInBrackets", u8"(アンコール)星の歌", u8"星の歌"},
        RemarkCase{"EncorePrefixWithColon", u8"Encore: Paper Crown", u8"Paper Crown"},
        RemarkCase{"EncorePrefixJapanese", u8"アンコール：夜明けの歌", u8"夜明けの歌"},
        RemarkCase{"HiddenTrackPrefix", u8"Hidden Track Lantern Bay", u8"Lantern Bay"},
        // The recording's notes, and a title's own words, stay.
        RemarkCase{"RemixStays", u8"Quiet Yard (Night Owl remix)", u8"Quiet Yard (Night Owl remix)"},
        RemarkCase{"DubStays", u8"Tin Roof [Harbour Dub]", u8"Tin Roof [Harbour Dub]"},
        RemarkCase{"ExtendedStays", u8"Paper Boats (Extended)", u8"Paper Boats (Extended)"},
        RemarkCase{"GuestStays", u8"Lemon Sky (feat. Tomo Hale)", u8"Lemon Sky (feat. Tomo Hale)"},
        RemarkCase{"TvSizeStays", u8"ひかりの窓（TV size）", u8"ひかりの窓（TV size）"},
        RemarkCase{"UnreleasedInAMixStays", u8"Harbour Lights (Unreleased)", u8"Harbour Lights (Unreleased)"},
        RemarkCase{"LowerCaseSubtitleStays", u8"Dance (with me tonight)", u8"Dance (with me tonight)"},
        RemarkCase{"ShoutStays", u8"Go Now (Yeah!)", u8"Go Now (Yeah!)"},
        RemarkCase{"DateClosedStays", u8"Summer Day (1987)", u8"Summer Day (1987)"},
        RemarkCase{"BracketsOpeningTheTitleStay", u8"(I Can't) Stop", u8"(I Can't) Stop"},
        RemarkCase{"EncoreWordOfATitleStays", u8"Encore Une Fois", u8"Encore Une Fois"},
        RemarkCase{"RemarkAloneStays", u8"(曲名不明)", u8"(曲名不明)"}),
    [](const ::testing::TestParamInfo<RemarkCase>& row) { return std::string(row.param.name); });

class ProseTail : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(ProseTail, LeavesTheTitle) {
    const RemarkCase& row = GetParam();
    const std::string title = Utf8(row.title);
    EXPECT_EQ(std::string(WithoutProseTail(title)), Utf8(row.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Titles, ProseTail,
    ::testing::Values(
        RemarkCase{"HostsProse", u8"Coldwater Road Buy it at the merch stand! The remix is gorgeous.",
                   u8"Coldwater Road"},
        RemarkCase{"ProseAfterSmallWords", u8"Waiting for the Tide Out now on cassette, only two hundred made.",
                   u8"Waiting for the Tide"},
        RemarkCase{"TitleCaseExclaimedStays", u8"Stop the Clock Right Now!", u8"Stop the Clock Right Now!"},
        RemarkCase{"SentenceCaseTitleWithoutStopStays", u8"Everything in its right place",
                   u8"Everything in its right place"},
        RemarkCase{"ProseCutShort", u8"Silver Fields The remix slows the hook…", u8"Silver Fields"},
        RemarkCase{"ShortTailStays", u8"Hey Ya!", u8"Hey Ya!"}),
    [](const ::testing::TestParamInfo<RemarkCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace velkaro::paste
