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
#include "forms/control_text.h"
#include "forms/main_form_handlers.h"
#include "forms/main_form_layout.h"
#include "forms/save_filters.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"
#include "text/error_report.h"

namespace velkaro {
namespace {

// The window as the handlers see it: controls as texts and states, the
// dialogs as recorders. Texts use "\n" for their line breaks, as Qt's boxes do.
class FakeView : public MainFormView {
public:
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
    void Paste(TextBox box) override { texts.at(Row(box)) += clipboard; }
    void ReplaceAllUndoably(TextBox box, std::u16string_view text, std::size_t bytes) override {
        undoText[Row(box)] = texts.at(Row(box));
        texts.at(Row(box)) = text;
        shownBytes[Row(box)] = bytes;
    }
    // The box's own undo after an undoable replacement: the text it replaced comes back.
    void Undo(TextBox box) { std::swap(texts.at(Row(box)), undoText.at(Row(box))); }
    std::u16string Text(LineEdit edit) const override { return texts.at(Row(edit)); }
    void SetText(LineEdit edit, std::u16string_view text) override { texts.at(Row(edit)) = text; }
    void SetEnabled(LineEdit edit, bool on) override { enabled[Row(edit)] = on; }
    bool Checked(Choice choice) const override { return checked.contains(Row(choice)); }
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
    std::optional<ChosenFile> chosen;
    const char* throwInDialog = nullptr;
    std::vector<SaveDialogStart> starts;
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
    view.Paste(control);
};
static_assert(TakesWholeText<TextBox>);
static_assert(!TakesWholeText<LineEdit> && !TakesWholeText<Choice> && !TakesWholeText<std::string_view>);

class MainFormHandlersTest : public test::TempDirTest {
protected:
    FakeView view;
    MainFormHandlers form{view, u"\n"};
};

struct ConvertCase {
    const char* name;
    bool japanese;
    bool allSet;
    std::u16string before;
    std::u16string shownBefore;
    std::u16string after;
};

class ConvertTable : public MainFormHandlersTest, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertTable, FillsTheBoxesFromTheControls) {
    const ConvertCase& row = GetParam();
    view.texts["TitleEdit"] = u"Best";
    view.texts["ArtistEdit"] = u"Band";
    view.texts["BeforeMemo"] = row.before;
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
    EXPECT_EQ(view.shownBytes["BeforeMemo"], 0u);
}

struct TidyCase {
    const char* name;
    // As a browser or a player copies it, with Qt's line breaks.
    std::u16string paste;
    std::u16string list;
    // Convert's result in the Japanese block afterwards.
    std::u16string after;
};

class TidyTable : public MainFormHandlersTest, public ::testing::WithParamInterface<TidyCase> {};

TEST_P(TidyTable, ThePasteBecomesOneTrackPerLineAndUndoBringsItBack) {
    const TidyCase& row = GetParam();
    view.texts["BeforeMemo"] = row.paste;
    view.checked.insert("LanguageJapaneseRadio");
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], row.list);
    EXPECT_EQ(view.texts["TitleQuotationEdit"], u".");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
    // The box allows the longer of the two texts, as the file counts them.
    const std::size_t pasteBytes = EncodeControlText(row.paste).size();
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
    view.texts["BeforeMemo"] = u"1. 24/7 / Nova\n2. 1/2の月 / 山田花子\n3. Mr. Blue / Aurora Hills\n";
    form.TidyList();
    const std::u16string artistSeparator = view.texts["ArtistQuotationEdit"];
    EXPECT_NE(artistSeparator, u"/");
    EXPECT_FALSE(artistSeparator.empty());
    EXPECT_LE(EncodeControlText(artistSeparator).size(), 2u);
    EXPECT_EQ(view.texts["BeforeMemo"].find(u" " + artistSeparator + u" Nova"), 7u);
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
    view.texts["TitleQuotationEdit"] = u")";
    view.texts["BeforeMemo"] = u"1) Intro / Band\n2) Outro\n";
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1) Intro / Band\n2) Outro\n");
    EXPECT_EQ(view.texts["TitleQuotationEdit"], u")");
    // Nothing for undo to take back.
    EXPECT_FALSE(view.undoText.contains("BeforeMemo"));
    form.TidyList();
    EXPECT_FALSE(view.undoText.contains("BeforeMemo"));
}

TEST_F(MainFormHandlersTest, ATidiedListLongerThanTheBoxIsShownWhole) {
    // A table's rows gain their numbers and separators and grow past the box's 10,240 bytes.
    const auto letters = [](int i) {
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
    ASSERT_LE(EncodeControlText(std::u16string(paste.begin(), paste.end())).size(), kListByteLimit);
    view.texts["BeforeMemo"] = std::u16string(paste.begin(), paste.end());
    form.TidyList();
    const SjisString tidied = EncodeControlText(view.texts["BeforeMemo"]);
    EXPECT_GT(tidied.size(), kListByteLimit);
    EXPECT_EQ(view.shownBytes["BeforeMemo"], tidied.size());
    EXPECT_TRUE(tidied.starts_with("1. " + title(0) + " / " + artist(0) + "\r\n2. "));
    EXPECT_TRUE(tidied.ends_with("\r\n99. " + title(98) + " / " + artist(98)));
}

TEST_F(MainFormHandlersTest, TidyingWritesTheViewsOwnLineBreaks) {
    MainFormHandlers win32Form(view, u"\r\n");
    view.texts["BeforeMemo"] = u"Title\tArtist\r\nIntro\tBand\r\nOutro\tGuest\r\n";
    win32Form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"1. Intro / Band\r\n2. Outro / Guest");
}

TEST_F(MainFormHandlersTest, TidyingAnEmptyBoxChangesNothing) {
    form.TidyList();
    EXPECT_EQ(view.texts["BeforeMemo"], u"");
    EXPECT_EQ(view.texts["TitleQuotationEdit"], u".");
    EXPECT_EQ(view.texts["ArtistQuotationEdit"], u"/");
    EXPECT_FALSE(view.undoText.contains("BeforeMemo"));
    EXPECT_TRUE(view.errors.empty());
}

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
    EXPECT_EQ(form.LanguageIndex(), 0);
    view.checked.insert("LanguageJapaneseRadio");
    EXPECT_EQ(form.LanguageIndex(), 1);
}

TEST_F(MainFormHandlersTest, SaveTidiesTheBoxAndWritesIt) {
    view.texts["AfterMemo"] = u"[EN]\n00M= Best \n01M=Song 　\n";
    view.chosen = ChosenFile{Dir() / "list.txt", 0};
    form.SaveResult();
    EXPECT_EQ(ReadFile(Dir() / "list.txt"), "[EN]\r\n00M= Best\r\n01M=Song \r\n");
    EXPECT_EQ(view.texts["AfterMemo"], u"[EN]\n00M= Best\n01M=Song \n");
    EXPECT_TRUE(view.errors.empty());
    EXPECT_TRUE(view.notices.empty());
}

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
    view.chosen.reset();
    form.SaveResult();
    form.SaveResult();
    ASSERT_EQ(view.starts.size(), 3u);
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
    const auto path = Dir() / "missing" / "list.txt";
    view.chosen = ChosenFile{path, 0};
    form.SaveResult();
    form.SaveResult();
    std::filesystem::path shown = path;
    const std::u16string report = u"ファイル " + shown.make_preferred().u16string() + u" を作成できません.";
    EXPECT_EQ(view.errors, (std::vector<std::u16string>{report, report}));
    EXPECT_EQ(view.starts.back().Path, path);
}

TEST_F(MainFormHandlersTest, AnyOtherErrorIsReportedWithAFullStop) {
    view.texts["AfterMemo"] = u"[EN]\n";
    view.throwInDialog = "out of memory";
    form.SaveResult();
    EXPECT_EQ(view.errors, std::vector<std::u16string>{u"out of memory."});
}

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
    std::size_t filter;
    std::filesystem::path typed;
    std::filesystem::path saved;
};

class DefaultExtensionTable : public ::testing::TestWithParam<DefaultExtensionCase> {};

TEST_P(DefaultExtensionTable, FollowsTheEntryForANameWithoutOne) {
    EXPECT_EQ(WithDefaultExtension(GetParam().typed, GetParam().filter), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Names, DefaultExtensionTable,
                         ::testing::Values(DefaultExtensionCase{"TextFile", 0, "dir/list", "dir/list.txt"},
                                           DefaultExtensionCase{"PackFile", 1, "dir/list", "dir/list.cdt"},
                                           DefaultExtensionCase{"AllFilesTakesTheDesignedOne", 2, "list", "list.txt"},
                                           DefaultExtensionCase{"TypedExtensionStays", 1, "list.txt", "list.txt"},
                                           DefaultExtensionCase{"TrailingDotStays", 1, "list.", "list."},
                                           DefaultExtensionCase{"EntryBeyondTheListIsTheFirst", 7, "list", "list.txt"}),
                         test::CaseName());

const std::u16string kJapaneseBox = u"[JP]\n00M=ベスト \n00A=Band\n01M=Song 　\n01A=Band\n";
// The box's lines as a save tidies them; the pack file holds them as the
// text file does, so the core's checks against libburn and libcdio cover it.
const std::vector<SjisString> kJapaneseTidied = {"[JP]", "00M=\x83\x78\x83\x58\x83\x67", "00A=Band", "01M=Song ",
                                                 "01A=Band"};

struct SaveFormatCase {
    const char* name;
    std::size_t filter;
    const char* file;
    bool pack;
};

class SaveFormatTable : public MainFormHandlersTest, public ::testing::WithParamInterface<SaveFormatCase> {};

TEST_P(SaveFormatTable, TheEntryOrTheNamePicksTheFormat) {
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
                                           SaveFormatCase{"TextFileEntryEvenForCdt", 0, "list.cdt", false},
                                           SaveFormatCase{"PackFileEntry", 1, "list.cdt", true},
                                           SaveFormatCase{"PackFileEntryAnyName", 1, "list.txt", true},
                                           SaveFormatCase{"AllFilesText", 2, "list.txt", false},
                                           SaveFormatCase{"AllFilesNoExtension", 2, "list", false},
                                           SaveFormatCase{"AllFilesCdt", 2, "list.cdt", true},
                                           SaveFormatCase{"AllFilesCdtInCapitals", 2, "LIST.CDT", true},
                                           SaveFormatCase{"AllFilesCdtMixedCase", 2, "list.CdT", true}),
                         test::CaseName());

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

std::u16string ManyTracks(std::size_t tracks, std::size_t titleLength) {
    std::u16string box = u"[EN]\n";
    for (std::size_t track = 1; track <= tracks; ++track) {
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
    for (const auto& path : {fresh, existing}) {
        view.chosen = ChosenFile{path, 1};
        form.SaveResult();
    }
    EXPECT_EQ(view.errors, (std::vector<std::u16string>{GetParam().report, GetParam().report}));
    EXPECT_TRUE(view.notices.empty());
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(ReadFile(existing), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()), std::filesystem::directory_iterator()), 1);
}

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
                          {u"ISO-8859-1 にない 3 文字を「?」で書きました. かなと漢字は日本語のブロックに書けます."}}),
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
    const std::optional<std::u16string> pasted = form.TakeDroppedFile(path);
    EXPECT_EQ(!pasted && !row.refused, row.taken);
    if (pasted) {
        EXPECT_EQ(*pasted, row.list);
    }
    EXPECT_EQ(view.texts["TitleEdit"], row.taken ? row.title : u"old title");
    EXPECT_EQ(view.texts["ArtistEdit"], row.taken ? row.artist : u"old artist");
    EXPECT_EQ(view.texts["BeforeMemo"], row.taken ? row.list : u"old list");
    EXPECT_EQ(view.notices, row.notices);
    EXPECT_EQ(view.errors.size(), row.refused ? 1u : 0u);
}

const std::string kRippedSheet =
    "REM GENRE Rock\r\nPERFORMER \"Band\"\r\nTITLE \"Best\"\r\nFILE \"disc.wav\" WAVE\r\n"
    "  TRACK 01 AUDIO\r\n    TITLE \"Song\"\r\n    PERFORMER \"Band\"\r\n    INDEX 01 00:00:00\r\n"
    "  TRACK 02 AUDIO\r\n    TITLE \"AC/DC Cover\"\r\n    PERFORMER \"Other\"\r\n    INDEX 01 03:00:00\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, CueDropTable,
    ::testing::Values(
        CueDropCase{"RippedSheetWithTheSeparatorInATitle",
                    "disc.cue",
                    kRippedSheet,
                    u".",
                    u"/",
                    true,
                    u"Best",
                    u"Band",
                    u"1. Song/Band\n2. AC/DC Cover/Other\n",
                    {u"トラック 2 のタイトルにはアーティスト名の区切り「/」があり, 変換するとそこで切れます."}},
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
    EXPECT_FALSE(form.TakeDroppedFile(path).has_value());
    EXPECT_EQ(view.texts["TitleEdit"], u"old title");
    EXPECT_EQ(view.texts["BeforeMemo"], u"old list");
    ASSERT_EQ(view.errors.size(), 1u);
    std::filesystem::path shown = path;
    EXPECT_EQ(view.errors[0], u"ファイル " + shown.make_preferred().u16string() + GetParam().report);
}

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
    EXPECT_FALSE(form.TakeDroppedFile(Dir()).has_value());
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_TRUE(view.errors[0].ends_with(u" はテキストファイルではありません."));
    EXPECT_EQ(view.texts["BeforeMemo"], u"");
}

TEST_F(MainFormHandlersTest, ALongDiscTitleIsCutWithANotice) {
    const auto path = Dir() / "disc.cue";
    WriteFile(path, "TITLE \"" + std::string(300, 'T') + "\"\nFILE \"a.wav\" WAVE\nTRACK 01 AUDIO\n");
    EXPECT_FALSE(form.TakeDroppedFile(path).has_value());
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

}  // namespace
}  // namespace velkaro
