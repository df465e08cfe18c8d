/*
 * Writes small files into the test's temporary directory and checks how ReadDroppedFile classifies
 * them. The table compares just the outcome, List or Refused, while the missing-file test also
 * checks the report's exact text.
 */
#include "forms/dropped_file.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace velkaro {
namespace {

struct FileCase {
    const char* name;
    // Rows with zero bytes pass an explicit length, since a plain literal would end at its first
    // zero.
    std::string bytes;
    DroppedFile::Outcome outcome;
};

class DroppedFileTable : public test::TempDirTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DroppedFileTable, RefusesWhatIsNotText) {
    const std::filesystem::path path = Dir() / "dropped";
    WriteFile(path, GetParam().bytes);
    // The 10240 here must match the one given to DroppedHeadBytes in the last row, which puts its
    // zero byte just past the head that is read.
    EXPECT_EQ(ReadDroppedFile(path, 10240, ".", "/").Result, GetParam().outcome);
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
                      FileCase{"Utf16WithoutAMark", std::string("a\0b\0", 4), DroppedFile::Outcome::Refused},
                      // What lies beyond what the box can hold is never read.
                      FileCase{"ZeroByteBeyondTheHead", std::string(DroppedHeadBytes(10240), 'a') + '\0',
                               DroppedFile::Outcome::List}),
    test::CaseName());

TEST(DroppedFile, MissingFileIsRefused) {
    const DroppedFile dropped = ReadDroppedFile("no-such-file.txt", 10240, ".", "/");
    EXPECT_EQ(dropped.Result, DroppedFile::Outcome::Refused);
    // The report names the path as it was passed in, here a relative one.
    EXPECT_EQ(dropped.Report, u"ファイル no-such-file.txt を読み込めません.");
}

}  // namespace
}  // namespace velkaro
