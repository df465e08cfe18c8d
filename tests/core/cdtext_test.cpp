#include "core/cdtext.h"
#include "core/converter.h"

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

// A result box over a plain string, as a window's box holds its text.
class StringResultBox : public ResultBox {
public:
    explicit StringResultBox(const SjisString& text)
        : lines_(SplitLines(text)), endsWithBreak_(text.ends_with("\r\n")) {}
    SjisString Text() const override {
        SjisString text;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            text += (i > 0 ? "\r\n" : "") + lines_[i];
        }
        return endsWithBreak_ ? text + "\r\n" : text;
    }
    std::vector<SjisString> Lines() const override { return lines_; }
    void ReplaceLine(std::size_t index, const SjisString& content) override {
        lines_.at(index) = content;
        ++replaced;
    }

    int replaced = 0;

private:
    std::vector<SjisString> lines_;
    bool endsWithBreak_ = false;
};

class SaveResultTest : public TempDirTest {};

TEST_F(SaveResultTest, EmptyBoxIsRefusedWithANotice) {
    std::vector<SjisString> notices;
    const auto notify = [&notices](const SjisString& message) {
        notices.push_back(message);
    };
    EXPECT_FALSE(HasResultToSave(StringResultBox(""), notify));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], kNothingToSaveText);
    EXPECT_EQ(notices[0].back(), '.');
    EXPECT_TRUE(HasResultToSave(StringResultBox("\r\n"), notify));
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(SaveResultTest, TidiesTheBoxThenWritesItsText) {
    const std::filesystem::path chosen = Dir() / "disc.txt";
    StringResultBox box("[EN]\r\n00M= Best \r\n01M=Song" + kIdeographicSpace + " \r\n" + kIdeographicSpace +
                        "01A=X\r\n");
    WriteTidiedResult(box, chosen);
    const SjisString expected = "[EN]\r\n00M= Best\r\n01M=Song\r\n" + kIdeographicSpace + "01A=X\r\n";
    EXPECT_EQ(box.Text(), expected);
    EXPECT_EQ(ReadFile(chosen), expected);
}

TEST_F(SaveResultTest, TidyingReplacesOnlyTheLinesThatChange) {
    StringResultBox box("[EN]\r\n00M= Best \r\n01M=Song\r\n");
    EXPECT_EQ(TidyResultBox(box), (std::vector<SjisString>{"[EN]", "00M= Best", "01M=Song"}));
    EXPECT_EQ(box.replaced, 1);
}

TEST_F(SaveResultTest, BoxOfBlanksIsSavedAsEmptyLines) {
    const std::filesystem::path chosen = Dir() / "blank.txt";
    StringResultBox box("  \r\n\t\r\n");
    WriteTidiedResult(box, chosen);
    EXPECT_EQ(ReadFile(chosen), "\r\n\r\n");
}

TEST_F(SaveResultTest, LastLineWithoutBreakIsWrittenWithout) {
    const std::filesystem::path chosen = Dir() / "edited.txt";
    StringResultBox box("01M=a \r\n01A=b ");
    WriteTidiedResult(box, chosen);
    EXPECT_EQ(ReadFile(chosen), "01M=a\r\n01A=b");
}

TEST_F(SaveResultTest, FailureKeepsTheTidiedLinesAndThrows) {
    const std::filesystem::path chosen = Dir() / "missing" / "disc.txt";
    StringResultBox box("01M=a \r\n");
    try {
        WriteTidiedResult(box, chosen);
        FAIL() << "expected SaveError";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.Failure(), SaveFailure::CannotCreate);
        EXPECT_EQ(error.Path(), chosen);
    }
    EXPECT_EQ(box.Text(), "01M=a\r\n");
}

// The whole procedure, with what it asked of the dialog and the notices.
struct SaveCase {
    const char* name;
    SjisString box;
    bool choose;  // the dialog yields a path (else it is cancelled)
    bool dialogShown;
    bool written;
    SjisString boxAfter;  // the box's text afterwards, and the file's when written
    std::vector<SjisString> notices;
};

class SaveResultProcedure : public TempDirTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveResultProcedure, AsksNotifiesAndWrites) {
    const SaveCase& row = GetParam();
    StringResultBox box(row.box);
    const std::filesystem::path target = Dir() / "disc.txt";
    bool dialogShown = false;
    std::vector<SjisString> notices;
    const bool written = SaveResult(
        box,
        [&]() -> std::optional<std::filesystem::path> {
            dialogShown = true;
            return row.choose ? std::optional(target) : std::nullopt;
        },
        [&notices](const SjisString& message) { notices.push_back(message); });
    EXPECT_EQ(written, row.written);
    EXPECT_EQ(dialogShown, row.dialogShown);
    EXPECT_EQ(notices, row.notices);
    EXPECT_EQ(box.Text(), row.boxAfter);
    EXPECT_EQ(std::filesystem::exists(target), row.written);
    if (row.written) {
        EXPECT_EQ(ReadFile(target), row.boxAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveResultProcedure,
    ::testing::Values(SaveCase{"EmptyBoxGetsTheNotice", "", true, false, false, "", {SjisString(kNothingToSaveText)}},
                      SaveCase{"CancelledLeavesTheBox", "01M=Song \r\n", false, true, false, "01M=Song \r\n", {}},
                      SaveCase{"ChosenIsTidiedAndWritten",
                               "[EN]\r\n00M= Best \r\n01M=Song" + kIdeographicSpace + "\r\n",
                               true,
                               true,
                               true,
                               "[EN]\r\n00M= Best\r\n01M=Song\r\n",
                               {}},
                      SaveCase{"BlanksOnlyAreNotEmpty", " \r\n", true, true, true, "\r\n", {}}),
    CaseName());

TEST_F(SaveResultTest, ProcedureFailureThrowsAndKeepsTheTidiedLines) {
    StringResultBox box("01M=a \r\n");
    const std::filesystem::path chosen = Dir() / "missing" / "disc.txt";
    EXPECT_THROW(SaveResult(
                     box, [&] { return std::optional(chosen); }, [](const SjisString&) {}),
                 SaveError);
    EXPECT_EQ(box.Text(), "01M=a\r\n");
}

}  // namespace
}  // namespace velkaro
