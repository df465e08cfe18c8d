#include "forms/dropped_file.h"

#include <string>

#include <gtest/gtest.h>

#include "forms/control_text.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {

struct FileCase {
    const char* name;
    std::string bytes;
    DroppedFile::Outcome outcome;
    // The list the box takes, in code page 932, where the row gives one.
    SjisString list = {};
};

class DroppedFileTable : public test::TempDirTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DroppedFileTable, RefusesWhatIsNotText) {
    const std::filesystem::path path = Dir() / "dropped";
    WriteFile(path, GetParam().bytes);
    const DroppedFile dropped = ReadDroppedFile(path, 10240, ".", "/");
    EXPECT_EQ(dropped.Result, GetParam().outcome);
    if (!GetParam().list.empty()) {
        EXPECT_EQ(EncodeControlText(dropped.Text), GetParam().list);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DroppedFileTable,
    ::testing::Values(FileCase{"Text", "1. A / B\r\n", DroppedFile::Outcome::List},
                      FileCase{"ZeroByte", std::string("\x89PNG\0\0", 6), DroppedFile::Outcome::Refused},
                      FileCase{"Utf16WithItsMark",
                               std::string("\xFF\xFE"
                                           "a\0",
                                           4),
                               DroppedFile::Outcome::List},
                      FileCase{"Utf16WithoutAMark", std::string("a\0b\0", 4), DroppedFile::Outcome::List},
                      // 「1. 夜明け」 and a line break, in either byte order.
                      FileCase{"Utf16LittleEndianJapanese", test::Utf16Bytes(u"1. 夜明け\r\n", false),
                               DroppedFile::Outcome::List, "1. \x96\xE9\x96\xBE\x82\xAF\r\n"},
                      FileCase{"Utf16BigEndianJapanese", test::Utf16Bytes(u"1. 夜明け\r\n", true),
                               DroppedFile::Outcome::List, "1. \x96\xE9\x96\xBE\x82\xAF\r\n"},
                      FileCase{"StrayZeroByte", std::string("1. A\0 / B\r\n", 11), DroppedFile::Outcome::Refused},
                      // The tidy reads beyond what the box holds, and so does the rule.
                      FileCase{"ZeroByteBeyondTheHead", std::string(DroppedHeadBytes(10240), 'a') + '\0',
                               DroppedFile::Outcome::Refused},
                      // What lies beyond what the tidy takes is never read.
                      FileCase{"ZeroByteBeyondTheText", std::string(kDroppedTextByteLimit, 'a') + '\0',
                               DroppedFile::Outcome::List},
                      // A character that the limit cuts is left off whole.
                      FileCase{"KanjiCutAtTheLimit", std::string(kDroppedTextByteLimit - 1, 'a') + test::Utf8(u8"夜明"),
                               DroppedFile::Outcome::List, std::string(kDroppedTextByteLimit - 1, 'a')}),
    test::CaseName());

TEST(DroppedFile, MissingFileIsRefused) {
    const DroppedFile dropped = ReadDroppedFile("no-such-file.txt", 10240, ".", "/");
    EXPECT_EQ(dropped.Result, DroppedFile::Outcome::Refused);
    // The report names the path as it was passed in, here a relative one.
    EXPECT_EQ(dropped.Report, u"ファイル no-such-file.txt を読み込めません.");
}

}  // namespace
}  // namespace velkaro
