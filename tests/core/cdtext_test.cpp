#include "core/cdtext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/case_name.h"
#include "tests/support/sjis_chars.h"
#include "tests/support/temp_dir.h"

namespace velkaro {
namespace {
using namespace test;

struct TidyCase {
    const char* name;
    SjisString line;
    SjisString expected;
};

class TidyForSaveTest : public ::testing::TestWithParam<TidyCase> {};

TEST_P(TidyForSaveTest, Tidies) {
    EXPECT_EQ(TidyForSave(GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TidyForSaveTest,
    ::testing::Values(
        TidyCase{"TrailingIdeographicSpace", "01M=Song" + kIdeographicSpace, "01M=Song"},
        TidyCase{"IdeographicSpaceThenBlank", "01M=Song" + kIdeographicSpace + " ", "01M=Song"},
        TidyCase{"TwoIdeographicSpacesKeepOne", "x" + kIdeographicSpace + kIdeographicSpace, "x" + kIdeographicSpace},
        TidyCase{"LeadingIdeographicSpaceStays", kIdeographicSpace + "03A=X", kIdeographicSpace + "03A=X"},
        TidyCase{"BlankBeforeIdeographicSpaceStays", "01M=Song " + kIdeographicSpace, "01M=Song "},
        TidyCase{"BlankAfterEqualsStays", "00M= Best ", "00M= Best"},
        TidyCase{"MeAtStaysWhole", "01M=" + kMe + "@", "01M=" + kMe + "@"}, TidyCase{"OnlyBlanks", "  \t", ""}),
    CaseName());

struct FullStopCase {
    const char* name;
    SjisString text;
    bool expected;
};

class NeedsFullStopTest : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(NeedsFullStopTest, FollowsTheLastCharactersByteOrder) {
    EXPECT_EQ(NeedsFullStop(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NeedsFullStopTest,
                         ::testing::Values(FullStopCase{"Letter", "error", true},
                                           FullStopCase{"FullStop", "done.", false}, FullStopCase{"Blank", "a ", false},
                                           FullStopCase{"Empty", "", false},
                                           // ソ ends in 0x5C: a double-byte character always takes one.
                                           FullStopCase{"DoubleByte", "a" + kSo, true}),
                         CaseName());

// Records what the save procedure asked of its surroundings.
class SaveResultTest : public TempDirTest {
protected:
    std::optional<std::filesystem::path> chosen_;
    int dialogs_ = 0;
    std::vector<SjisString> notices_;

    bool Save(ResultBox& box) {
        return SaveResult(
            box,
            [this] {
                ++dialogs_;
                return chosen_;
            },
            [this](const SjisString& message) { notices_.push_back(message); });
    }
};

TEST_F(SaveResultTest, EmptyBoxIsRefusedWithoutADialog) {
    TextResultBox box("");
    EXPECT_FALSE(Save(box));
    EXPECT_EQ(dialogs_, 0);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0], kNothingToSaveText);
    EXPECT_EQ(notices_[0].back(), '.');
}

TEST_F(SaveResultTest, CancelledDialogLeavesTheBoxAlone) {
    TextResultBox box("01M=Song \r\n");
    EXPECT_FALSE(Save(box));
    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(box.Text(), "01M=Song \r\n");
    EXPECT_TRUE(notices_.empty());
}

TEST_F(SaveResultTest, TidiesTheBoxThenWritesItsText) {
    chosen_ = Dir() / "disc.txt";
    TextResultBox box("[EN]\r\n00M= Best \r\n01M=Song" + kIdeographicSpace + " \r\n" + kIdeographicSpace + "01A=X\r\n");
    ASSERT_TRUE(Save(box));
    const SjisString expected = "[EN]\r\n00M= Best\r\n01M=Song\r\n" + kIdeographicSpace + "01A=X\r\n";
    EXPECT_EQ(box.Text(), expected);
    EXPECT_EQ(ReadFile(*chosen_), expected);
}

TEST_F(SaveResultTest, BoxOfBlanksIsSavedAsEmptyLines) {
    chosen_ = Dir() / "blank.txt";
    TextResultBox box("  \r\n\t\r\n");
    ASSERT_TRUE(Save(box));
    EXPECT_EQ(ReadFile(*chosen_), "\r\n\r\n");
}

TEST_F(SaveResultTest, LastLineWithoutBreakIsWrittenWithout) {
    chosen_ = Dir() / "edited.txt";
    TextResultBox box("01M=a \r\n01A=b ");
    ASSERT_TRUE(Save(box));
    EXPECT_EQ(ReadFile(*chosen_), "01M=a\r\n01A=b");
}

TEST_F(SaveResultTest, FailureKeepsTheTidiedLinesAndThrows) {
    chosen_ = Dir() / "missing" / "disc.txt";
    TextResultBox box("01M=a \r\n");
    try {
        Save(box);
        FAIL() << "expected SaveError";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.Failure(), SaveFailure::CannotCreate);
        EXPECT_EQ(error.Path(), *chosen_);
    }
    EXPECT_EQ(box.Text(), "01M=a\r\n");
}

}  // namespace
}  // namespace velkaro
