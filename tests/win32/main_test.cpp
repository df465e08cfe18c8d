#include <windows.h>
#include <dlgs.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/byte_limits.h"
#include "core/cdtext_pack_file.h"
#include "core/converter.h"
#include "forms/control_text.h"
#include "forms/main_form_layout.h"
#include "tests/support/case_name.h"
#include "tests/win32/window_fixture.h"
#include "win32/MessageLoop.h"

namespace velkaro::test {
namespace {

RECT PlaceInClient(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

TEST_F(MainFormTest, ClientAreaAndFrameAreAsDesigned) {
    RECT client{};
    GetClientRect(Form().Handle(), &client);
    EXPECT_EQ(client.right, kMainFormClientWidth);
    EXPECT_EQ(client.bottom, kMainFormClientHeight);
    const LONG style = GetWindowLongW(Form().Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_EQ(Text(Form().Handle()), kProductName16);
    EXPECT_EQ(GetClassLongPtrW(Form().Handle(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
}

TEST_F(MainFormTest, EveryControlStandsAtItsPlaceWithItsText) {
    for (const ControlDesign& design : MainFormControls()) {
        HWND control = Form().Control(design.Name);
        ASSERT_NE(control, nullptr) << design.Name;
        Bounds expected = design.Place;
        if (!design.Parent.empty()) {
            const Bounds frame = FindControl(MainFormControls(), design.Parent).Place;
            expected.Left += frame.Left;
            expected.Top += frame.Top;
        }
        const RECT place = PlaceInClient(control);
        EXPECT_EQ(place.left, expected.Left) << design.Name;
        EXPECT_EQ(place.top, expected.Top) << design.Name;
        EXPECT_EQ(place.right - place.left, expected.Width) << design.Name;
        EXPECT_EQ(place.bottom - place.top, expected.Height) << design.Name;
        EXPECT_EQ(Text(control), design.Text) << design.Name;

        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        EXPECT_EQ(font.lfHeight, -design.Font.Pixels) << design.Name;
        EXPECT_EQ(font.lfWeight >= FW_BOLD, design.Font.Bold) << design.Name;
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(font.lfFaceName)), design.Font.Family)
            << design.Name;
    }
}

// At 120 DPI the font is 15 pixels high instead of 12, and everything grows with it.
TEST(MainFormScaling, WindowAndControlsGrowWithTheFont) {
    TMainForm form(GetModuleHandleW(nullptr), Scaler(15, 12));
    RECT client{};
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, MulDiv(kMainFormClientWidth, 15, 12));
    EXPECT_EQ(client.bottom, MulDiv(kMainFormClientHeight, 15, 12));
    const RECT memo = PlaceInClient(form.AfterMemo->Handle());
    EXPECT_EQ(memo.left, 400);
    EXPECT_EQ(memo.top, 200);
    EXPECT_EQ(memo.right - memo.left, MulDiv(297, 15, 12));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.TitleEdit->Handle(), WM_GETFONT, 0, 0)), sizeof(font), &font);
    EXPECT_EQ(font.lfHeight, -15);
}

TEST_F(MainFormTest, TabRunsInTheDesignedOrderFromTheInputBox) {
    ShowWindow(Form().Handle(), SW_SHOW);
    ProcessMessages();
    EXPECT_EQ(GetFocus(), Form().BeforeMemo->Handle());
    const std::vector<HWND> expected = {Form().BeforeMemo->Handle(),
                                        Form().AfterMemo->Handle(),
                                        Form().ConvertButton,
                                        Form().ArtistQuotationEdit->Handle(),
                                        Form().TitleEdit->Handle(),
                                        Form().ArtistEdit->Handle(),
                                        Form().BitBtn1,
                                        Form().LanguageEnglishRadio,
                                        Form().AllSetCheckBox,
                                        Form().BitBtn2,
                                        Form().TitleQuotationEdit->Handle()};
    HWND control = Form().BeforeMemo->Handle();
    for (std::size_t i = 1; i <= expected.size(); ++i) {
        control = GetNextDlgTabItem(Form().Handle(), control, FALSE);
        EXPECT_EQ(control, expected[i % expected.size()]) << "tab stop " << i;
    }
}

TEST_F(MainFormTest, TabInTheInputBoxMovesOnAndEnterMakesANewLine) {
    ShowWindow(Form().Handle(), SW_SHOW);
    SetFocus(Form().BeforeMemo->Handle());
    MSG tab{Form().BeforeMemo->Handle(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(SendMessageW(Form().BeforeMemo->Handle(), WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)) &
                 DLGC_WANTTAB);
    MSG enter{Form().BeforeMemo->Handle(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(SendMessageW(Form().BeforeMemo->Handle(), WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                DLGC_WANTALLKEYS);
    SendMessageW(Form().BeforeMemo->Handle(), WM_CHAR, 'a', 0);
    SendMessageW(Form().BeforeMemo->Handle(), WM_CHAR, VK_RETURN, 0);
    SendMessageW(Form().BeforeMemo->Handle(), WM_CHAR, 'b', 0);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"a\r\nb");
}

struct LimitCase {
    const char* name;
    const char* control;
    std::u16string before;
    std::u16string typed;
    std::u16string expected;
};

class MainFormLimits : public MainFormTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MainFormLimits, TextStaysWithinTheByteLimit) {
    HWND edit = Form().Control(GetParam().control);
    SetWindowTextW(edit, L"");
    Type(edit, GetParam().before);
    Type(edit, GetParam().typed);
    EXPECT_EQ(Text(edit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Win32, MainFormLimits,
    ::testing::Values(LimitCase{"TitleCutAtTheLimit", "TitleEdit", u"", std::u16string(kDiscTextByteLimit + 44, u'a'),
                                std::u16string(kDiscTextByteLimit, u'a')},
                      // 表 takes two bytes: the last byte stays free rather than hold half of one.
                      LimitCase{"TitleKeepsDoubleByteWhole", "TitleEdit", std::u16string(kDiscTextByteLimit - 1, u'a'),
                                u"表", std::u16string(kDiscTextByteLimit - 1, u'a')},
                      LimitCase{"SeparatorTwoBytes", "TitleQuotationEdit", u"", u"ソソ", u"ソ"},
                      // EM_LIMITTEXT would keep half of a surrogate pair; the pair is one '?'.
                      LimitCase{"SurrogatePairWhole", "ArtistQuotationEdit", u"", u"\U0001F600x", u"?x"},
                      LimitCase{"WaveDashAsCodePage932Has", "ArtistEdit", u"", u"〜", u"～"},
                      LimitCase{"InputBoxKeepsALineBreakWhole", "BeforeMemo", std::u16string(kListByteLimit - 2, u'a'),
                                u"b\r\nc", std::u16string(kListByteLimit - 2, u'a') + u"b"}),
    CaseName());

TEST_F(MainFormTest, PasteButtonReplacesTheInputWithTheClipboardWithinTheLimit) {
    Type(Form().BeforeMemo->Handle(), u"old");
    SetClipboardText(std::u16string(6000, u'表'));
    Click(Form().BitBtn2);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), std::u16string(5120, u'表'));
    // What was left out is told, in bytes and lines.
    EXPECT_EQ(notices_, std::vector<std::u16string>{u"貼り付けたテキストは 12000 バイトあり, 入力欄に入る 10240 "
                                                    u"バイトを超えた 1760 バイト (1 行) は表示していません. "
                                                    u"「リストを整える」は貼り付けたテキスト全体から曲を探します."});
    // The menu's undo gives back what the box held.
    Command(TMainForm::kUndoId);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"old");
}

std::u16string MenuText(HMENU menu, UINT position) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// A key pressed in `control`, as the message loop takes it from the queue.
MSG KeyDown(HWND control, WPARAM key) {
    MSG message{};
    message.hwnd = control;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    message.lParam = 1;
    return message;
}

// The message loop's menu key handling of `key` with Ctrl held in the
// thread's key state.
bool TranslateCtrlKey(TMainForm& form, MSG key) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(std::begin(keys), std::end(keys), held);
    held[VK_CONTROL] = 0x80;
    SetKeyboardState(held);
    const bool translated = TranslateMenuKey(form.Handle(), form.Accelerators(), key);
    SetKeyboardState(keys);
    return translated;
}

// A paste as a web player's page gives it: number, title, artist and time on lines of their own.
const std::u16string kPlayerPaste = u"1\r\n夜明けのうた\r\n山田花子\r\n4:32\r\n2\r\n24/7\r\nNova\r\n3:58\r\n";

TEST_F(MainFormTest, TheEditMenuStandsBetweenFileAndHelpWithCtrlT) {
    HMENU bar = GetMenu(Form().Handle());
    ASSERT_EQ(bar, Form().MainMenu1);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(MenuText(bar, 0), u"ファイル");
    EXPECT_EQ(MenuText(bar, 1), u"編集(&E)");
    EXPECT_EQ(MenuText(bar, 2), u"ヘルプ(&H)");
    HMENU edit = GetSubMenu(bar, 1);
    ASSERT_EQ(GetMenuItemCount(edit), 4);
    EXPECT_EQ(MenuText(edit, 0), u"元に戻す(&U)");
    EXPECT_EQ(GetMenuItemID(edit, 0), static_cast<UINT>(TMainForm::kUndoId));
    EXPECT_EQ(GetMenuState(edit, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(MenuText(edit, 2), u"リストを整える(&T)\tCtrl+T");
    EXPECT_EQ(GetMenuItemID(edit, 2), static_cast<UINT>(TMainForm::kTidyId));
    EXPECT_EQ(MenuText(edit, 3), u"タイトルとアーティストを入れ替える(&S)");
    EXPECT_EQ(GetMenuItemID(edit, 3), static_cast<UINT>(TMainForm::kSwapId));
}

TEST_F(MainFormTest, SwapAndTheMenusUndoWorkWhereverTheFocusIs) {
    ShowWindow(Form().Handle(), SW_SHOW);
    SetClipboardText(u"1. The Lakes / Summer Rain\r\n2. Highway / AC/DC");
    Click(Form().BitBtn2);
    SetFocus(Form().TitleEdit->Handle());
    Command(TMainForm::kSwapId);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"1. Summer Rain // The Lakes\r\n2. AC/DC // Highway");
    EXPECT_EQ(Text(Form().ArtistQuotationEdit->Handle()), u"//");
    Click(Form().ConvertButton);
    EXPECT_EQ(Text(Form().AfterMemo->Handle()),
              u"[EN]\r\n00M=\r\n00A=\r\n01M=Summer Rain\r\n01A=The Lakes\r\n02M=AC/DC\r\n02A=Highway\r\n");
    SetFocus(Form().TitleEdit->Handle());
    Command(TMainForm::kUndoId);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"1. The Lakes / Summer Rain\r\n2. Highway / AC/DC");
    EXPECT_EQ(Text(Form().ArtistQuotationEdit->Handle()), u"/");
    EXPECT_EQ(GetFocus(), Form().TitleEdit->Handle());
}

TEST_F(MainFormTest, CtrlZInTheListIsTheMenusUndoAndPutsTheTidysSeparatorBack) {
    SetClipboardText(kPlayerPaste);
    Click(Form().BitBtn2);
    Command(TMainForm::kTidyId);
    ASSERT_NE(Text(Form().ArtistQuotationEdit->Handle()), u"/");
    // Ctrl+Z as the edit gets it: the character 0x1A.
    SendMessageW(Form().BeforeMemo->Handle(), WM_CHAR, 0x1A, 0);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), kPlayerPaste);
    EXPECT_EQ(Text(Form().ArtistQuotationEdit->Handle()), u"/");
    // In another box Ctrl+Z is that box's own undo.
    Type(Form().TitleEdit->Handle(), u"Best");
    SendMessageW(Form().TitleEdit->Handle(), WM_CHAR, 0x1A, 0);
    EXPECT_EQ(Text(Form().TitleEdit->Handle()), u"");
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), kPlayerPaste);
}

TEST_F(MainFormTest, APasteCutInTheDiscArtistSaysSoOnceThePasteIsOver) {
    SetClipboardText(std::u16string(130, u'歌'));
    SendMessageW(Form().ArtistEdit->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(Text(Form().ArtistEdit->Handle()), std::u16string(128, u'歌'));
    EXPECT_TRUE(notices_.empty());
    ProcessMessages();
    EXPECT_EQ(notices_, std::vector<std::u16string>{u"CDのアーティスト名に入るのは 256 バイトまでのため, "
                                                    u"貼り付けたうちの 4 バイトは入っていません."});
}

// Ctrl+V in the empty list box: a page longer than the box, an introduction
// and then its table.
TEST_F(MainFormTest, ACutPasteByTheKeyIsToldAndTidiedWhole) {
    std::u16string page;
    for (int i = 0; i < 190; ++i)
        page += u"This album was recorded in the winter of 1998 at a small studio by the sea.\r\n";
    page += u"No.\tTitle\tArtist\tLength\r\n";
    std::u16string tracks;
    for (int i = 1; i <= 30; ++i) {
        const std::string n = std::to_string(i);
        const std::u16string number(n.begin(), n.end());
        page += number + u".\t\"Song " + number + u"\"\tBand\t3:" + (i < 10 ? u"0" : u"") + number + u"\r\n";
        tracks += (i == 1 ? u"" : u"\r\n") + number + u". Song " + number + u" / Band";
    }
    SetClipboardText(page);
    SendMessageW(Form().BeforeMemo->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), page.substr(0, 132 * 77 + 75));
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_TRUE(
        notices_[0].starts_with(u"貼り付けたテキストは 15387 バイトあり, 入力欄に入る 10240 バイトを超えた 5148 "
                                u"バイト (89 行) は表示していません."));
    Command(TMainForm::kTidyId);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), tracks);
}

TEST_F(MainFormTest, ConvertTellsWhatDoesNotFitADisc) {
    std::u16string list;
    for (int i = 0; i < 120; ++i) list += u"1. Song / Band\r\n";
    SetClipboardText(list);
    Click(Form().BitBtn2);
    Click(Form().ConvertButton);
    EXPECT_EQ(notices_, std::vector<std::u16string>{u"この変換結果は CD に収まりません.\n"
                                                    u"・トラックが 120 曲あり, CD に入る 99 曲を 21 曲超えています."});
}

TEST_F(MainFormTest, TheFileMenuOpensSavesAndEnds) {
    HMENU file = GetSubMenu(GetMenu(Form().Handle()), 0);
    ASSERT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(MenuText(file, 0), u"開く(&O)...\tCtrl+O");
    EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(TMainForm::kFileOpenId));
    EXPECT_EQ(MenuText(file, 1), u"B's形式で保存(&S)...");
    EXPECT_EQ(GetMenuItemID(file, 1), static_cast<UINT>(TMainForm::kFileSaveId));
    EXPECT_EQ(MenuText(file, 2), u"終了(&E)");
    EXPECT_EQ(GetMenuItemID(file, 2), static_cast<UINT>(TMainForm::kEndId));
}

// Ctrl+O from the list box opens a saved Japanese pack file: the window takes
// its block, disc texts, list and separators, and converting them gives the
// lines it was saved from.
TEST_F(MainFormTest, CtrlOOpensASavedPackFileThatConvertsBackToItsLines) {
    const std::string lines =
        EncodeControlText(u"[JP]\r\n00M=Best\r\n00A=Band\r\n01M=24/7\r\n01A=Nova\r\n02M=夜明け\r\n02A=山田花子\r\n");
    const auto path = dir_ / L"disc.cdt";
    WriteFileBytes(path, MakeCdTextPackFile(SplitLines(lines)).Bytes);
    int opens = 0;
    Form().SetChooseOpenFile([&]() -> std::optional<std::wstring> {
        ++opens;
        return path.wstring();
    });
    Click(Form().AllSetCheckBox);
    EXPECT_TRUE(TranslateCtrlKey(Form(), KeyDown(Form().BeforeMemo->Handle(), 'O')));
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(SendMessageW(Form().LanguageJapaneseRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(Form().LanguageEnglishRadio, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(Form().AllSetCheckBox, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(IsWindowEnabled(Form().ArtistQuotationEdit->Handle()));
    // Written full width in the block, shown as typed.
    EXPECT_EQ(Text(Form().TitleEdit->Handle()), u"Best");
    Click(Form().ConvertButton);
    EXPECT_EQ(MakeCdTextPackFile(SplitLines(EncodeControlText(Text(Form().AfterMemo->Handle())))).Bytes,
              MakeCdTextPackFile(SplitLines(lines)).Bytes);

    // Opened again, an English text file gives the English block back.
    const auto text = dir_ / L"disc.txt";
    WriteFileBytes(text, "[EN]\r\n00M=Best\r\n00A=\r\n01M=Intro\r\n01A=Band\r\n");
    Form().SetChooseOpenFile([&]() -> std::optional<std::wstring> { return text.wstring(); });
    Command(TMainForm::kFileOpenId);
    EXPECT_EQ(SendMessageW(Form().LanguageEnglishRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(Form().LanguageJapaneseRadio, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"1. Intro / Band\r\n");
    EXPECT_EQ(Text(Form().TitleEdit->Handle()), u"Best");
}

TEST_F(MainFormTest, TheMenuItemTidiesTheListAndUndoBringsThePasteBack) {
    SetClipboardText(kPlayerPaste);
    Click(Form().BitBtn2);
    ASSERT_EQ(Text(Form().BeforeMemo->Handle()), kPlayerPaste);
    Command(TMainForm::kTidyId);
    const std::u16string separator = Text(Form().ArtistQuotationEdit->Handle());
    EXPECT_NE(separator, u"/");
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()),
              u"1. 夜明けのうた " + separator + u" 山田花子\r\n2. 24/7 " + separator + u" Nova");
    Click(Form().LanguageJapaneseRadio);
    Click(Form().ConvertButton);
    EXPECT_EQ(Text(Form().AfterMemo->Handle()),
              u"[JP]\r\n00M=\r\n00A=\r\n01M=夜明けのうた\r\n01A=山田花子\r\n02M=24/7\r\n02A=Nova\r\n");
    EXPECT_TRUE(SendMessageW(Form().BeforeMemo->Handle(), EM_CANUNDO, 0, 0));
    SendMessageW(Form().BeforeMemo->Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), kPlayerPaste);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(MainFormTest, CtrlTInTheInputBoxTidiesTheList) {
    SetClipboardText(kPlayerPaste);
    Click(Form().BitBtn2);
    const MSG key = KeyDown(Form().BeforeMemo->Handle(), 'T');
    MSG plain = key;
    EXPECT_TRUE(TranslateCtrlKey(Form(), key));
    EXPECT_TRUE(Text(Form().BeforeMemo->Handle()).starts_with(u"1. 夜明けのうた "));
    // Without Ctrl, T is typing.
    EXPECT_FALSE(TranslateMenuKey(Form().Handle(), Form().Accelerators(), plain));
}

TEST_F(MainFormTest, ATidiedListBeyondTheLimitIsShownWholeAndUndoneWhole) {
    // A table's rows gain their numbers and separators and grow past the limit.
    std::u16string paste = u"Title\tArtist\r\n";
    for (int i = 0; i < 99; ++i) {
        const std::u16string letters{static_cast<char16_t>(u'a' + i / 26), static_cast<char16_t>(u'a' + i % 26)};
        paste += u"A song about the morning light and the evening rain over the harbour, part " + letters +
                 u"\tThe Harbour Lights " + letters + u"\r\n";
    }
    ASSERT_LE(EncodeControlText(paste).size(), kListByteLimit);
    SetClipboardText(paste);
    Click(Form().BitBtn2);
    Command(TMainForm::kTidyId);
    const std::u16string tidied = Text(Form().BeforeMemo->Handle());
    EXPECT_GT(EncodeControlText(tidied).size(), kListByteLimit);
    EXPECT_TRUE(
        tidied.ends_with(u"\r\n99. A song about the morning light and the evening rain over the harbour, part du / The "
                         u"Harbour Lights du"));
    SendMessageW(Form().BeforeMemo->Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), paste);
    // The edit's undo is one step that toggles: the tidied list comes back whole.
    SendMessageW(Form().BeforeMemo->Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), tidied);
}

TEST_F(MainFormTest, ConvertFoldsTheInputAndFillsTheResult) {
    Type(Form().TitleEdit->Handle(), u"Best");
    Type(Form().ArtistEdit->Handle(), u"Band");
    Type(Form().BeforeMemo->Handle(), u"1. Ｉｎｔｒｏ / Band\r\n\r\n3. 夜明け / Guest");
    Click(Form().ConvertButton);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"1. Intro / Band\r\n\r\n3. 夜明け / Guest");
    EXPECT_EQ(Text(Form().AfterMemo->Handle()),
              u"[EN]\r\n00M=Best\r\n00A=Band\r\n01M=Intro\r\n01A=Band\r\n03M=夜明け\r\n03A=Guest\r\n");

    Click(Form().LanguageJapaneseRadio);
    EXPECT_EQ(Form().LanguageIndex(), 1);
    Click(Form().ConvertButton);
    EXPECT_EQ(Text(Form().AfterMemo->Handle()).substr(0, 6), u"[JP]\r\n");
}

TEST_F(MainFormTest, ResultBeyondTheLimitIsShownWhole) {
    // A full input box, and every track given a 256-byte disc artist: the
    // result is more than twice the box's limit.
    std::u16string list;
    for (int i = 0; i < 60; ++i) {
        list += std::u16string(100, u'表') + u"\r\n";
    }
    SetClipboardText(list);
    Click(Form().BitBtn2);
    Type(Form().ArtistEdit->Handle(), std::u16string(128, u'曲'));
    Click(Form().AllSetCheckBox);
    Click(Form().ConvertButton);
    const std::u16string result = Text(Form().AfterMemo->Handle());
    EXPECT_GT(EncodeControlText(result).size(), 2 * kListByteLimit);
    // 50 whole lines of 202 bytes and 70 characters of the 51st fit in the box.
    EXPECT_TRUE(
        result.ends_with(u"51M=" + std::u16string(70, u'表') + u"\r\n51A=" + std::u16string(128, u'曲') + u"\r\n"));
}

TEST_F(MainFormTest, AllSetGreysTheArtistSeparatorAndKeepsItsText) {
    EXPECT_TRUE(IsWindowEnabled(Form().ArtistQuotationEdit->Handle()));
    Click(Form().AllSetCheckBox);
    EXPECT_FALSE(IsWindowEnabled(Form().ArtistQuotationEdit->Handle()));
    Click(Form().AllSetCheckBox);
    EXPECT_TRUE(IsWindowEnabled(Form().ArtistQuotationEdit->Handle()));
    EXPECT_EQ(EncodeControlText(Text(Form().ArtistQuotationEdit->Handle())), kDefaultArtistQuotation);
}

TEST_F(MainFormTest, SaveButtonAndMenuWriteTheTidiedBox) {
    Click(Form().ConvertButton);
    Type(Form().AfterMemo->Handle(), u"01M=Song　 \r\n");
    const auto path = dir_ / L"リスト.txt";
    chosen_ = path.wstring();
    Click(Form().BitBtn1);
    EXPECT_EQ(ReadFile(path), "[EN]\r\n00M=\r\n00A=\r\n01M=Song\r\n");
    EXPECT_EQ(Text(Form().AfterMemo->Handle()), u"[EN]\r\n00M=\r\n00A=\r\n01M=Song\r\n");

    std::filesystem::remove(path);
    Command(TMainForm::kFileSaveId);
    EXPECT_EQ(ReadFile(path), "[EN]\r\n00M=\r\n00A=\r\n01M=Song\r\n");
    EXPECT_EQ(dialogs_, 2);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(MainFormTest, SavingAnEmptyBoxShowsTheNoticeWithoutTheDialog) {
    Click(Form().BitBtn1);
    EXPECT_EQ(dialogs_, 0);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0], u"保存するリストがありません.");
}

TEST_F(MainFormTest, AFailedSaveReportsThePathAndKeepsTheTidiedLines) {
    Click(Form().ConvertButton);
    chosen_ = (dir_ / L"missing" / L"list.txt").wstring();
    Click(Form().BitBtn1);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], u"ファイル " + std::u16string(reinterpret_cast<const char16_t*>(chosen_->c_str())) +
                              u" を作成できません.");
    EXPECT_EQ(Text(Form().AfterMemo->Handle()), u"[EN]\r\n00M=\r\n00A=\r\n");
}

// Answers the window's real save dialog from another thread, as a user
// would: picks entry `filter` (0-based) in the type list, types `name` and
// presses the save button.
class SaveDialogAnswer {
public:
    SaveDialogAnswer(HWND owner, int filter, std::wstring name)
        : thread_([this, owner, filter, name = std::move(name)] { Answer(owner, filter, name); }) {}
    ~SaveDialogAnswer() { Join(); }
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

    std::atomic<bool> answered{false};
    std::vector<std::wstring> filters;

private:
    void Answer(HWND owner, int filter, const std::wstring& name) {
        const DWORD thread = GetWindowThreadProcessId(owner, nullptr);
        for (int tries = 0; tries < 1000; ++tries) {
            struct Search {
                HWND owner;
                HWND found = nullptr;
            } search{owner};
            EnumThreadWindows(
                thread,
                [](HWND window, LPARAM data) -> BOOL {
                    auto* wanted = reinterpret_cast<Search*>(data);
                    wchar_t kind[16]{};
                    GetClassNameW(window, kind, 16);
                    if (std::wstring(kind) == L"#32770" && GetWindow(window, GW_OWNER) == wanted->owner &&
                        IsWindowVisible(window)) {
                        wanted->found = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&search));
            if (search.found != nullptr && GetDlgItem(search.found, cmb1) != nullptr) {
                HWND types = GetDlgItem(search.found, cmb1);
                const auto count = SendMessageW(types, CB_GETCOUNT, 0, 0);
                for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
                    std::wstring text(static_cast<std::size_t>(SendMessageW(types, CB_GETLBTEXTLEN, i, 0)), L'\0');
                    SendMessageW(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
                    filters.push_back(text);
                }
                SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(filter), 0);
                // What a pick in the drop-down list reports.
                for (const int notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
                    SendMessageW(search.found, WM_COMMAND, MAKEWPARAM(cmb1, notification),
                                 reinterpret_cast<LPARAM>(types));
                }
                HWND nameBox = GetDlgItem(search.found, cmb13);
                if (nameBox == nullptr) nameBox = GetDlgItem(search.found, edt1);
                SetWindowTextW(nameBox, name.c_str());
                SendMessageW(search.found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(search.found, IDOK)));
                answered = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::thread thread_;
};

struct RealDialogCase {
    const char* name;
    int filter;
    const wchar_t* typed;
    const wchar_t* saved;
    bool pack;
};

class RealSaveDialog : public MainFormTest, public ::testing::WithParamInterface<RealDialogCase> {};

TEST_P(RealSaveDialog, TheEntryPicksTheFormatAndTheExtension) {
    Form().SetChooseFile({});
    Click(Form().ConvertButton);
    {
        SaveDialogAnswer answer(Form().Handle(), GetParam().filter, (dir_ / GetParam().typed).wstring());
        Click(Form().BitBtn1);
        answer.Join();
        ASSERT_TRUE(answer.answered);
        EXPECT_EQ(answer.filters, (std::vector<std::wstring>{L"B's Recorder CD-TEXT File (*.txt)",
                                                             L"CD-TEXT パックファイル (*.cdt)", L"All Files (*.*)"}));
    }
    EXPECT_TRUE(errors_.empty());
    const std::string bytes = ReadFile(dir_ / GetParam().saved);
    if (GetParam().pack) {
        EXPECT_EQ(bytes.size() % 18, 0u);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(static_cast<unsigned char>(bytes.front()), 0x80);
    } else {
        EXPECT_EQ(bytes, "[EN]\r\n00M=\r\n00A=\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, RealSaveDialog,
                         ::testing::Values(RealDialogCase{"TextFileBareName", 0, L"list", L"list.txt", false},
                                           RealDialogCase{"PackFileBareName", 1, L"disc", L"disc.cdt", true},
                                           RealDialogCase{"AllFilesBareName", 2, L"list", L"list.txt", false},
                                           RealDialogCase{"AllFilesCdtInCapitals", 2, L"DISC.CDT", L"DISC.CDT", true}),
                         CaseName());

// A drop as the shell hands it over: DROPFILES and the double-ended list of paths.
void DropFile(HWND control, const std::filesystem::path& path) {
    const std::wstring file = path.wstring();
    const std::size_t bytes = sizeof(DROPFILES) + (file.size() + 2) * sizeof(wchar_t);
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), file.c_str(), file.size() * sizeof(wchar_t));
    GlobalUnlock(drop);
    SendMessageW(control, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    // The file is taken once the drop is over.
    ProcessMessages();
}

TEST_F(MainFormTest, ADroppedFileReplacesTheInput) {
    const auto path = dir_ / L"list.txt";
    WriteFileBytes(path, "\x83\x5C\x95\x5C\r\n");
    Type(Form().BeforeMemo->Handle(), u"old");
    DropFile(Form().BeforeMemo->Handle(), path);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"ソ表\r\n");
}

// Only the head that can fill the box is read: a bad byte far beyond it no
// longer makes the whole file look like code page 932.
TEST_F(MainFormTest, AHugeDroppedFileIsReadOnlyAsFarAsTheBoxHolds) {
    const auto path = dir_ / L"huge.txt";
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += "\xE6\x9B\xB2";  // 曲
    WriteFileBytes(path, bytes + "\xFF");
    DropFile(Form().BeforeMemo->Handle(), path);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), std::u16string(kListByteLimit / 2, u'曲'));
}

TEST_F(MainFormTest, ADroppedCueSheetFillsTheDiscAndTheList) {
    const auto path = dir_ / L"disc.cue";
    WriteFileBytes(path, "TITLE \"\x8B\xC8\x8F\x57\"\r\nTRACK 01 AUDIO\r\nTITLE \"\x83\x5C\"\r\nPERFORMER \"X\"\r\n");
    Type(Form().BeforeMemo->Handle(), u"old");
    DropFile(Form().BeforeMemo->Handle(), path);
    EXPECT_EQ(Text(Form().TitleEdit->Handle()), u"曲集");
    EXPECT_EQ(Text(Form().ArtistEdit->Handle()), u"");
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"1. ソ/X\r\n");
    EXPECT_TRUE(notices_.empty());
    EXPECT_TRUE(errors_.empty());
}

// A pack file, binary as it is, is a file of ours: a drop opens it.
TEST_F(MainFormTest, ADroppedPackFileFillsTheWindow) {
    const auto path = dir_ / L"disc.cdt";
    WriteFileBytes(path, MakeCdTextPackFile({"[EN]", "00M=Best", "00A=Band", "02M=24/7", "02A=Nova"}).Bytes);
    Click(Form().LanguageJapaneseRadio);
    Type(Form().BeforeMemo->Handle(), u"old");
    DropFile(Form().BeforeMemo->Handle(), path);
    EXPECT_EQ(Text(Form().TitleEdit->Handle()), u"Best");
    EXPECT_EQ(Text(Form().ArtistEdit->Handle()), u"Band");
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"\r\n2. 24/7 ／ Nova\r\n");
    EXPECT_EQ(Text(Form().ArtistQuotationEdit->Handle()), u"／");
    EXPECT_EQ(SendMessageW(Form().LanguageEnglishRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(notices_.empty());
}

TEST_F(MainFormTest, ADroppedFileThatIsNotTextIsRefusedAndTheInputStays) {
    const auto path = dir_ / L"picture.png";
    WriteFileBytes(path, std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    Type(Form().BeforeMemo->Handle(), u"old");
    DropFile(Form().BeforeMemo->Handle(), path);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"old");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], u"ファイル " + std::u16string(reinterpret_cast<const char16_t*>(path.wstring().c_str())) +
                              u" はテキストファイルではありません.");
}

// Lines that begin with "Track" make no cue sheet: the list stays, and so do
// the disc title and artist.
TEST_F(MainFormTest, ADroppedTrackListStaysAList) {
    const auto path = dir_ / L"tracks.txt";
    WriteFileBytes(path, "Track 1. Intro / Band\r\nTrack 2. Outro / Band\r\n");
    Type(Form().TitleEdit->Handle(), u"Best");
    DropFile(Form().BeforeMemo->Handle(), path);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"Track 1. Intro / Band\r\nTrack 2. Outro / Band\r\n");
    EXPECT_EQ(Text(Form().TitleEdit->Handle()), u"Best");
    EXPECT_TRUE(notices_.empty());
}

// The notice waits until the drop is over: the shell is not kept waiting on it.
TEST_F(MainFormTest, TheNoticeOfADroppedSheetOpensAfterTheDrop) {
    const auto path = dir_ / L"disc.cue";
    WriteFileBytes(path,
                   "TITLE \"" + std::string(300, 'T') + "\"\nFILE \"a.wav\" WAVE\nTRACK 01 AUDIO\n  TITLE \"AC/DC\"\n");
    const std::wstring file = path.wstring();
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + (file.size() + 2) * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), file.c_str(), file.size() * sizeof(wchar_t));
    GlobalUnlock(drop);
    SendMessageW(Form().BeforeMemo->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_TRUE(notices_.empty());
    ProcessMessages();
    // Written with a separator the title does not hold.
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"1. AC/DC\r\n");
    EXPECT_EQ(Text(Form().ArtistQuotationEdit->Handle()), u"//");
    EXPECT_EQ(notices_.size(), 1u);
}

struct RefusedDrop {
    const char* name;
    const wchar_t* file;
    std::string bytes;  // a folder when empty
    std::u16string report;  // after "ファイル <path>"
};

class ADroppedFileIsRefused : public MainFormTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(ADroppedFileIsRefused, AndTheInputStays) {
    const auto path = dir_ / GetParam().file;
    if (GetParam().bytes.empty()) {
        std::filesystem::create_directory(path);
    } else {
        WriteFileBytes(path, GetParam().bytes);
    }
    Type(Form().BeforeMemo->Handle(), u"old");
    DropFile(Form().BeforeMemo->Handle(), path);
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"old");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], u"ファイル " + std::u16string(reinterpret_cast<const char16_t*>(path.wstring().c_str())) +
                              GetParam().report);
}

std::string LargeSheet() {
    std::string sheet = "FILE \"a.wav\" WAVE\r\nTRACK 01 AUDIO\r\n";
    sheet.resize(2 * 1024 * 1024, ' ');
    return sheet;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ADroppedFileIsRefused,
    ::testing::Values(
        RefusedDrop{"Folder", L"folder.cue", "", u" はテキストファイルではありません."},
        RefusedDrop{"LargeSheet", L"huge.cue", LargeSheet(), u" は 1 MiB より大きく, キューシートとして読めません."},
        RefusedDrop{"Latin1DiscTitle", L"disc.cue",
                    "TITLE \"Caf\xE9 Noir\"\r\nFILE \"a.wav\" WAVE\r\nTRACK 01 AUDIO\r\n",
                    u" の 1 行目 11 文字目は シフト JIS (コードページ 932) の文字として正しくありません."},
        RefusedDrop{"TrackBeyondNinetyNine", L"disc.cue", "FILE \"a.wav\" WAVE\nTRACK 100 AUDIO\n",
                    u" の 2 行目の TRACK 100 は 1 から 99 までのトラック番号ではありません."}),
    CaseName());

// The dialog keys send IDOK for Enter and IDCANCEL for Esc; neither is a command here.
TEST_F(MainFormTest, EnterAndEscInAnEditDoNothing) {
    Click(Form().ConvertButton);
    chosen_ = (dir_ / L"list.txt").wstring();
    ShowWindow(Form().Handle(), SW_SHOW);
    SetFocus(Form().TitleEdit->Handle());
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        PostMessageW(Form().TitleEdit->Handle(), WM_KEYDOWN, key, 0);
        PostMessageW(Form().TitleEdit->Handle(), WM_KEYUP, key, 0);
    }
    ProcessMessages();
    EXPECT_NE(Form().Handle(), nullptr);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(Text(Form().TitleEdit->Handle()), u"");
}

// A multi-line edit takes Escape as a dialog's cancel and would close the
// window, list and all.
TEST_F(MainFormTest, EscapeEndsNothingFromAnyControl) {
    ShowWindow(Form().Handle(), SW_SHOW);
    SetClipboardText(u"1. Song / Band");
    Click(Form().BitBtn2);
    for (HWND control :
         {Form().BeforeMemo->Handle(), Form().AfterMemo->Handle(), Form().ConvertButton,
          Form().ArtistQuotationEdit->Handle(), Form().TitleEdit->Handle(), Form().ArtistEdit->Handle(), Form().BitBtn1,
          Form().LanguageEnglishRadio, Form().AllSetCheckBox, Form().BitBtn2, Form().TitleQuotationEdit->Handle()}) {
        SetFocus(control);
        PostMessageW(control, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(control, WM_CHAR, VK_ESCAPE, 1);
        PostMessageW(control, WM_KEYUP, VK_ESCAPE, 0xC0000001);
        ProcessMessages();
        ASSERT_NE(Form().Handle(), nullptr);
        ASSERT_TRUE(IsWindow(Form().Handle()));
    }
    EXPECT_EQ(Text(Form().BeforeMemo->Handle()), u"1. Song / Band");
    MSG quit;
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(MainFormControls, AControlThatCannotBeCreatedFailsWithItsName) {
    // A child control without a parent window cannot be created.
    Fonts fonts(Scaler(12, 12));
    try {
        MakeControls(nullptr, MainFormControls(), TMainForm::kFirstControlId, Scaler(12, 12), fonts);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("BeforeMemo"), std::string::npos) << error.what();
    }
}

TEST_F(MainFormTest, EndClosesTheWindowWithoutAQuestion) {
    Click(Form().ConvertButton);
    Command(TMainForm::kEndId);
    EXPECT_EQ(Form().Handle(), nullptr);
    EXPECT_TRUE(notices_.empty());
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace velkaro::test
