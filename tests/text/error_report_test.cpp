#include <string>

#include <gtest/gtest.h>

#include "core/save_messages.h"
#include "tests/support/case_name.h"
#include "tests/support/utf8.h"
#include "text/error_report.h"

namespace velkaro {
namespace {

using test::Utf8;

struct ReportCase {
    const char* name;
    std::string text;
    std::u16string path;
    std::u16string expected;
};

class ErrorReportTable : public ::testing::TestWithParam<ReportCase> {};

// The window shows the UTF-16 report, the tool prints the UTF-8 one: the two
// must say the same.
TEST_P(ErrorReportTable, SaysTheSameInUtf16AndUtf8) {
    const ReportCase& row = GetParam();
    EXPECT_EQ(ErrorReport(row.text, row.path), row.expected);
    EXPECT_EQ(ErrorReportUtf8(row.text, Utf8(std::u16string_view(row.path))), Utf8(std::u16string_view(row.expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Text, ErrorReportTable,
    ::testing::Values(ReportCase{"CannotCreate", std::string(kCannotCreateFileText), u"/tmp/x/disc.txt",
                                 u"ファイル /tmp/x/disc.txt を作成できません."},
                      ReportCase{"CannotCreateJapanesePath", std::string(kCannotCreateFileText),
                                 u"/tmp/曲/ディスク〜.txt", u"ファイル /tmp/曲/ディスク〜.txt を作成できません."},
                      ReportCase{"StreamWriteError", std::string(kStreamWriteErrorText), u"",
                                 u"ストリームへの書き込みエラー."},
                      // The full stop is judged on the text with the path in it.
                      ReportCase{"PathLastEndsWithFullStop", "x %s", u"a.", u"x a."},
                      ReportCase{"PathLastEndsWithSlash", "x %s", u"a/", u"x a/."},
                      ReportCase{"NoPlaceholderIgnoresThePath", "done.", u"/tmp", u"done."}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
