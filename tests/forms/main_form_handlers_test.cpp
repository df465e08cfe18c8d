#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/byte_limits.h"
#include "core/cdtext.h"
#include "core/cdtext_pack_file.h"
#include "core/converter.h"
#include "forms/control_text.h"
#include "forms/main_form_handlers.h"
#include "forms/main_form_layout.h"
#include "forms/save_filters.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utf8.h"
#include "text/error_report.h"

namespace velkaro {
namespace {

// The window as the handlers see it: controls as texts and states, the
// dialogs as recorders. Texts use "\n" for their line breaks, as Qt's boxes do.
class FakeView : public MainFormView {
public:
    // The texts start as the layout designs them, so a test that sets no separators works with "."
    // and "/". This also creates the keys that the members below reach with at(), which throws for
    // a name the layout lacks.
    FakeView() {
        for (const ControlDesign& control : MainFormControls()) {
            texts[std::string(control.Name)] = std::u16string(control.Text);
        }
    }

    // The layout rows' names, which the tests read the controls by.
    static std::string Row(TextBox box) { return box == TextBox::List ? "BeforeMemo" : "AfterMemo"; }
    static std::string Row(LineEdit edit) {
        switch (edit) {
        case LineEdit::DiscTitle:
            return "TitleEdit";
        case LineEdit::DiscArtist:
            return "ArtistEdit";
        case LineEdit::TitleSeparator:
            return "TitleQuotationEdit";
        case LineEdit::ArtistSeparator:
            return "ArtistQuotationEdit";
        }
        throw std::logic_error("no such edit");
    }
    static std::string Row(Choice choice) {
        return choice == Choice::AllTracksDiscArtist ? "AllSetCheckBox" : "LanguageJapaneseRadio";
    }

    std::u16string Text(TextBox box) const override { return texts.at(Row(box)); }
    void ShowWhole(TextBox box, std::u16string_view text, std::size_t bytes) override {
        texts.at(Row(box)) = text;
        shownBytes[Row(box)] = bytes;
    }
    void ReplaceLine(TextBox box, std::size_t index, std::u16string_view text) override {
        std::u16string& whole = texts.at(Row(box));
        std::size_t start = 0;
        for (std::size_t i = 0; i < index; ++i) start = whole.find(u'\n', start) + 1;
        const std::size_t end = whole.find(u'\n', start);
        whole.replace(start, end == std::u16string::npos ? std::u16string::npos : end - start, text);
    }
    void ReplaceAllUndoably(TextBox box, std::u16string_view text, std::size_t bytes) override {
        undoText[Row(box)] = texts.at(Row(box));
        texts.at(Row(box)) = text;
        shownBytes[Row(box)] = bytes;
    }
    // The box's own undo after an undoable replacement, one step as a Win32
    // edit's: the text it replaced comes back, and a second undo takes that
    // back again.
    void Undo(TextBox box) override {
        if (undoText.contains(Row(box))) std::swap(texts.at(Row(box)), undoText.at(Row(box)));
    }
    std::u16string Text(LineEdit edit) const override { return texts.at(Row(edit)); }
    void SetText(LineEdit edit, std::u16string_view text) override { texts.at(Row(edit)) = text; }
    void SetEnabled(LineEdit edit, bool on) override { enabled[Row(edit)] = on; }
    bool Checked(Choice choice) const override { return checked.contains(Row(choice)); }
    std::u16string ClipboardText() const override { return clipboard; }
    bool SelectsAll(TextBox box) const override { return texts.at(Row(box)).empty() || allSelected; }
    void PasteAtCaret(TextBox box) override { texts.at(Row(box)) += clipboard; }
    void SetChecked(Choice choice, bool on) override {
        if (on) {
            checked.insert(Row(choice));
        } else {
            checked.erase(Row(choice));
        }
    }
    std::optional<std::filesystem::path> ChooseOpenFile(const std::filesystem::path& start) override {
        openStarts.push_back(start);
        return opened;
    }
    std::optional<ChosenFile> ChooseSaveFile(const SaveDialogStart& start) override {
        starts.push_back(start);
        if (throwInDialog) throw std::runtime_error(throwInDialog);
        return chosen;
    }
    void ShowNotice(std::u16string_view text) override { notices.emplace_back(text); }
    void ShowError(std::u16string_view text) override { errors.emplace_back(text); }
    std::u16string SystemText(const char* text) const override {
        return std::u16string(text, text + std::char_traits<char>::length(text));
    }
    void Close() override { ++closes; }
    void ShowAbout() override { ++abouts; }

    std::map<std::string, std::u16string> texts;
    std::map<std::string, std::size_t> shownBytes;
    std::map<std::string, std::u16string> undoText;
    std::map<std::string, bool> enabled;
    std::set<std::string> checked;
    std::u16string clipboard;
    bool allSelected = false;
    std::optional<ChosenFile> chosen;
    const char* throwInDialog = nullptr;
    std::vector<SaveDialogStart> starts;
    std::optional<std::filesystem::path> opened;
    std::vector<std::filesystem::path> openStarts;
    std::vector<std::u16string> notices;
    std::vector<std::u16string> errors;
    int closes = 0;
    int abouts = 0;
};

// Only the multi-line boxes show a text beyond their limit, have their lines
// replaced or take a paste: an edit, or a control's name, does not compile.
template <typename Control>
concept TakesWholeText = requires(MainFormView& view, Control control) {
    view.ShowWhole(control, u"", 0);
    view.ReplaceAllUndoably(control, u"", 0);
    view.ReplaceLine(control, 0, u"");
    view.Undo(control);
};
static_assert(TakesWholeText<TextBox>);
static_assert(!TakesWholeText<LineEdit> && !TakesWholeText<Choice> && !TakesWholeText<std::string_view>);

std::u16string Number(std::size_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

class MainFormHandlersTest : public test::TempDirTest {
protected:
    // Declared before form, which is built with a reference to it, and so also destroyed after it.
    FakeView view;
    // The line break has to match the one FakeView::ReplaceLine searches for.
    MainFormHandlers form{view, u"\n"};
};

struct ConvertCase {
    const char* name;
    bool japanese;
    bool allSet;
    std::u16string before;
    // The input box after the conversion. It differs from before where the English block folds
    // full-width letters.
    std::u16string shownBefore;
    std::u16string after;
};

class ConvertTable : public MainFormHandlersTest, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertTable, FillsTheBoxesFromTheControls) {
    const ConvertCase& row = GetParam();
    view.texts["TitleEdit"] = u"Best";
    view.texts["ArtistEdit"] = u"Band";
    view.texts["BeforeMemo"] = row.before;
    // Some earlier content, to show that the result replaces what the box held and is not added to
    // it.
    view.texts["AfterMemo"] = u"typed by hand";
    if (row.japanese) view.checked.insert("LanguageJapaneseRadio");
    if (row.allSet) view.checked.insert("AllSetCheckBox");
    form.Convert();
    EXPECT_EQ(view.texts["BeforeMemo"], row.shownBefore);
    // Shown only when folding changed it.
    EXPECT_EQ(view.shownBytes.contains("BeforeMemo"), row.before != row.shownBefore);
    EXPECT_EQ(view.texts["AfterMemo"], row.after);
    EXPECT_TRUE(view.errors.empty());
}

// A track takes its number from its line, not from its position: the third row's input has a blank
// second line and "3.", and the result goes from 01 to 03 with no entry for 02. With the disc
// artist set for all tracks the artist separator is not applied, so "A / B" stays whole as the
// title and "Band" becomes the track's artist.
INSTANTIATE_TEST_SUITE_P(
    Handlers, ConvertTable,
    ::testing::Values(ConvertCase{"EmptyInputGivesTheHeader", false, false, u"", u"", u"[EN]\n00M=Best\n00A=Band\n"},
                      ConvertCase{"JapaneseKeepsTheInput", true, false, u"1. Ａ / B", u"1. Ａ / B",
                                  u"[JP]\n00M=Best\n00A=Band\n01M=Ａ\n01A=B\n"},
                      ConvertCase{"EnglishFoldsTheInput", false, false, u"1. Ａ / B\n\n3. Ｏｕｔｒｏ / Guest",
                                  u"1. A / B\n\n3. Outro / Guest",
                                  u"[EN]\n00M=Best\n00A=Band\n01M=A\n01A=B\n03M=Outro\n03A=Guest\n"},
                      ConvertCase{"NothingToFoldLeavesTheInput", false, false, u"1. A / B", u"1. A / B",
                                  u"[EN]\n00M=Best\n00A=Band\n01M=A\n01A=B\n"},
                      ConvertCase{"AllSetGivesTheDiscArtist", false, true, u"1. A / B", u"1. A / B",
                                  u"[EN]\n00M=Best\n00A=Band\n01M=A / B\n01A=Band\n"}),
    test::CaseName());

TEST_F(MainFormHandlersTest, ConvertTakesTheSeparatorsAndGivesTheShownBytes) {
    view.texts["TitleQuotationEdit"] = u"--";
    view.texts["BeforeMemo"] = u"1--Song / Guest";
    // With this on, " / Guest" stays in the title, and the track's artist is the disc's, which is
    // empty here.
    view.checked.insert("AllSetCheckBox");
    form.Convert();
    const std::u16string shown = u"[EN]\n00M=\n00A=\n01M=Song / Guest\n01A=\n";
    EXPECT_EQ(view.texts["AfterMemo"], shown);
    // Every "\n" is CR LF in the file, and the box's allowance counts it so.
    EXPECT_EQ(view.shownBytes["AfterMemo"], shown.size() + 5);
}

TEST_F(MainFormHandlersTest, PasteReplacesTheInput) {
    view.texts["BeforeMemo"] = u"old list";
    view.clipboard = u"1. 新しい / 一覧";
    form.PasteList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. 新しい / 一覧");
    // Undoable, and the box allows the longer of the two texts.
    EXPECT_EQ(view.shownBytes["BeforeMemo"], 16u);
    form.UndoList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"old list");
    EXPECT_TRUE(view.notices.empty());
}

struct TidyCase {
    const char* name;
    // As a browser or a player copies it, with Qt's line breaks.
    std::u16string paste;
    // The tidied list, without a line break after its last track.
    std::u16string list;
    // Convert's result in the Japanese block afterwards.
    std::u16string after;
};

class TidyTable : public MainFormHandlersTest, public ::testing::WithParamInterface<TidyCase> {};

TEST_P(TidyTable, ThePasteBecomesOneTrackPerLineAndUndoBringsItBack) {
    const TidyCase& row = GetParam();
    view.texts["BeforeMemo"] = row.paste;
    // The Japanese block takes the list without folding it, so Convert leaves the input box, and
    // with it the undo step checked below, as TidyList made them.
    view.checked.insert("LanguageJapaneseRadio");
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], row.list);
    EXPECT_EQ(view.texts["TitleQuotationEdit"], u".");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
    // The box allows the longer of the two texts, as the file counts them.
    const std::size_t pasteBytes = EncodeControlText(row.paste).size();
    // The longer size matters for undo: with an allowance for a shorter list alone, the paste that
    // comes back could be beyond what the box accepts.
    EXPECT_EQ(view.shownBytes["BeforeMemo"], std::max(EncodeControlText(row.list).size(), pasteBytes));
    form.Convert();
    EXPECT_EQ(view.texts["AfterMemo"], row.after);
    view.Undo(TextBox::List);
    EXPECT_EQ(view.texts["BeforeMemo"], row.paste);
    EXPECT_TRUE(view.errors.empty());
    EXPECT_TRUE(view.notices.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TidyTable,
    ::testing::Values(
        TidyCase{"EncyclopediaTable",
                 u"Track listing\n"
                 u"No.\tTitle\tArtist\tProducer(s)\tLength\n"
                 u"1.\t\"Summer Rain\"\tThe Lakes\tNova\t3:30\n"
                 u"2.\t\"Night Drive (Live)\"\tNova\t\t4:00\n"
                 u"3.\t\"Outro\"\tAurora Hills\tNova\t2:10\n"
                 u"Total length:\t9:40\n",
                 u"1. Summer Rain / The Lakes\n2. Night Drive (Live) / Nova\n3. Outro / Aurora Hills",
                 u"[JP]\n00M=\n00A=\n01M=Summer Rain\n01A=The Lakes\n02M=Night Drive (Live)\n02A=Nova\n"
                 u"03M=Outro\n03A=Aurora Hills\n"},
        TidyCase{"WebPlayerJapanese",
                 u"収録曲\n1\n夜明けのうた\n山田花子\n4:32\n2\n風の歌 -instrumental-\n山田花子\n3:58\n",
                 u"1. 夜明けのうた / 山田花子\n2. 風の歌 -instrumental- / 山田花子",
                 u"[JP]\n00M=\n00A=\n01M=夜明けのうた\n01A=山田花子\n02M=風の歌 -instrumental-\n02A=山田花子\n"},
        TidyCase{"VideoDescription", u"Tracklist:\n0:00 Aurora Hills - Morning Light\n3:45 Nova - Night Drive\n",
                 u"1. Morning Light / Aurora Hills\n2. Night Drive / Nova",
                 u"[JP]\n00M=\n00A=\n01M=Morning Light\n01A=Aurora Hills\n02M=Night Drive\n02A=Nova\n"}),
    test::CaseName());

TEST_F(MainFormHandlersTest, TidyingSetsSeparatorsThatNoTitleHoldsSoConvertGivesEveryTrack) {
    // The first two titles contain "/" and the third contains ".", the two default separators.
    // Converting with "/" would cut "24/7" after "24".
    view.texts["BeforeMemo"] = u"1. 24/7 / Nova\n2. 1/2の月 / 山田花子\n3. Mr. Blue / Aurora Hills\n";
    form.TidyList();
    const std::u16string artistSeparator = view.texts["ArtistQuotationEdit"];
    EXPECT_NE(artistSeparator, u"/");
    EXPECT_FALSE(artistSeparator.empty());
    EXPECT_LE(EncodeControlText(artistSeparator).size(), 2u);
    // "1. 24/7" is seven units long, so the blank before the separator must be at index 7.
    EXPECT_EQ(view.texts["BeforeMemo"].find(u" " + artistSeparator + u" Nova"), 7u);
    // The Japanese block goes first because the English one may fold the text in the input box.
    // The chosen separator has to split the tracks in both, so it must still work on a folded
    // list.
    for (const bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese block" : "English block");
        if (japanese)
            view.checked.insert("LanguageJapaneseRadio");
        else
            view.checked.erase("LanguageJapaneseRadio");
        form.Convert();
        EXPECT_EQ(view.texts["AfterMemo"], std::u16string(japanese ? u"[JP]" : u"[EN]") +
                                               u"\n00M=\n00A=\n01M=24/7\n01A=Nova\n02M=1/2の月\n02A=山田花子\n"
                                               u"03M=Mr. Blue\n03A=Aurora Hills\n");
    }
}

TEST_F(MainFormHandlersTest, AListAlreadyInFormIsLeftAsItIs) {
    // A separator other than the default shows that the form is judged by what the edits hold, and
    // that tidying does not reset them to "." and "/".
    view.texts["TitleQuotationEdit"] = u")";
    view.texts["BeforeMemo"] = u"1) Intro / Band\n2) Outro\n";
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1) Intro / Band\n2) Outro\n");
    EXPECT_EQ(view.texts["TitleQuotationEdit"], u")");
    // Nothing for undo to take back.
    EXPECT_FALSE(view.undoText.contains("BeforeMemo"));
    // A second run must also leave the list alone.
    form.TidyList();
    EXPECT_FALSE(view.undoText.contains("BeforeMemo"));
}

TEST_F(MainFormHandlersTest, ATidiedListLongerThanTheBoxIsShownWhole) {
    // A table's rows gain their numbers and separators and grow past the box's 10,240 bytes.
    const auto letters = [](int i) {
        // Gives two letters for a number below 676: 27 becomes "bb", from 27 / 26 = 1 and 27 % 26
        // = 1.
        return std::string{static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
    };
    const auto title = [&](int i) {
        return "A song about the morning light and the evening rain over the harbour, part " + letters(i);
    };
    const auto artist = [&](int i) {
        return "The Harbour Lights " + letters(i);
    };
    std::string paste = "Title\tArtist\n";
    for (int i = 0; i < 99; ++i) paste += title(i) + "\t" + artist(i) + "\n";
    // The paste itself must fit, or the test would not show growth: 99 rows of 77 + 1 + 21 bytes
    // and CR LF make 9,999, and the heading adds 14, which gives 10,013.
    ASSERT_LE(EncodeControlText(std::u16string(paste.begin(), paste.end())).size(), kListByteLimit);
    view.texts["BeforeMemo"] = std::u16string(paste.begin(), paste.end());
    form.TidyList();
    const SjisString tidied = EncodeControlText(view.texts["BeforeMemo"]);
    // The numbers add 387 bytes and each " / " is two longer than the TAB it replaces. With 98
    // line breaks that makes 10,582 bytes, beyond the limit of 10,240.
    EXPECT_GT(tidied.size(), kListByteLimit);
    EXPECT_EQ(view.shownBytes["BeforeMemo"], tidied.size());
    EXPECT_TRUE(tidied.starts_with("1. " + title(0) + " / " + artist(0) + "\r\n2. "));
    EXPECT_TRUE(tidied.ends_with("\r\n99. " + title(98) + " / " + artist(98)));
}

TEST_F(MainFormHandlersTest, TidyingWritesTheViewsOwnLineBreaks) {
    // A second set of handlers on the same view, differing just in the line break it was given.
    // The tidied list must use that one, whatever the fixture's own handlers use.
    MainFormHandlers win32Form(view, u"\r\n");
    view.texts["BeforeMemo"] = u"Title\tArtist\r\nIntro\tBand\r\nOutro\tGuest\r\n";
    win32Form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Intro / Band\r\n2. Outro / Guest");
}

// With no tracks to write, the separators keep their values and no undo step is made.
TEST_F(MainFormHandlersTest, TidyingAnEmptyBoxChangesNothing) {
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"");
    EXPECT_EQ(view.texts["TitleQuotationEdit"], u".");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
    EXPECT_FALSE(view.undoText.contains("BeforeMemo"));
    EXPECT_TRUE(view.errors.empty());
}

// Greying must not clear the edit, since the user gets the same separator back when the box is
// unticked.
TEST_F(MainFormHandlersTest, AllSetGreysTheArtistSeparatorAndKeepsItsText) {
    view.checked.insert("AllSetCheckBox");
    form.FollowAllTracksDiscArtist();
    EXPECT_FALSE(view.enabled["ArtistQuotationEdit"]);
    view.checked.clear();
    form.FollowAllTracksDiscArtist();
    EXPECT_TRUE(view.enabled["ArtistQuotationEdit"]);
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
}

TEST_F(MainFormHandlersTest, EndAndAboutGoToTheView) {
    form.Quit();
    form.ShowAbout();
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(view.abouts, 1);
    // The index follows the Japanese choice alone: 0 while it is off and 1 while it is on.
    EXPECT_EQ(form.LanguageIndex(), 0);
    view.checked.insert("LanguageJapaneseRadio");
    EXPECT_EQ(form.LanguageIndex(), 1);
}

TEST_F(MainFormHandlersTest, SaveTidiesTheBoxAndWritesIt) {
    // Each of these two lines loses one blank from its end, half-width or full-width. "Song" is
    // followed by one of each, so the half-width one remains. The blank after "00M=" is not at the
    // end and stays.
    view.texts["AfterMemo"] = u"[EN]\n00M= Best \n01M=Song 　\n";
    view.chosen = ChosenFile{Dir() / "list.txt", 0};
    form.SaveResult();
    EXPECT_EQ(ReadFile(Dir() / "list.txt"), "[EN]\r\n00M= Best\r\n01M=Song \r\n");
    // The box is brought in line with the file but keeps its own line breaks, while the file has
    // CR LF.
    EXPECT_EQ(view.texts["AfterMemo"], u"[EN]\n00M= Best\n01M=Song \n");
    EXPECT_TRUE(view.errors.empty());
    EXPECT_TRUE(view.notices.empty());
}

// The check for an empty box comes before the dialog, so the user is not asked for a name when
// there is nothing to save.
TEST_F(MainFormHandlersTest, AnEmptyBoxIsANoticeWithoutTheDialog) {
    form.SaveResult();
    EXPECT_EQ(view.notices, std::vector<std::u16string>{u"保存するリストがありません."});
    EXPECT_TRUE(view.starts.empty());
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(MainFormHandlersTest, DialogRemembersTheConfirmedPathAndFilterButNotACancel) {
    view.texts["AfterMemo"] = u"[EN]\n";
    const auto first = Dir() / "first.txt";
    view.chosen = ChosenFile{first, 2};
    form.SaveResult();
    // From here on the dialog is cancelled. The second save shows what the first one left behind,
    // and the third shows that a cancel did not change it.
    view.chosen.reset();
    form.SaveResult();
    form.SaveResult();
    ASSERT_EQ(view.starts.size(), 3u);
    // Before the first confirmed save there is no path, and the filter is the first entry.
    EXPECT_EQ(view.starts[0].Path, std::filesystem::path());
    EXPECT_EQ(view.starts[0].FilterIndex, 0u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(view.starts[i].Path, first);
        EXPECT_EQ(view.starts[i].FilterIndex, 2u);
    }
    EXPECT_EQ(ReadFile(first), "[EN]\r\n");
}

TEST_F(MainFormHandlersTest, AFailedSaveIsOneReportWithThePathAndThePathIsKept) {
    view.texts["AfterMemo"] = u"[EN]\n";
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const auto path = Dir() / "missing" / "list.txt";
    view.chosen = ChosenFile{path, 0};
    form.SaveResult();
    form.SaveResult();
    // make_preferred changes the path in place, so a copy is taken. The report shows the
    // platform's own separators, while the remembered path is compared as it was chosen.
    std::filesystem::path shown = path;
    const std::u16string report = u"ファイル " + shown.make_preferred().u16string() + u" を作成できません.";
    EXPECT_EQ(view.errors, (std::vector<std::u16string>{report, report}));
    // The path is remembered although writing failed, so the second dialog starts from the name
    // the user had picked.
    EXPECT_EQ(view.starts.back().Path, path);
}

TEST_F(MainFormHandlersTest, AnyOtherErrorIsReportedWithAFullStop) {
    view.texts["AfterMemo"] = u"[EN]\n";
    // Stands for an error the handler has no report of its own for: the exception's text is shown,
    // with a full stop added.
    view.throwInDialog = "out of memory";
    form.SaveResult();
    EXPECT_EQ(view.errors, std::vector<std::u16string>{u"out of memory."});
}

// The order matters beyond the display, because the dialog's answer carries the entry's position
// and the save picks the format by it: 0 is the text file, 1 the pack file and 2 all files.
TEST(SaveFilters, ThePackFileStandsBetweenTheTextFileAndAllFiles) {
    ASSERT_EQ(std::size(kSaveFilters), 3u);
    EXPECT_EQ(kSaveFilters[0].Caption, u"B's Recorder CD-TEXT File (*.txt)");
    EXPECT_EQ(kSaveFilters[0].Pattern, u"*.txt");
    EXPECT_EQ(kSaveFilters[0].DefaultExtension, u"txt");
    EXPECT_EQ(kSaveFilters[1].Caption, u"CD-TEXT パックファイル (*.cdt)");
    EXPECT_EQ(kSaveFilters[1].Pattern, u"*.cdt");
    EXPECT_EQ(kSaveFilters[1].DefaultExtension, u"cdt");
    EXPECT_EQ(kSaveFilters[2].Caption, u"All Files (*.*)");
    EXPECT_EQ(kSaveFilters[2].Pattern, u"*.*");
    EXPECT_EQ(kSaveFilters[2].DefaultExtension, u"txt");
}

struct DefaultExtensionCase {
    const char* name;
    // Counted from zero in kSaveFilters. A value past its end is a valid input and is treated as
    // the first entry.
    std::size_t filter;
    std::filesystem::path typed;
    std::filesystem::path saved;
};

class DefaultExtensionTable : public ::testing::TestWithParam<DefaultExtensionCase> {};

TEST_P(DefaultExtensionTable, FollowsTheEntryForANameWithoutOne) {
    EXPECT_EQ(WithDefaultExtension(GetParam().typed, GetParam().filter), GetParam().saved);
}

// A name counts as having an extension once it has a dot, so "list." is left alone, and ".txt" is
// not changed to ".cdt" under the pack file entry. An index of 7 lies beyond the three entries and
// gives ".txt".
INSTANTIATE_TEST_SUITE_P(Names, DefaultExtensionTable,
                         ::testing::Values(DefaultExtensionCase{"TextFile", 0, "dir/list", "dir/list.txt"},
                                           DefaultExtensionCase{"PackFile", 1, "dir/list", "dir/list.cdt"},
                                           DefaultExtensionCase{"AllFilesTakesTheDesignedOne", 2, "list", "list.txt"},
                                           DefaultExtensionCase{"TypedExtensionStays", 1, "list.txt", "list.txt"},
                                           DefaultExtensionCase{"TrailingDotStays", 1, "list.", "list."},
                                           DefaultExtensionCase{"EntryBeyondTheListIsTheFirst", 7, "list", "list.txt"}),
                         test::CaseName());

// The disc title ends in a half-width blank, and the track title in a half-width and a full-width
// one, so tidying has something to take off in both.
const std::u16string kJapaneseBox = u"[JP]\n00M=ベスト \n00A=Band\n01M=Song 　\n01A=Band\n";
// The box's lines as a save tidies them; the pack file holds them as the
// text file does, so the core's checks against libburn and libcdio cover it.
const std::vector<SjisString> kJapaneseTidied = {"[JP]", "00M=\x83\x78\x83\x58\x83\x67", "00A=Band", "01M=Song ",
                                                 "01A=Band"};

struct SaveFormatCase {
    const char* name;
    std::size_t filter;
    const char* file;
    // Whether the file must come out as a pack file and not as text.
    bool pack;
};

class SaveFormatTable : public MainFormHandlersTest, public ::testing::WithParamInterface<SaveFormatCase> {};

TEST_P(SaveFormatTable, TheNameOrElseTheEntryPicksTheFormat) {
    view.texts["AfterMemo"] = kJapaneseBox;
    const auto path = Dir() / GetParam().file;
    view.chosen = ChosenFile{path, GetParam().filter};
    form.SaveResult();
    EXPECT_TRUE(view.errors.empty());
    // Either way the box shows the lines as they were written.
    EXPECT_EQ(view.texts["AfterMemo"], u"[JP]\n00M=ベスト\n00A=Band\n01M=Song \n01A=Band\n");
    if (GetParam().pack) {
        CdTextPackFileBuilder saved;
        for (const SjisString& line : kJapaneseTidied) saved.AddSavedLine(line);
        EXPECT_EQ(ReadFile(path), saved.Build().Bytes);
    } else {
        EXPECT_EQ(ReadFile(path), "[JP]\r\n00M=\x83\x78\x83\x58\x83\x67\r\n00A=Band\r\n01M=Song \r\n01A=Band\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, SaveFormatTable,
                         ::testing::Values(SaveFormatCase{"TextFileEntry", 0, "list.txt", false},
                                           SaveFormatCase{"TextFileEntryNamedCdt", 0, "list.cdt", true},
                                           SaveFormatCase{"TextFileEntryOtherName", 0, "list.dat", false},
                                           SaveFormatCase{"PackFileEntry", 1, "list.cdt", true},
                                           SaveFormatCase{"PackFileEntryNamedTxt", 1, "list.txt", false},
                                           SaveFormatCase{"PackFileEntryNamedTxtInCapitals", 1, "DISC.TXT", false},
                                           SaveFormatCase{"PackFileEntryOtherName", 1, "list.dat", true},
                                           SaveFormatCase{"AllFilesText", 2, "list.txt", false},
                                           SaveFormatCase{"AllFilesNoExtension", 2, "list", false},
                                           SaveFormatCase{"AllFilesCdt", 2, "list.cdt", true},
                                           SaveFormatCase{"AllFilesCdtInCapitals", 2, "LIST.CDT", true},
                                           SaveFormatCase{"AllFilesCdtMixedCase", 2, "list.CdT", true}),
                         test::CaseName());

// The filter is kept together with the path, so a second save starts from the pack file entry
// again.
TEST_F(MainFormHandlersTest, ThePackFileEntryIsRememberedForTheNextSave) {
    view.texts["AfterMemo"] = u"[EN]\n01M=Song\n";
    view.chosen = ChosenFile{Dir() / "disc.cdt", 1};
    form.SaveResult();
    form.SaveResult();
    ASSERT_EQ(view.starts.size(), 2u);
    EXPECT_EQ(view.starts[0].FilterIndex, 0u);
    EXPECT_EQ(view.starts[1].FilterIndex, 1u);
    EXPECT_EQ(view.starts[1].Path, Dir() / "disc.cdt");
}

struct TooLargeCase {
    const char* name;
    std::u16string box;
    std::u16string report;
};

// Builds an English block without disc lines. ManyTracks(2, 1) gives "[EN]", "01M=a01" and
// "02M=a02", so a title is titleLength letters plus its track number.
std::u16string ManyTracks(std::size_t tracks, std::size_t titleLength) {
    std::u16string box = u"[EN]\n";
    for (std::size_t track = 1; track <= tracks; ++track) {
        // Pads to two digits: 7 becomes "07", while 100 keeps its three.
        const std::string number = (track < 10 ? "0" : "") + std::to_string(track);
        // Distinct titles: a repeated one would take a TAB's two bytes.
        box += std::u16string(number.begin(), number.end()) + u"M=" + std::u16string(titleLength, u'a') +
               std::u16string(number.begin(), number.end()) + u"\n";
    }
    return box;
}

class TooLargeTable : public MainFormHandlersTest, public ::testing::WithParamInterface<TooLargeCase> {};

TEST_P(TooLargeTable, IsOneReportAndWritesNothing) {
    view.texts["AfterMemo"] = GetParam().box;
    const auto fresh = Dir() / "fresh.cdt";
    const auto existing = Dir() / "existing.cdt";
    WriteFile(existing, "kept");
    // A new name and an existing file are both tried, since a refused save must neither create the
    // one nor empty the other.
    for (const auto& path : {fresh, existing}) {
        view.chosen = ChosenFile{path, 1};
        form.SaveResult();
    }
    EXPECT_EQ(view.errors, (std::vector<std::u16string>{GetParam().report, GetParam().report}));
    EXPECT_TRUE(view.notices.empty());
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(ReadFile(existing), "kept");
    // The one entry left is existing.cdt, so no half-written or temporary file stays behind
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()), std::filesystem::directory_iterator()), 1);
}

// A pack holds 12 bytes of text, and three more packs carry the sizes. The hundred titles with
// their end bytes, and one for the empty disc title, take 402 bytes: 34 packs and 3 make 37, so
// the track count alone is over its limit. Ninety titles of 42 letters and digits take 3,871
// bytes: 323 packs and 3 make 326, which is over 255.
INSTANTIATE_TEST_SUITE_P(
    Blocks, TooLargeTable,
    ::testing::Values(
        TooLargeCase{"HundredTracks", ManyTracks(100, 1),
                     u"CD-TEXT が大きすぎて書けません: パック 37 個 (ディスクに 255 個まで), トラック 100 (99 まで)."},
        TooLargeCase{"TooManyPacks", ManyTracks(90, 40),
                     u"CD-TEXT が大きすぎて書けません: パック 326 個 (ディスクに 255 個まで), トラック 90 (99 まで)."}),
    test::CaseName());

struct PackNoticeCase {
    const char* name;
    std::u16string box;
    std::vector<std::u16string> notices;
};

class PackNoticeTable : public MainFormHandlersTest, public ::testing::WithParamInterface<PackNoticeCase> {};

TEST_P(PackNoticeTable, FollowsTheWrittenFile) {
    view.texts["AfterMemo"] = GetParam().box;
    view.chosen = ChosenFile{Dir() / "disc.cdt", 1};
    form.SaveResult();
    // The notices report changed characters but do not stop the save, so the file must exist in
    // each row.
    EXPECT_TRUE(std::filesystem::exists(Dir() / "disc.cdt"));
    EXPECT_EQ(view.notices, GetParam().notices);
    EXPECT_TRUE(view.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PackNoticeTable,
    ::testing::Values(PackNoticeCase{"JapaneseWidenedOnly", u"[JP]\n01M=Song ｱ\n", {}},
                      PackNoticeCase{"JapaneseApproximated",
                                     u"[JP]\n01M=①\n02M=②\n03M=Ⅱ\n",
                                     {u"JIS X 0208 にない文字を書き換えました: 近い文字に 3 文字."}},
                      PackNoticeCase{"JapaneseApproximatedAndReplaced",
                                     u"[JP]\n01M=①鍈\n",
                                     {u"JIS X 0208 にない文字を書き換えました: 近い文字に 1 文字, 「？」に 1 文字."}},
                      PackNoticeCase{"EnglishPlain", u"[EN]\n01M=Song\n", {}},
                      PackNoticeCase{
                          "EnglishKana",
                          u"[EN]\n01M=ソング\n",
                          {u"ISO-8859-1 にない 3 文字を「?」で書きました. かなと漢字は日本語のブロックに書けます."}},
                      PackNoticeCase{"EnglishLongTitle",
                                     u"[EN]\n00M=" + std::u16string(256, u'a') + u"\n01M=Song\n01A=" +
                                         std::u16string(254, u'b') + u"\n",
                                     {u"長すぎる文字列を 253 バイトに切って書きました (CD-TEXT "
                                      u"を読むどのプログラムも読める長さ): ディスクのタイトル, トラック 1 "
                                      u"のアーティスト."}},
                      PackNoticeCase{"JapaneseLongTitleAndApproximated",
                                     u"[JP]\n01M=①" + std::u16string(126, u'亜') + u"\n",
                                     {u"JIS X 0208 にない文字を書き換えました: 近い文字に 1 文字. "
                                      u"長すぎる文字列を 252 バイトに切って書きました (CD-TEXT "
                                      u"を読むどのプログラムも読める長さ): トラック 1 のタイトル."}},
                      PackNoticeCase{"JapaneseAtTheLimit", u"[JP]\n01M=" + std::u16string(126, u'亜') + u"\n", {}}),
    test::CaseName());

struct CueDropCase {
    const char* name;
    const char* file;
    std::string bytes;
    std::u16string titleQuotation;
    std::u16string artistQuotation;
    bool taken;
    std::u16string title;
    std::u16string artist;
    // The list box's text for a sheet; what the box takes as a paste for any other file.
    std::u16string list;
    std::vector<std::u16string> notices;
    // A file that is neither is reported.
    bool refused = false;
    // The artist separator the sheet's list is written with, when not the user's.
    std::u16string artistQuotationAfter = {};
};

class CueDropTable : public MainFormHandlersTest, public ::testing::WithParamInterface<CueDropCase> {};

TEST_P(CueDropTable, ACueSheetBecomesTheList) {
    const CueDropCase& row = GetParam();
    view.texts["TitleEdit"] = u"old title";
    view.texts["ArtistEdit"] = u"old artist";
    view.texts["BeforeMemo"] = u"old list";
    view.texts["TitleQuotationEdit"] = row.titleQuotation;
    view.texts["ArtistQuotationEdit"] = row.artistQuotation;
    const auto path = Dir() / row.file;
    WriteFile(path, row.bytes);
    form.TakeDroppedFile(path);
    EXPECT_EQ(view.texts["TitleEdit"], row.taken ? row.title : u"old title");
    EXPECT_EQ(view.texts["ArtistEdit"], row.taken ? row.artist : u"old artist");
    EXPECT_EQ(view.texts["BeforeMemo"], row.refused ? u"old list" : row.list);
    EXPECT_EQ(view.texts["ArtistQuotationEdit"],
              row.artistQuotationAfter.empty() ? row.artistQuotation : row.artistQuotationAfter);
    EXPECT_EQ(view.notices, row.notices);
    EXPECT_EQ(view.errors.size(), row.refused ? 1u : 0u);
    // Undone, the list and the separators are the user's again.
    if (!row.refused) {
        form.UndoList();
        EXPECT_EQ(view.texts["BeforeMemo"], u"old list");
        EXPECT_EQ(view.texts["ArtistQuotationEdit"], row.artistQuotation);
    }
}

// The second title contains "/", the default artist separator, which decides between a notice and
// none in the rows below.
const std::string kRippedSheet =
    "REM GENRE Rock\r\nPERFORMER \"Band\"\r\nTITLE \"Best\"\r\nFILE \"disc.wav\" WAVE\r\n"
    "  TRACK 01 AUDIO\r\n    TITLE \"Song\"\r\n    PERFORMER \"Band\"\r\n    INDEX 01 00:00:00\r\n"
    "  TRACK 02 AUDIO\r\n    TITLE \"AC/DC Cover\"\r\n    PERFORMER \"Other\"\r\n    INDEX 01 03:00:00\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, CueDropTable,
    ::testing::Values(
        // Converted, every track gets the sheet's title and performer.
        CueDropCase{"RippedSheetWithTheSeparatorInATitle",
                    "disc.cue",
                    kRippedSheet,
                    u".",
                    u"/",
                    true,
                    u"Best",
                    u"Band",
                    u"1. Song//Band\n2. AC/DC Cover//Other\n",
                    {},
                    false,
                    u"//"},
        CueDropCase{"OtherSeparators",
                    "disc.cue",
                    kRippedSheet,
                    u")",
                    u"-",
                    true,
                    u"Best",
                    u"Band",
                    u"1) Song-Band\n2) AC/DC Cover-Other\n",
                    {}},
        CueDropCase{"AnyNameWhenItHasTracks",
                    "disc.txt",
                    kRippedSheet,
                    u")",
                    u"-",
                    true,
                    u"Best",
                    u"Band",
                    u"1) Song-Band\n2) AC/DC Cover-Other\n",
                    {}},
        CueDropCase{"CueInCapitalsInUtf8WithAMark",
                    "DISC.CUE",
                    "\xEF\xBB\xBFTITLE \"\xE6\x9B\xB2\xE9\x9B\x86\"\nTRACK 1 AUDIO\nTITLE \"\xE8\xA1\xA8\"\n",
                    u".",
                    u"/",
                    true,
                    u"曲集",
                    u"",
                    u"1. 表\n",
                    {}},
        CueDropCase{"Cp932WithTrailBackslash",
                    "disc.cue",
                    "TITLE \"\x83\x5C\"\r\nTRACK 01 AUDIO\r\nTITLE \"\x95\x5C\"\r\n",
                    u".",
                    u"/",
                    true,
                    u"ソ",
                    u"",
                    u"1. 表\n",
                    {}},
        // Lines that begin with "Track" make no sheet without a FILE line.
        CueDropCase{"TrackListStaysForTheBox",
                    "tracks.txt",
                    "Track 1. Intro / Band\r\nTrack 2. Outro / Band\r\n",
                    u".",
                    u"/",
                    false,
                    u"",
                    u"",
                    u"Track 1. Intro / Band\nTrack 2. Outro / Band\n",
                    {}},
        CueDropCase{"PlainListStaysForTheBox",
                    "list.txt",
                    "1. Song / Band\r\n2. Other\r\n",
                    u".",
                    u"/",
                    false,
                    u"",
                    u"",
                    u"1. Song / Band\n2. Other\n",
                    {}},
        CueDropCase{"NotTextStaysForTheBox",
                    "disc.cue",
                    std::string("TRACK 01\0\0", 10),
                    u".",
                    u"/",
                    false,
                    u"",
                    u"",
                    u"",
                    {},
                    true}),
    test::CaseName());

// The list a sheet made is in form: Ctrl+T keeps each title whole and the
// separator the drop chose, and leaves the undo to the drop.
TEST_F(MainFormHandlersTest, TidyKeepsTheListADroppedSheetMade) {
    const auto path = Dir() / "live.cue";
    WriteFile(path,
              "PERFORMER \"Nova\"\r\nFILE \"live.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n    TITLE \"24/7\"\r\n"
              "    PERFORMER \"Nova\"\r\n  TRACK 03 AUDIO\r\n    TITLE \"Intro / Band\"\r\n");
    form.TakeDroppedFile(path);
    const std::u16string dropped = u"1. 24/7//Nova\n\n3. Intro / Band\n";
    EXPECT_EQ(view.texts["BeforeMemo"], dropped);
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"//");
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], dropped);
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"//");
    EXPECT_TRUE(view.notices.empty());
}

struct RefusedDropCase {
    const char* name;
    const char* file;
    std::string bytes;
    std::u16string report;  // after "ファイル <path>"
};

class RefusedDropTable : public MainFormHandlersTest, public ::testing::WithParamInterface<RefusedDropCase> {};

// As velkaro-convert refuses them; the boxes keep what the user typed.
TEST_P(RefusedDropTable, ASheetThatCannotBeTakenIsReported) {
    view.texts["TitleEdit"] = u"old title";
    view.texts["BeforeMemo"] = u"old list";
    const auto path = Dir() / GetParam().file;
    WriteFile(path, GetParam().bytes);
    form.TakeDroppedFile(path);
    EXPECT_EQ(view.texts["TitleEdit"], u"old title");
    EXPECT_EQ(view.texts["BeforeMemo"], u"old list");
    ASSERT_EQ(view.errors.size(), 1u);
    std::filesystem::path shown = path;
    EXPECT_EQ(view.errors[0], u"ファイル " + shown.make_preferred().u16string() + GetParam().report);
}

// Fills up with blanks at the end, so the sheet's own lines still come first. The size must not be
// below the length of the text, which resize would cut.
std::string Padded(std::string bytes, std::size_t size) {
    bytes.resize(size, ' ');
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedDropTable,
    ::testing::Values(RefusedDropCase{"LargerThanTheCap", "huge.cue", Padded(kRippedSheet, 2 * 1024 * 1024),
                                      u" は 1 MiB より大きく, キューシートとして読めません."},
                      // A FILE line before the tracks makes a sheet of any name.
                      RefusedDropCase{"LargeSheetOfAnyName", "huge.txt", Padded(kRippedSheet, 2 * 1024 * 1024),
                                      u" は 1 MiB より大きく, キューシートとして読めません."},
                      RefusedDropCase{
                          "Latin1DiscTitle", "disc.cue",
                          "TITLE \"Caf\xE9 Noir\"\r\nFILE \"a.wav\" WAVE\r\nTRACK 01 AUDIO\r\n",
                          u" の 1 行目 11 文字目は シフト JIS (コードページ 932) の文字として正しくありません."},
                      RefusedDropCase{"TrackBeyondNinetyNine", "disc.cue",
                                      "FILE \"a.wav\" WAVE\r\nTRACK 01 AUDIO\r\nTRACK 100 AUDIO\r\n  TITLE \"X\"\r\n",
                                      u" の 3 行目の TRACK 100 は 1 から 99 までのトラック番号ではありません."},
                      RefusedDropCase{"TrackZero", "disc.cue", "FILE \"a.wav\" WAVE\nTRACK 00 AUDIO\n",
                                      u" の 2 行目の TRACK 00 は 1 から 99 までのトラック番号ではありません."},
                      RefusedDropCase{"ZeroByteInATitle", "disc.cue",
                                      std::string("FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nTITLE \"In\0tro\"\n", 48),
                                      u" はテキストファイルではありません."}),
    test::CaseName());

TEST_F(MainFormHandlersTest, AFolderOrAPipeIsRefused) {
    form.TakeDroppedFile(Dir());
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_TRUE(view.errors[0].ends_with(u" はテキストファイルではありません."));
    EXPECT_EQ(view.texts["BeforeMemo"], u"");
}

TEST_F(MainFormHandlersTest, ALongDiscTitleIsCutWithANotice) {
    const auto path = Dir() / "disc.cue";
    WriteFile(path, "TITLE \"" + std::string(300, 'T') + "\"\nFILE \"a.wav\" WAVE\nTRACK 01 AUDIO\n");
    form.TakeDroppedFile(path);
    EXPECT_EQ(view.texts["TitleEdit"], std::u16string(256, u'T'));
    EXPECT_EQ(view.notices,
              std::vector<std::u16string>{
                  u"キューシートのディスクのタイトルは 256 バイトを超えるため, 先頭の 256 バイトまでを使います."});
}

struct FullStopCase {
    const char* name;
    std::u16string text;
    std::u16string shown;
};

class FullStopTable : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopTable, AddsOneAfterCharactersAboveTheFullStop) {
    EXPECT_EQ(WithFullStop(GetParam().text), GetParam().shown);
}

// The rule goes by the code of the last character: one above the full stop's 2E gets a full stop,
// so the slash at 2F does, while the hyphen, comma, parenthesis, exclamation mark and blank lie
// below it and do not. The ideographic full stop counts as any other character above it. An empty
// text stays empty.
INSTANTIATE_TEST_SUITE_P(
    Forms, FullStopTable,
    ::testing::Values(FullStopCase{"Letter", u"error", u"error."}, FullStopCase{"Digit", u"error 5", u"error 5."},
                      FullStopCase{"FullStop", u"done.", u"done."}, FullStopCase{"Blank", u"x ", u"x "},
                      FullStopCase{"Exclamation", u"Done!", u"Done!"}, FullStopCase{"Parenthesis", u"(x)", u"(x)"},
                      FullStopCase{"Comma", u"a,", u"a,"}, FullStopCase{"Hyphen", u"x-", u"x-"},
                      FullStopCase{"Slash", u"a/", u"a/."}, FullStopCase{"DoubleByte", u"エラー", u"エラー."},
                      FullStopCase{"IdeographicFullStop", u"完了。", u"完了。."},
                      FullStopCase{"HalfWidthKatakana", u"ｴﾗｰ", u"ｴﾗｰ."},
                      FullStopCase{"Unrepresentable", u"\U0001F600", u"\U0001F600."}, FullStopCase{"Empty", u"", u""},
                      // A rich text box's paragraph break is a line break, which takes none.
                      FullStopCase{"ParagraphSeparator", u"x\u2029", u"x\u2029"}),
    test::CaseName());

TEST_F(MainFormHandlersTest, SwapFixesAWrongGuessAndTheMenusUndoTakesItBack) {
    const std::u16string guessed = u"1. The Lakes / Summer Rain\n\n3. Nova / 夜明けのうた";
    view.texts["BeforeMemo"] = guessed;
    form.SwapTitlesAndArtists();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Summer Rain / The Lakes\n\n3. 夜明けのうた / Nova");
    view.checked.insert("LanguageJapaneseRadio");
    form.Convert();
    EXPECT_EQ(view.texts["AfterMemo"],
              u"[JP]\n00M=\n00A=\n01M=Summer Rain\n01A=The Lakes\n03M=夜明けのうた\n03A=Nova\n");
    form.UndoList();
    EXPECT_EQ(view.texts["BeforeMemo"], guessed);
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(MainFormHandlersTest, SwapGivesAnArtistHoldingTheSeparatorOneItDoesNotHoldUntilUndone) {
    view.texts["BeforeMemo"] = u"1. Highway / AC/DC";
    form.SwapTitlesAndArtists();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. AC/DC // Highway");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"//");
    form.Convert();
    EXPECT_EQ(view.texts["AfterMemo"], u"[EN]\n00M=\n00A=\n01M=AC/DC\n01A=Highway\n");
    form.UndoList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Highway / AC/DC");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
}

// The swap keeps the characters the box shows (a tidied paste's « » and é),
// unless one that code page 932 writes as the separator would then part the
// line another way: that line is swapped as Convert reads it.
TEST_F(MainFormHandlersTest, SwapKeepsTheListsOwnCharactersWhereTheyConvertTheSame) {
    view.texts["BeforeMemo"] = u"1. Noémie Castel / «Été»\n2. Jules / Café";
    form.SwapTitlesAndArtists();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. «Été» / Noémie Castel\n2. Café / Jules");
    // A fraction slash becomes "/" in code page 932.
    view.texts["BeforeMemo"] = u"1. 1⁄2 / Noémie";
    form.SwapTitlesAndArtists();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. 2 / Noemie // 1");
}

// How the list the tidy set the separators for goes away.
enum class ListGoes { Undone, Pasted, Dropped, DroppedSheet };

struct SeparatorReturnCase {
    const char* name;
    ListGoes how;
    std::u16string list;  // the box afterwards
};

class SeparatorReturnTable : public MainFormHandlersTest, public ::testing::WithParamInterface<SeparatorReturnCase> {};

TEST_P(SeparatorReturnTable, ASeparatorTheTidySetGoesBackWithItsList) {
    const SeparatorReturnCase& row = GetParam();
    const std::u16string paste = u"1. 24/7 / Nova\n2. Mr. Blue / Aurora Hills\n";
    view.texts["BeforeMemo"] = paste;
    form.TidyList();
    ASSERT_NE(view.texts["ArtistQuotationEdit"], u"/");
    const auto file = Dir() / "dropped.txt";
    switch (row.how) {
    case ListGoes::Undone:
        form.UndoList();
        break;
    case ListGoes::Pasted:
        view.clipboard = u"1. Song / Band";
        form.PasteList();
        break;
    case ListGoes::Dropped:
        WriteFile(file, "1. Song / Band");
        form.TakeDroppedFile(file);
        break;
    case ListGoes::DroppedSheet:
        WriteFile(file, "FILE \"a.wav\" WAVE\r\nTRACK 01 AUDIO\r\n  TITLE \"Song\"\r\n  PERFORMER \"Band\"\r\n");
        form.TakeDroppedFile(file);
        break;
    }
    EXPECT_EQ(view.texts["BeforeMemo"], row.list);
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
    EXPECT_EQ(view.texts["TitleQuotationEdit"], u".");
    // The next list converts with the user's separators again.
    if (row.how != ListGoes::Undone) {
        form.Convert();
        EXPECT_EQ(view.texts["AfterMemo"], u"[EN]\n00M=\n00A=\n01M=Song\n01A=Band\n");
    }
    EXPECT_TRUE(view.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SeparatorReturnTable,
    ::testing::Values(SeparatorReturnCase{"Undone", ListGoes::Undone, u"1. 24/7 / Nova\n2. Mr. Blue / Aurora Hills\n"},
                      SeparatorReturnCase{"Pasted", ListGoes::Pasted, u"1. Song / Band"},
                      SeparatorReturnCase{"Dropped", ListGoes::Dropped, u"1. Song / Band"},
                      SeparatorReturnCase{"DroppedSheet", ListGoes::DroppedSheet, u"1. Song/Band\n"}),
    test::CaseName());

TEST_F(MainFormHandlersTest, TheUsersOwnSeparatorIsKeptWhenTheListGoes) {
    view.texts["BeforeMemo"] = u"1. 24/7 / Nova\n";
    form.TidyList();
    view.texts["ArtistQuotationEdit"] = u"|";
    view.clipboard = u"1. Song | Band";
    form.PasteList();
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"|");
    // Undone, the paste gives back the tidied list, which keeps the user's edit too.
    form.UndoList();
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"|");
}

TEST_F(MainFormHandlersTest, AnUndoThatUndoesItselfSetsTheSeparatorsAgain) {
    // A Win32 edit's second undo brings the tidied list back.
    view.texts["BeforeMemo"] = u"1. 24/7 / Nova\n";
    form.TidyList();
    const std::u16string tidied = view.texts["BeforeMemo"];
    const std::u16string separator = view.texts["ArtistQuotationEdit"];
    form.UndoList();
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
    form.UndoList();
    EXPECT_EQ(view.texts["BeforeMemo"], tidied);
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], separator);
    // And the paste that replaces it gives the user's back.
    view.clipboard = u"1. Song / Band";
    form.PasteList();
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
}

TEST_F(MainFormHandlersTest, TypingInTheListKeepsTheTidysSeparators) {
    view.texts["BeforeMemo"] = u"1. 24/7 / Nova\n";
    form.TidyList();
    const std::u16string separator = view.texts["ArtistQuotationEdit"];
    view.texts["BeforeMemo"] += u"\n2. New / Band";
    // The box's undo takes back the typing only: it is none of the commands' changes.
    view.undoText["BeforeMemo"] = u"1. 24/7 " + separator + u" Nova";
    form.UndoList();
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], separator);
}

// A page copied whole: an introduction longer than the box, then the table.
std::u16string LongPage() {
    std::u16string page;
    for (int i = 0; i < 190; ++i)
        page += u"This album was recorded in the winter of 1998 at a small studio by the sea.\n";
    page += u"No.\tTitle\tArtist\tLength\n";
    for (int i = 1; i <= 30; ++i) {
        const std::string n = std::to_string(i);
        page += u"" + std::u16string(n.begin(), n.end()) + u".\t\"Song " + std::u16string(n.begin(), n.end()) +
                u"\"\tBand\t3:" + std::u16string(n.size() == 1 ? u"0" : u"") + std::u16string(n.begin(), n.end()) +
                u"\n";
    }
    return page;
}

TEST_F(MainFormHandlersTest, ACutPasteSaysSoAndTheTidyFindsEveryTrackOfTheWholePaste) {
    const std::u16string page = LongPage();
    const std::size_t pageBytes = EncodeControlText(page).size();
    ASSERT_GT(pageBytes, 15000u);
    view.clipboard = page;
    form.PasteList();
    // 75 characters and CR LF a line: 132 lines whole, and the next without
    // its break, which would pass the limit by one byte.
    EXPECT_EQ(EncodeControlText(view.texts["BeforeMemo"]).size(), kListByteLimit - 1);
    EXPECT_EQ(view.texts["BeforeMemo"], page.substr(0, 132 * 76 + 75));
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_EQ(view.notices[0], u"貼り付けたテキストは " + Number(pageBytes) +
                                   u" バイトあり, 入力欄に入る 10240 バイトを超えた " +
                                   Number(pageBytes - (kListByteLimit - 1)) +
                                   u" バイト (89 行) は表示していません. "
                                   u"「リストを整える」は貼り付けたテキスト全体から曲を探します.");
    form.TidyList();
    std::u16string tracks;
    for (int i = 1; i <= 30; ++i) {
        const std::string n = std::to_string(i);
        tracks += std::u16string(tracks.empty() ? u"" : u"\n") + std::u16string(n.begin(), n.end()) + u". Song " +
                  std::u16string(n.begin(), n.end()) + u" / Band";
    }
    EXPECT_EQ(view.texts["BeforeMemo"], tracks);
    // Undone, the head comes back, and the tidy still works from the whole paste.
    form.UndoList();
    EXPECT_EQ(view.texts["BeforeMemo"], page.substr(0, 132 * 76 + 75));
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], tracks);
}

// A dropped text file is taken as a paste is: what fits the box, a notice
// of the rest, and the tidy reads the whole file with its own characters.
TEST_F(MainFormHandlersTest, ADroppedTextFileLongerThanTheBoxIsTakenAsAPaste) {
    const std::u16string page = LongPage() + u"31.\t«Le Jour»\tÉloïse\t3:31\n";
    const std::size_t pageBytes = EncodeControlText(page).size();
    const auto path = Dir() / "page.txt";
    WriteFile(path, test::Utf8(page));
    form.TakeDroppedFile(path);
    EXPECT_EQ(view.texts["BeforeMemo"], page.substr(0, 132 * 76 + 75));
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_EQ(view.notices[0], u"ファイルのテキストは " + Number(pageBytes) +
                                   u" バイトあり, 入力欄に入る 10240 バイトを超えた " +
                                   Number(pageBytes - (kListByteLimit - 1)) +
                                   u" バイト (90 行) は表示していません. "
                                   u"「リストを整える」はファイルのテキスト全体から曲を探します.");
    form.TidyList();
    const std::u16string tidied = view.texts["BeforeMemo"];
    EXPECT_EQ(tidied.substr(0, tidied.find(u'\n')), u"1. Song 1 / Band");
    EXPECT_EQ(tidied.substr(tidied.rfind(u'\n') + 1), u"31. Le Jour / Éloïse");
}

// The box shows a paste as code page 932 has it, but the tidy reads the
// clipboard's own text: quotes code page 932 lacks are still seen as quotes,
// and the tidied list keeps the page's characters until Convert.
TEST_F(MainFormHandlersTest, TheTidyReadsAPasteAsThePageHadIt) {
    view.clipboard = u"Titres\r\n1. «La Nuit» – Éloïse Marchand\r\n2. «Le Jour» – Éloïse Marchand\r\n";
    form.PasteList();
    ASSERT_EQ(view.texts["BeforeMemo"].find(u'«'), std::u16string::npos);
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. La Nuit / Éloïse Marchand\n2. Le Jour / Éloïse Marchand");
    form.Convert();
    EXPECT_EQ(view.texts["AfterMemo"],
              u"[EN]\n00M=\n00A=\n01M=La Nuit\n01A=Eloise Marchand\n02M=Le Jour\n02A=Eloise Marchand\n");
    // Once the box no longer shows the paste, the tidy reads the box.
    view.texts["BeforeMemo"] = u"Titres\n1. Song – Band\n";
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"].find(u"La Nuit"), std::u16string::npos);
    EXPECT_NE(view.texts["BeforeMemo"].find(u"Song"), std::u16string::npos);
}

// Lines after the list that could have been tracks are left out, and the
// user hears of it; a heading before the list is no news.
TEST_F(MainFormHandlersTest, ATidyThatLeavesOutLinesSaysSo) {
    view.texts["BeforeMemo"] =
        u"Tracklist\n1. Aurora Hills / Morning Light\n2. Nova / Night Drive\n"
        u"Thanks for watching, see you next week!\n";
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Aurora Hills / Morning Light\n2. Nova / Night Drive");
    EXPECT_EQ(view.notices, std::vector<std::u16string>{
                                u"貼り付けたテキストの 4 行のうち, 曲と見なさなかった 1 行をリストから外しました."});
}

// Four digits are the most a list's number has: a line beyond them is no
// track of the list, and the notice says it is left out.
TEST_F(MainFormHandlersTest, ATidyThatLeavesOutLinesBeyondFourDigitNumbersSaysSo) {
    view.texts["BeforeMemo"] = u"9998. Morning Light / Aurora Hills\n9999. Night Drive / Nova\n10000. Coda / Nova\n";
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Morning Light / Aurora Hills\n2. Night Drive / Nova");
    EXPECT_EQ(view.notices, std::vector<std::u16string>{
                                u"貼り付けたテキストの 3 行のうち, 曲と見なさなかった 1 行をリストから外しました."});
}

TEST_F(MainFormHandlersTest, AnEditedHeadOfACutPasteIsTidiedAsItStands) {
    view.clipboard = LongPage();
    form.PasteList();
    view.texts["BeforeMemo"] = u"1. Intro / Band";
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Intro / Band");
}

TEST_F(MainFormHandlersTest, ConvertSaysWhatDoesNotFitADisc) {
    std::u16string list;
    for (int i = 0; i < 120; ++i) list += u"1. Song / Band\n";
    view.texts["BeforeMemo"] = list;
    view.texts["TitleEdit"] = std::u16string(256, u'T');
    form.Convert();
    EXPECT_EQ(view.notices, std::vector<std::u16string>{
                                u"この変換結果は CD に収まりません.\n"
                                u"・トラックが 120 曲あり, CD に入る 99 曲を 21 曲超えています.\n"
                                u"・ディスクのタイトルは 256 バイトあり, CD-TEXT を読むソフトが受け取る 253 バイトを 3 "
                                u"バイト超えています (長すぎるテキストは 1 個)."});
    // A result that fits says nothing.
    view.notices.clear();
    view.texts["BeforeMemo"] = u"1. Song / Band\n";
    view.texts["TitleEdit"] = u"Best";
    form.Convert();
    EXPECT_TRUE(view.notices.empty());
}

TEST_F(MainFormHandlersTest, APasteCutInTheDiscTitleOrArtistSaysSo) {
    form.NoticeCutText(LineEdit::DiscTitle, 44);
    form.NoticeCutText(LineEdit::DiscArtist, 1);
    // The separators are two bytes by design: nothing to tell.
    form.NoticeCutText(LineEdit::ArtistSeparator, 3);
    form.NoticeCutText(LineEdit::DiscTitle, 0);
    EXPECT_EQ(view.notices,
              (std::vector<std::u16string>{
                  u"CDのタイトルに入るのは 256 バイトまでのため, 貼り付けたうちの 44 バイトは入っていません.",
                  u"CDのアーティスト名に入るのは 256 バイトまでのため, 貼り付けたうちの 1 バイトは入っていません."}));
    view.notices.clear();
    form.NoticeCutText(TextBox::List, 7);
    form.NoticeCutText(TextBox::Result, 7);
    EXPECT_EQ(view.notices,
              std::vector<std::u16string>{
                  u"入力欄に入るのは 10240 バイトまでのため, 貼り付けたうちの 7 バイトは入っていません."});
}

TEST_F(MainFormHandlersTest, TheListsPasteKeyReplacesAsThePasteButtonOnlyWhenAllIsSelected) {
    view.texts["BeforeMemo"] = u"1. 24/7 / Nova\n";
    form.TidyList();
    view.clipboard = u"\n2. Song / Band";
    // Into the list where the caret is: the tidied list stays, and its separators.
    const std::u16string separator = view.texts["ArtistQuotationEdit"];
    form.PasteIntoList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. 24/7 " + separator + u" Nova\n2. Song / Band");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], separator);
    // Over the whole list: a new list, with the user's separators back.
    view.allSelected = true;
    view.clipboard = u"1. Song / Band";
    form.PasteIntoList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Song / Band");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
}

// What this program saved, opened again by a drop or by Open: the window
// shows the list, the disc texts, separators no text holds and the block, so
// that Convert gives the saved lines again; the other controls' states that
// would change the result are reset.
struct OpenedCase {
    const char* name;
    bool japanese;
    bool packFile;
    bool byDialog;
};

class OpenedTable : public MainFormHandlersTest, public ::testing::WithParamInterface<OpenedCase> {};

TEST_P(OpenedTable, ConvertingWhatWasOpenedGivesTheSavedFileAgain) {
    const OpenedCase& row = GetParam();
    const std::vector<SjisString> lines = {row.japanese ? "[JP]" : "[EN]",
                                           "00M=Best 24/7",
                                           "00A=Band",
                                           "01M=AC/DC Song",
                                           "01A=Band",
                                           "03M=Mr. Blue",
                                           "03A=",
                                           "04M=",
                                           "04A=Guest / Friend"};
    std::string text;
    for (const SjisString& line : lines) text += line + "\r\n";
    const std::string pack = MakeCdTextPackFile(lines).Bytes;
    const auto path = Dir() / (row.packFile ? "disc.cdt" : "disc.txt");
    WriteFile(path, row.packFile ? pack : text);
    // The user's earlier state: another block, every track the disc artist.
    if (!row.japanese) view.checked.insert("LanguageJapaneseRadio");
    view.checked.insert("AllSetCheckBox");
    view.enabled["ArtistQuotationEdit"] = false;
    view.texts["BeforeMemo"] = u"old list";

    if (row.byDialog) {
        view.opened = path;
        form.OpenFile();
    } else {
        form.TakeDroppedFile(path);
    }
    EXPECT_TRUE(view.errors.empty());
    EXPECT_TRUE(view.notices.empty());
    EXPECT_EQ(view.Checked(Choice::JapaneseBlock), row.japanese);
    EXPECT_FALSE(view.Checked(Choice::AllTracksDiscArtist));
    EXPECT_TRUE(view.enabled["ArtistQuotationEdit"]);
    EXPECT_EQ(view.texts["TitleEdit"], u"Best 24/7");
    EXPECT_EQ(view.texts["ArtistEdit"], u"Band");
    EXPECT_EQ(view.texts["TitleQuotationEdit"], u".");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"／");
    // Track 2 is a gap; track 4's empty title stays a line of its own.
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. AC/DC Song ／ Band\n\n3. Mr. Blue\n4.  ／ Guest / Friend\n");

    form.Convert();
    const SjisString result = EncodeControlText(view.texts["AfterMemo"]);
    if (row.packFile) {
        EXPECT_EQ(MakeCdTextPackFile(SplitLines(result)).Bytes, pack);
    } else {
        EXPECT_EQ(result, text);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, OpenedTable,
                         ::testing::Values(OpenedCase{"DroppedEnglishTextFile", false, false, false},
                                           OpenedCase{"DroppedJapaneseTextFile", true, false, false},
                                           OpenedCase{"DroppedEnglishPackFile", false, true, false},
                                           OpenedCase{"OpenedJapanesePackFile", true, true, true},
                                           OpenedCase{"OpenedEnglishTextFile", false, false, true}),
                         test::CaseName());

// The open dialog starts where the last file was opened; cancelling it
// changes nothing; any other text becomes the list as a drop's does.
TEST_F(MainFormHandlersTest, OpenStartsInTheLastFolderAndTakesOtherFilesAsDropsDo) {
    view.texts["BeforeMemo"] = u"kept";
    form.OpenFile();
    EXPECT_EQ(view.texts["BeforeMemo"], u"kept");
    const auto list = Dir() / "list.txt";
    WriteFile(list, "1. Intro / Band\r\n");
    view.opened = list;
    form.OpenFile();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Intro / Band\n");
    view.opened = Dir() / "missing.txt";
    form.OpenFile();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Intro / Band\n");
    ASSERT_EQ(view.openStarts.size(), 3u);
    EXPECT_EQ(view.openStarts[0], std::filesystem::path());
    EXPECT_EQ(view.openStarts[2], list);
    EXPECT_EQ(view.errors.size(), 1u);
}

// A file named as a pack file that is none, a damaged or cut one, is
// refused as such, and the window stays as it was.
TEST_F(MainFormHandlersTest, ADamagedPackFileIsRefusedAsOne) {
    const std::string pack = MakeCdTextPackFile({"[EN]", "00M=Best", "01M=One"}).Bytes;
    view.texts["BeforeMemo"] = u"old";
    for (const std::string& bytes : {pack.substr(0, pack.size() - 5), std::string("1. Intro / Band\r\n")}) {
        const auto path = Dir() / "disc.cdt";
        WriteFile(path, bytes);
        view.errors.clear();
        form.TakeDroppedFile(path);
        ASSERT_EQ(view.errors.size(), 1u);
        EXPECT_EQ(view.errors[0], u"ファイル " + std::filesystem::path(path).make_preferred().u16string() +
                                      u" は CD-TEXT パックファイルとして読めません.");
        EXPECT_EQ(view.texts["BeforeMemo"], u"old");
    }
}

// A disc title longer than its box is cut there, with a notice; a file
// that is a text file of ours only by its first line still opens.
TEST_F(MainFormHandlersTest, OpenedFileTellsWhatItCut) {
    const auto path = Dir() / "long.txt";
    WriteFile(path, "[EN]\r\n00M=" + std::string(300, 'x') + "\r\n01M=One\r\n");
    form.TakeDroppedFile(path);
    EXPECT_EQ(view.texts["TitleEdit"], std::u16string(kDiscTextByteLimit, u'x'));
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_NE(view.notices[0].find(u"256"), std::u16string::npos);
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. One\n");
}

}  // namespace
}  // namespace velkaro
