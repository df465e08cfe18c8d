#include "forms/capacity_notice.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/converter.h"
#include "tests/support/case_name.h"

namespace velkaro {
namespace {

struct CapacityCase {
    const char* name;
    bool japanese;
    std::string discTitle;
    std::vector<std::string> trackTitles;
    std::u16string notice;
};

class CapacityTable : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(CapacityTable, SaysWhatIsOverAndByHowMuch) {
    const CapacityCase& row = GetParam();
    ConversionOptions options;
    options.Language = row.japanese ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.Title = row.discTitle;
    std::string list;
    for (const std::string& title : row.trackTitles) list += "1. " + title + "\r\n";
    EXPECT_EQ(CapacityNotice(ConvertTrackList(options, list).Lines), row.notice);
}

std::vector<std::string> Titles(std::size_t count, const std::string& title) {
    return std::vector<std::string>(count, title);
}

INSTANTIATE_TEST_SUITE_P(
    Results, CapacityTable,
    ::testing::Values(
        CapacityCase{"Fits", false, "Best", Titles(99, "Song"), u""},
        CapacityCase{"LongestTextTheEnglishBlockTakes", false, std::string(253, 'T'), {"Song"}, u""},
        CapacityCase{"LongestTextTheJapaneseBlockTakes", true, std::string(252, 'T'), {"Song"}, u""},
        CapacityCase{"TooManyTracks", false, "", Titles(120, "S"),
                     u"この変換結果は CD に収まりません.\n"
                     u"・トラックが 120 曲あり, CD に入る 99 曲を 21 曲超えています."},
        // Twelve text bytes to a pack: the titles, 1 + 99 × 31 bytes, take
        // 256 packs; the empty performers 100 bytes, 9; and 3 give the sizes.
        CapacityCase{"TooManyPacks", false, "", Titles(99, std::string(29, 'x') + "1"),
                     u"この変換結果は CD に収まりません.\n"
                     u"・CD-TEXT に 268 パックが要り, 1 ブロックに入る 255 パックを 13 パック超えています."},
        CapacityCase{"DiscTitleTooLongInEnglish",
                     false,
                     std::string(300, 'T'),
                     {"Song"},
                     u"この変換結果は CD に収まりません.\n"
                     u"・ディスクのタイトルは 300 バイトあり, CD-TEXT を読むソフトが受け取る 253 バイトを 47 "
                     u"バイト超えています (長すぎるテキストは 1 個)."},
        CapacityCase{"TrackTitleTooLongInJapanese",
                     true,
                     "",
                     {"Intro", std::string(253, 'x'), std::string(260, 'y')},
                     u"この変換結果は CD に収まりません.\n"
                     u"・トラック 3 のタイトルは 260 バイトあり, CD-TEXT を読むソフトが受け取る 252 バイトを 8 "
                     u"バイト超えています (長すぎるテキストは 2 個)."}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
