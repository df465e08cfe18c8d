/*
 * Checks the decoding of dropped bytes into UTF-16 and, below that, the outcome of reading a whole
 * file. DecodeDroppedText is called directly on byte strings, with a flag that says whether the
 * bytes are a complete file or the head of a longer one. ReadDroppedFile works on real files in a
 * temporary directory and is judged by its Result alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "forms/dropped_text.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace velkaro {
namespace {

struct DropCase {
    const char* name;
    std::string bytes;
    std::u16string expected;
    // False for the head of a longer file.
    bool whole = true;
};

class DroppedTextTable : public ::testing::TestWithParam<DropCase> {};

TEST_P(DroppedTextTable, Decodes) {
    EXPECT_EQ(DecodeDroppedText(GetParam().bytes, GetParam().whole), GetParam().expected);
}

// A byte order mark settles the encoding, even if invalid bytes follow it. Without one, valid
// UTF-8 is read as such and the rest as code page 932. A cut at the end depends on the flag: 83 5C
// 83 gives ソ for a head, but ソ and U+FFFD for a whole file. In the surrogate row the seven bytes
// end one byte into the second half of a pair, so the first half is dropped too and "a" remains.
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
                      DropCase{"HalfWidthKatakana", "\xB1\xB2", u"ｱｲ"},
                      // A head cut inside a character leaves the character off.
                      DropCase{"HeadCutInUtf8StaysUtf8", "\xE6\x9B\xB2\xE6\x9B", u"曲", false},
                      DropCase{"HeadCutInUtf8AfterAMark",
                               "\xEF\xBB\xBF"
                               "a\xF0\x9F",
                               u"a", false},
                      DropCase{"HeadCutInASurrogatePair",
                               std::string("\xFF\xFE"
                                           "a\0\x3D\xD8\x00",
                                           7),
                               u"a", false},
                      DropCase{"HeadCutAfterALeadByte", "\x83\x5C\x83", u"ソ", false},
                      DropCase{"WholeFileEndingInALeadByte", "\x83\x5C\x83", u"ソ\uFFFD"}),
    test::CaseName());

struct FileCase {
    const char* name;
    // Held as std::string so that a row can carry zero bytes with an explicit length.
    std::string bytes;
    DroppedFile::Outcome outcome;
};

class DroppedFileTable : public test::TempDirTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DroppedFileTable, RefusesWhatIsNotText) {
    const std::filesystem::path path = Dir() / "dropped";
    WriteFile(path, GetParam().bytes);
    EXPECT_EQ(ReadDroppedFile(path, 10240).Result, GetParam().outcome);
}

// Zero bytes are what separates the outcomes: UTF-16 has them in plain letters, so "a" and "b" in
// UTF-16 pass as text with the mark FF FE and fail without it.
INSTANTIATE_TEST_SUITE_P(
    Forms, DroppedFileTable,
    ::testing::Values(FileCase{"Text", "1. A / B\r\n", DroppedFile::Outcome::Text},
                      FileCase{"ZeroByte", std::string("\x89PNG\0\0", 6), DroppedFile::Outcome::NotText},
                      FileCase{"Utf16WithItsMark",
                               std::string("\xFF\xFE"
                                           "a\0",
                                           4),
                               DroppedFile::Outcome::Text},
                      FileCase{"Utf16WithoutAMark", std::string("a\0b\0", 4), DroppedFile::Outcome::NotText},
                      // What lies beyond what the box can hold is never read.
                      FileCase{"ZeroByteBeyondTheHead", std::string(DroppedHeadBytes(10240), 'a') + '\0',
                               DroppedFile::Outcome::Text}),
    test::CaseName());

TEST(DroppedFile, MissingFileIsUnreadable) {
    // A file that cannot be opened has its own outcome, apart from NotText for one that was read
    // and turned down.
    EXPECT_EQ(ReadDroppedFile("no-such-file.txt", 10240).Result, DroppedFile::Outcome::Unreadable);
}

}  // namespace
}  // namespace velkaro
