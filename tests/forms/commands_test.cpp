/*
 * Tests the commands behind the form without opening a window. ConvertBoxes is given option values
 * and the input text, and its result says what each text box should show. WithFullStop is checked
 * on its own and again as the ending of a save error. SaveWithReport takes its path and its notice
 * through callbacks, so the tests stand in for the dialogs and see which of the two ways a problem
 * is reported.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/cdtext.h"
#include "forms/main_form_commands.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace velkaro {
namespace {

struct ConvertCase {
    const char* name;
    OptionControls controls;
    SjisString before;
    // Empty when the input box is to be left alone; a value means that its text is replaced by the
    // folded list.
    std::optional<SjisString> folded;
    SjisString after;
};

// The first value is the language choice: 0 gives an [EN] block and 1 a [JP] block.
OptionControls English() {
    return {0, "Best", "Band", false, ".", "/"};
}

OptionControls Japanese() {
    return {1, "Best", "Band", false, ".", "/"};
}

// With this option the line is not split at the slash: "1. A / B" gives the title "A / B", and the
// artist is the disc's, Band.
OptionControls AllSet() {
    OptionControls controls = English();
    controls.AllSet = true;
    return controls;
}

class ConvertBoxesTable : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertBoxesTable, FillsTheBoxes) {
    const ConvertCase& row = GetParam();
    const ConvertedBoxes boxes = ConvertBoxes(row.controls, row.before);
    EXPECT_EQ(boxes.BeforeText, row.folded);
    EXPECT_EQ(boxes.AfterText, row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ConvertBoxesTable,
    ::testing::Values(ConvertCase{"EmptyInputGivesTheHeader", English(), "", std::nullopt,
                                  "[EN]\r\n00M=Best\r\n00A=Band\r\n"},
                      ConvertCase{"JapaneseKeepsTheInput", Japanese(), "1. \x82\x60 / B", std::nullopt,
                                  "[JP]\r\n00M=Best\r\n00A=Band\r\n01M=\x82\x60\r\n01A=B\r\n"},
                      // Ａ (0x82 0x60) folds to A, and the input box shows the folded list.
                      ConvertCase{"EnglishFoldsTheInput", English(), "1. \x82\x60 / B", SjisString("1. A / B"),
                                  "[EN]\r\n00M=Best\r\n00A=Band\r\n01M=A\r\n01A=B\r\n"},
                      ConvertCase{"NothingToFoldLeavesTheInput", English(), "1. A / B", std::nullopt,
                                  "[EN]\r\n00M=Best\r\n00A=Band\r\n01M=A\r\n01A=B\r\n"},
                      ConvertCase{"AllSetGivesTheDiscArtist", AllSet(), "1. A / B", std::nullopt,
                                  "[EN]\r\n00M=Best\r\n00A=Band\r\n01M=A / B\r\n01A=Band\r\n"}),
    test::CaseName());

TEST(AllSetRule, GreysTheArtistSeparatorWhileChecked) {
    EXPECT_TRUE(ArtistQuotationEnabled(false));
    EXPECT_FALSE(ArtistQuotationEnabled(true));
}

struct FullStopCase {
    const char* name;
    std::u16string text;
    std::u16string shown;
};

class FullStopTable : public ::testing::TestWithParam<FullStopCase> {};

// The last character decides. A slash (U+002F) lies just above the full stop (U+002E) and gets
// one, while a hyphen (U+002D), a parenthesis or a blank lies below and does not. Empty text stays
// empty.
TEST_P(FullStopTable, AddsOneAfterCharactersAboveTheFullStop) {
    EXPECT_EQ(WithFullStop(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FullStopTable,
    ::testing::Values(FullStopCase{"Letter", u"error", u"error."}, FullStopCase{"FullStop", u"done.", u"done."},
                      FullStopCase{"Blank", u"x ", u"x "}, FullStopCase{"Parenthesis", u"(x)", u"(x)"},
                      FullStopCase{"Hyphen", u"x-", u"x-"}, FullStopCase{"Slash", u"a/", u"a/."},
                      FullStopCase{"DoubleByte", u"エラー", u"エラー."}, FullStopCase{"Empty", u"", u""},
                      // A rich text box's paragraph break is a line break, which takes none.
                      FullStopCase{"ParagraphSeparator", u"x\u2029", u"x\u2029"}),
    test::CaseName());

class SaveWithReportTest : public test::TempDirTest {};

TEST_F(SaveWithReportTest, WritesTheTidiedBox) {
    // 0x81 0x40 is the full-width blank; it is removed from the line's end, while the ASCII blank
    // before it stays.
    TextResultBox box("01M=Song \x81\x40\r\n");
    const auto path = Dir() / "list.txt";
    const auto report = SaveWithReport(
        box, [&] { return std::optional(path); }, [](const SjisString&) { FAIL() << "no notice expected"; });
    EXPECT_FALSE(report.has_value());
    EXPECT_EQ(ReadFile(path), "01M=Song \r\n");
}

TEST_F(SaveWithReportTest, AnEmptyBoxIsANoticeNotAnError) {
    TextResultBox box("");
    SjisString notice;
    const auto report = SaveWithReport(
        box, [] { return std::optional<std::filesystem::path>(); }, [&](const SjisString& text) { notice = text; });
    EXPECT_FALSE(report.has_value());
    EXPECT_EQ(notice, kNothingToSaveText);
}

TEST_F(SaveWithReportTest, AMissingFolderIsReportedWithThePathAndAFullStop) {
    TextResultBox box("[EN]\r\n");
    const auto path = Dir() / "missing" / "list.txt";
    const auto report = SaveWithReport(
        box, [&] { return std::optional(path); }, [](const SjisString&) {});
    // An ASSERT, because the report is dereferenced below.
    ASSERT_TRUE(report.has_value());
    std::filesystem::path shown = path;
    // make_preferred changes the path in place, hence the copy; the message shows the platform's
    // own separators.
    EXPECT_EQ(*report, u"ファイル " + shown.make_preferred().u16string() + u" を作成できません.");
}

}  // namespace
}  // namespace velkaro
