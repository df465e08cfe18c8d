#include "paste/shop_remarks.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using test::Utf8;

struct RemarkCase {
    const char* name;
    std::u8string_view inside;
    bool remark;
};

void PrintTo(const RemarkCase& row, std::ostream* out) {
    *out << row.name;
}

class IsReleaseRemark : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(IsReleaseRemark, TellsTheShopsWordsFromTheTitles) {
    EXPECT_EQ(paste::IsReleaseRemark(Utf8(GetParam().inside)), GetParam().remark);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, IsReleaseRemark,
    ::testing::Values(
        RemarkCase{"YearAndSingle", u8"2011年セカンドシングル", true}, RemarkCase{"Debut", u8"デビュー曲", true},
        RemarkCase{"CouplingOfASingle", u8"3rdシングル「月の船」カップリング曲", true},
        RemarkCase{"TieIn", u8"映画「遠い灯」タイアップ曲", true},
        RemarkCase{"ThemeOfADrama", u8"ドラマ「青い坂道」主題歌", true}, RemarkCase{"YearAlone", u8"2014年", true},
        // 年 without digits before it is a word of a title: 「少年の日」.
        RemarkCase{"YearMarkInAWord", u8"少年の日", false}, RemarkCase{"TitlesOwnBrackets", u8"おかえり", false},
        // Latin words are no Japanese shop's remark; versions are told apart before.
        RemarkCase{"EnglishSingle", u8"Single Version", false}, RemarkCase{"EnglishYear", u8"2011 Remaster", false}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
