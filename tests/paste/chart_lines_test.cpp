// The places that open a chart's lines, read alone: what follows them is
// the song, with the chart's own notes left out; a place inside a sentence
// opens nothing.
#include "paste/chart_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using test::Utf8;

struct PlaceCase {
    const char* name;
    std::u8string_view line;
    std::optional<std::u8string_view> song;  // nothing: no chart line
};

void PrintTo(const PlaceCase& row, std::ostream* out) {
    *out << row.name;
}

class ChartPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ChartPlace, OpensTheSong) {
    const PlaceCase& row = GetParam();
    const std::string line = Utf8(row.line);
    const std::optional<std::string_view> song = paste::ChartSong(line);
    ASSERT_EQ(song.has_value(), row.song.has_value());
    if (song) {
        EXPECT_EQ(std::string(*song), Utf8(*row.song));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChartPlace,
    ::testing::Values(
        PlaceCase{"PlaceAndBlanks", u8"1位  オレンジ(灰島レン)", u8"オレンジ(灰島レン)"},
        PlaceCase{"OrdinalAndColon", u8"第3位：森野ことり『ガーベラ』", u8"森野ことり『ガーベラ』"},
        PlaceCase{"FullWidthDigits", u8"１２位 白夜 / Blue Harbor", u8"白夜 / Blue Harbor"},
        PlaceCase{"MoveNoteThenQuote", u8"2位(↑圏外)「雨やどり」(ミッドナイトバス)",
                  u8"「雨やどり」(ミッドナイトバス)"},
        PlaceCase{"LastPlaceNote", u8"4位(↓3位)「星屑ララバイ」(高瀬ようこ)", u8"「星屑ララバイ」(高瀬ようこ)"},
        PlaceCase{"NewNoteGlued", u8"5位(NEW)恋のフライト", u8"恋のフライト"},
        PlaceCase{"MoveBeforeThePlace", u8"(13)↑  5位、星野みなと「世界にひとつの星」(2003/3/5)…1.2万枚",
                  u8"星野みなと「世界にひとつの星」"},
        PlaceCase{"NewBeforeThePlace", u8"NEW   1位、灰島レン「パノラマ」…16.3万枚", u8"灰島レン「パノラマ」"},
        PlaceCase{"WeeksNote", u8"1位(2) JY「好きな人のいる場所」(5週目・レンタル開始9月17日)",
                  u8"JY「好きな人のいる場所」"},
        PlaceCase{"BracketedPlace", u8"【第1位】「ひかりの道」ネオンズ48", u8"「ひかりの道」ネオンズ48"},
        // A bracket of the song's own after a blank stays with it.
        PlaceCase{"SongOpensWithABracket", u8"1位 (I Can't) Stop", u8"(I Can't) Stop"},
        PlaceCase{"PlaceInASentence", u8"1位は2年連続で灰島レンの「オレンジ」となりました。", std::nullopt},
        PlaceCase{"RangeHeading", u8"1位〜10位", std::nullopt}, PlaceCase{"PlaceAlone", u8"3位", std::nullopt},
        PlaceCase{"NumberedLine", u8"1. オレンジ / 灰島レン", std::nullopt},
        PlaceCase{"YearNotPlace", u8"2019年上半期ランキング", std::nullopt}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
