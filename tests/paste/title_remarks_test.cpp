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
        RemarkCase{"JokeSong", u8"Salt Road (joke song)", u8"Salt Road"},
        RemarkCase{"RemarkThenACommasTail", u8"Pass the Parcel (party game), from the film \"Summer Yard\"",
                   u8"Pass the Parcel"},
        RemarkCase{"DjRemarkInBrackets",
                   u8"Coldwater Road (a storming opener from their coming LP 'Salt Flats', due in May)",
                   u8"Coldwater Road"},
        RemarkCase{"DjRemarkNeverClosed", u8"Morning Glass (one of three from their coming LP 'Driftwood', due in May",
                   u8"Morning Glass"},
        RemarkCase{"SentenceAfterAVersionNote", u8"Sleepwalker (Live) This mix turns the chorus into a lullaby.",
                   u8"Sleepwalker (Live)"},
        RemarkCase{"SubtitleAfterAVersionNoteStays", u8"Sleepwalker (Live) Part Two", u8"Sleepwalker (Live) Part Two"},
        RemarkCase{"CatalogueNumber", u8"月影通り(ABC042)", u8"月影通り"},
        RemarkCase{"CatalogueNumberWithHyphen", u8"Window Seat [ZXQD-10420]", u8"Window Seat"},
        RemarkCase{"NewSongNoteJapanese", u8"夜明けのバス(新曲未発表曲 3/29時点)", u8"夜明けのバス"},
        RemarkCase{"TitleUnknownAfterAName", u8"波の音（曲名不明）", u8"波の音"},
        RemarkCase{"NewSongInFullWidthSquareBrackets", u8"灯台守［新曲］", u8"灯台守"},
        RemarkCase{"DateNeverClosed", u8"花火の夜(1987年7月16日", u8"花火の夜"},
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

}  // namespace
}  // namespace velkaro::paste
