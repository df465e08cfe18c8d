#include <string>

#include <gtest/gtest.h>

#include "forms/dropped_text.h"
#include "tests/support/case_name.h"

namespace velkaro {
namespace {

struct DropCase {
    const char* name;
    std::string bytes;
    std::u16string expected;
};

class DroppedTextTable : public ::testing::TestWithParam<DropCase> {};

TEST_P(DroppedTextTable, Decodes) {
    EXPECT_EQ(DecodeDroppedText(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DroppedTextTable,
    ::testing::Values(DropCase{"Empty", "", u""}, DropCase{"Utf8", "1. \xE5\xA4\x9C / B\r\n", u"1. 夜 / B\r\n"},
                      DropCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF\xE3\x82\xBD", u"ソ"},
                      DropCase{"Utf8WithMarkKeepsInvalidAsReplacement",
                               "\xEF\xBB\xBF"
                               "a\xFF"
                               "b",
                               u"a\uFFFDb"},
                      DropCase{"Utf16LittleEndian", std::string("\xFF\xFE\xBD\x30\x0D\x00\x0A\x00", 8), u"ソ\r\n"},
                      DropCase{"Utf16BigEndian", std::string("\xFE\xFF\x30\xBD", 4), u"ソ"},
                      // ソ and 表 in code page 932 are no valid UTF-8.
                      DropCase{"CodePage932", "\x83\x5C\x95\x5C\r\n", u"ソ表\r\n"},
                      DropCase{"HalfWidthKatakana", "\xB1\xB2", u"ｱｲ"}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
