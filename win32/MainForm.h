#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win32/Controls.h"
#include "win32/LimitedEdit.h"

namespace velkaro {

class TAboutForm;

// The program's one working window, as a native Win32 window: options, the
// input box, the result box, and the commands that paste, convert and save.
class TMainForm {
public:
    // Menu command ids, clear of IDOK and IDCANCEL, which the dialog keys
    // send for Enter and Esc; the controls count up from kFirstControlId.
    enum : int { kFileSaveId = 1001, kEndId = 1002, kAboutId = 1003, kFirstControlId = 100 };

    TMainForm(HINSTANCE instance, Scaler scaler);
    ~TMainForm();
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    HWND Handle() const { return handle_; }

    // What the window asks of the desktop, replaceable so that tests can stand in.
    using ChooseFileFunction = std::function<std::optional<std::wstring>()>;
    using ShowTextFunction = std::function<void(const std::u16string& text)>;
    void SetChooseFile(ChooseFileFunction chooseFile) { chooseFile_ = std::move(chooseFile); }
    void SetShowNotice(ShowTextFunction showNotice) { showNotice_ = std::move(showNotice); }
    void SetShowError(ShowTextFunction showError) { showError_ = std::move(showError); }

    // The About box, created hidden at start-up and shown by mAboutClick.
    void SetAboutForm(TAboutForm* aboutForm) { aboutForm_ = aboutForm; }

    // 0 for "英語", 1 for "日本語".
    int LanguageIndex() const;
    // The control made from the layout row `name`.
    HWND Control(std::string_view name) const { return FindMade(controls_, name); }

    HMENU MainMenu1 = nullptr;  // the menu bar
    HWND BeforeMemo = nullptr;  // the track list as pasted
    HWND AfterMemo = nullptr;  // the converted lines, saved as the file
    HWND ConvertButton = nullptr;
    HWND ArtistQuotationEdit = nullptr;  // the separator between title and artist
    HWND TitleEdit = nullptr;  // the disc's title
    HWND ArtistEdit = nullptr;  // the disc's artist
    HWND BitBtn1 = nullptr;  // saves
    HWND LanguageRadioGroup = nullptr;  // which block: English or Japanese
    HWND LanguageEnglishRadio = nullptr;
    HWND LanguageJapaneseRadio = nullptr;
    HWND AllSetCheckBox = nullptr;  // gives every track the disc's artist
    HWND BitBtn2 = nullptr;  // pastes the clipboard into BeforeMemo
    HWND TitleQuotationEdit = nullptr;  // the separator between track number and title

    void ConvertButtonClick();
    void BitBtn2Click();
    void AllSetCheckBoxClick();
    void mFileSaveClick();
    void mEndClick();
    void mAboutClick();

    // The save dialog as the user sees it: GetSaveFileNameW with the path
    // and filter confirmed last in this run.
    std::optional<std::wstring> RunSaveDialog();

private:
    friend LRESULT CALLBACK FormWindowProc<TMainForm>(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateMenu();
    void CreateControls();
    void SetPicture(HWND button, const wchar_t* picture, const wchar_t* greyed);
    void OnCommand(int id, int notification, HWND control);
    // Runs a command; an error that escapes it goes to the error report.
    void RunCommand(const std::function<void()>& command);
    LimitedEdit* LimitedEditOf(HWND control) const;

    HWND handle_ = nullptr;
    Scaler scaler_;
    Fonts fonts_;
    HICON icon_ = nullptr;
    // One list per picture button: its picture for every state but the
    // disabled one, which shows the greyed twin.
    std::vector<HIMAGELIST> pictures_;
    HWND lastFocus_ = nullptr;
    std::vector<MadeControl> controls_;
    std::vector<std::unique_ptr<LimitedEdit>> limitedEdits_;
    TAboutForm* aboutForm_ = nullptr;
    ChooseFileFunction chooseFile_;
    ShowTextFunction showNotice_;
    ShowTextFunction showError_;
    // What the user last confirmed in the save dialog.
    std::wstring savedPath_;
    DWORD savedFilterIndex_ = 1;
};

// The notice and the error report: captioned "Velkaro", one OK, in the
// middle of the screen, the program's windows disabled while it is up.
void ShowNoticeBox(HWND owner, const std::u16string& text);
void ShowErrorBox(HWND owner, const std::u16string& text);

}  // namespace velkaro
