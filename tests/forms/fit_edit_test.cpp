#include <string>

#include <gtest/gtest.h>

#include "forms/fit_edit.h"
#include "tests/support/case_name.h"

namespace velkaro {
namespace {

struct FitCase {
    const char* name;
    std::u16string before;
    std::u16string after;
    std::size_t limit;
    bool singleLine;
    std::u16string lineBreak;
    // The control's text once a needed fix is made.
    std::u16string expected;
};

class FitEditTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitEditTable, LeavesTheTextWithinTheLimit) {
    const FitCase& row = GetParam();
    const FittedEdit fit = FitEdit(row.before, row.after, row.limit, row.singleLine, row.lineBreak);
    std::u16string text = row.after;
    if (fit.NeedsFix) {
        text.replace(fit.Start, fit.Length, fit.Inserted);
    }
    EXPECT_EQ(text, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FitEditTable,
    ::testing::Values(FitCase{"FitsUntouched", u"ab", u"abc", 3, false, u"\n", u"abc"},
                      FitCase{"CutAtTheLimit", u"", u"abcdef", 4, false, u"\n", u"abcd"},
                      // 表 is two bytes: at 3 bytes only one of the two fits, never half of one.
                      FitCase{"DoubleByteNotSplit", u"a", u"a表表", 4, false, u"\n", u"a表"},
                      FitCase{"InsertionInTheMiddle", u"ae", u"abcde", 3, false, u"\n", u"abe"},
                      FitCase{"SurrogatePairWhole", u"", u"a\U0001F600", 10, false, u"\n", u"a?"},
                      FitCase{"SurrogatePairAfterAnother", u"\U0001F600", u"\U0001F600\U0001F601", 10, false, u"\n",
                              u"\U0001F600?"},
                      FitCase{"OneLineCutAtTheBreak", u"", u"ab\r\ncd", 256, true, u"\n", u"ab"},
                      FitCase{"OneLineCutAtALoneLf", u"x", u"xab\ncd", 256, true, u"\r\n", u"xab"},
                      FitCase{"QtLineBreaksStayLf", u"", u"a\nb", 10, false, u"\n", u"a\nb"},
                      FitCase{"Win32LineBreaksStayCrLf", u"", u"a\r\nb", 10, false, u"\r\n", u"a\r\nb"},
                      FitCase{"LoneLfBecomesCrLfForWin32", u"", u"a\nb", 10, false, u"\r\n", u"a\r\nb"},
                      // A line break is two bytes and is never cut in half.
                      FitCase{"LineBreakNotSplit", u"", u"ab\r\ncd", 3, false, u"\r\n", u"ab"},
                      // A rich text box's paragraph break counts as the line break it shows.
                      FitCase{"ParagraphSeparatorIsALineBreak", u"", u"a\u2029b", 10, false, u"\n", u"a\u2029b"},
                      FitCase{"ParagraphSeparatorCountsTwoBytes", u"", u"a\u2029b", 2, false, u"\n", u"a"},
                      FitCase{"FullTextTakesNothing", u"abc", u"abXc", 3, false, u"\n", u"abc"},
                      // A text shown beyond the limit may be edited, but an insertion cannot grow it.
                      FitCase{"OverTheLimitAlready", u"abcdef", u"abcdefg", 4, false, u"\n", u"abcdef"},
                      FitCase{"DeletionAccepted", u"abcdef", u"abef", 4, false, u"\n", u"abef"},
                      FitCase{"UnmappableBecomesQuestionMark", u"", u"\u0E01", 10, false, u"\n", u"?"},
                      // The box shows what the file will hold: 0x81 0x60 reads back as U+FF5E.
                      FitCase{"WaveDashAsItsCodePage932Form", u"", u"\u301C", 2, false, u"\n", u"\uFF5E"}),
    test::CaseName());

struct LeftOutCase {
    const char* name;
    std::u16string before;
    std::u16string after;
    std::size_t limit;
    bool singleLine;
    std::size_t leftOut;
};

class LeftOutTable : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(LeftOutTable, CountsWhatAPasteLost) {
    const LeftOutCase& row = GetParam();
    EXPECT_EQ(FitEdit(row.before, row.after, row.limit, row.singleLine, u"\n").LeftOutBytes, row.leftOut);
}

INSTANTIATE_TEST_SUITE_P(Forms, LeftOutTable,
                         ::testing::Values(LeftOutCase{"Fits", u"", u"abc", 3, true, 0},
                                           LeftOutCase{"PasteCut", u"a", u"abcdef", 3, true, 3},
                                           // 表 is two bytes: the one that no longer fits whole is left out whole.
                                           LeftOutCase{"DoubleByte", u"", u"表表", 3, true, 2},
                                           // The lines after the first go by design, not for the limit.
                                           LeftOutCase{"OneLineOfSeveral", u"", u"ab\ncd", 10, true, 0},
                                           // A key typed at the limit is no news.
                                           LeftOutCase{"OneTypedCharacter", u"abc", u"abcd", 3, true, 0},
                                           LeftOutCase{"OneTypedSurrogatePair", u"abc", u"abc\U0001F600", 3, true, 0}),
                         test::CaseName());

}  // namespace
}  // namespace velkaro
