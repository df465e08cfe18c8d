// Lines of credits as Japanese pages set them under a track, told from
// tracks and from a track's performer.
#include <gtest/gtest.h>

#include <string>

#include "paste/pasted_line.h"

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using test::Utf8;

struct CreditCase {
    const char* name;
    std::u8string_view line;
    bool credits;
};

void PrintTo(const CreditCase& row, std::ostream* out) {
    *out << row.name;
}

class CreditListLine : public ::testing::TestWithParam<CreditCase> {};

TEST_P(CreditListLine, IsReadAsCreditsOrLeftAlone) {
    const CreditCase& row = GetParam();
    const std::string text = Utf8(row.line);
    const paste::PastedLine line = paste::ReadPastedLine(text, ".");
    EXPECT_EQ(line.Kind == paste::LineKind::Credit, row.credits) << static_cast<int>(line.Kind);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CreditListLine,
    ::testing::Values(
        CreditCase{"JoinedRolesAndSlashes", u8"作詞・歌唱 白石まどか / 作編曲 秋野すばる / ミックス Rio / ギター 佐藤",
                   true},
        CreditCase{"IndentedUnderATrack", u8"  作詞 七瀬 / 作曲 和泉 / イラスト くろば", true},
        CreditCase{"IdeographicSpaceBetweenPairs", u8"作詞・作曲・編曲 秋野すばる　ミックス・マスタリング Rio", true},
        CreditCase{"SlashJoinsTwoRoles", u8"作詞/作曲 水無月レイ　ミックス 宵待", true},
        CreditCase{"FullWidthSlashesAndColons", u8"作詞：七瀬／作曲：和泉／編曲：葛城", true},
        CreditCase{"JoinedRolesWithAColon", u8"作詞・歌唱：水谷ケイ", true},
        CreditCase{"OneJoinedRoleAlone", u8"作詞・作曲 秋野すばる", true},
        CreditCase{"BulletedUnderATrack", u8"- 作編曲 秋野すばる / マスタリング Rio", true},
        // A title opening with a role word is a title: one role and its "name" alone.
        CreditCase{"TitleOpeningWithARoleWord", u8"ギター 弾きの夜", false},
        CreditCase{"TitleAndArtistWithARoleWord", u8"ギター 弾き / 佐藤", false},
        CreditCase{"RoleWordInsideAWord", u8"ミックスジュース / 果汁100", false},
        CreditCase{"EnglishWordsNeedTheirColon", u8"Guitar Hero / Bass Drum", false},
        CreditCase{"TitleThenArtist", u8"青春の空 / 秋野すばる feat. 白石まどか", false},
        CreditCase{"TalkOpeningWithARole", u8"イラスト は 友人 の くろば さん に 描いて もらいました", false}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
