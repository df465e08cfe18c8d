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

    TMainForm(HINSTANCE instance, TScaler scaler);
    ~TMainForm();
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    HWND Handle() const { return handle_; }

    // What the window asks of the desktop, replaceable so that tests can stand in.
    using TChooseFile = std::function<std::optional<std::wstring>()>;
    using TShowText = std::function<void(const std::u16string& text)>;
    void SetChooseFile(TChooseFile chooseFile) { chooseFile_ = std::move(chooseFile); }
    void SetShowNotice(TShowText showNotice) { showNotice_ = std::move(showNotice); }
    void SetShowError(TShowText showError) { showError_ = std::move(showError); }

    // The About box, created hidden at start-up and shown by mAboutClick.
    void SetAboutForm(TAboutForm* aboutForm) { aboutForm_ = aboutForm; }

    // 0 for "英語", 1 for "日本語".
    int LanguageIndex() const;
    // The control made from the layout row `name`.
    HWND Control(std::string_view name) const { return FindMade(controls_, name); }

    HMENU MainMenu1 = nullptr;
    HWND BeforeMemo = nullptr;
    HWND AfterMemo = nullptr;
    HWND ConvertButton = nullptr;
    HWND ArtistQuotationEdit = nullptr;
    HWND TitleEdit = nullptr;
    HWND ArtistEdit = nullptr;
    HWND BitBtn1 = nullptr;
    HWND LanguageRadioGroup = nullptr;
    HWND LanguageEnglishRadio = nullptr;
    HWND LanguageJapaneseRadio = nullptr;
    HWND AllSetCheckBox = nullptr;
    HWND BitBtn2 = nullptr;
    HWND TitleQuotationEdit = nullptr;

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
    TLimitedEdit* LimitedEditOf(HWND control) const;

    HWND handle_ = nullptr;
    TScaler scaler_;
    TFonts fonts_;
    HICON icon_ = nullptr;
    // One list per picture button: its picture for every state but the
    // disabled one, which shows the greyed twin.
    std::vector<HIMAGELIST> pictures_;
    HWND lastFocus_ = nullptr;
    std::vector<TMadeControl> controls_;
    std::vector<std::unique_ptr<TLimitedEdit>> limitedEdits_;
    TAboutForm* aboutForm_ = nullptr;
    TChooseFile chooseFile_;
    TShowText showNotice_;
    TShowText showError_;
    // What the user last confirmed in the save dialog.
    std::wstring savedPath_;
    DWORD savedFilterIndex_ = 1;
};

// The notice and the error report: captioned "Velkaro", one OK, in the
// middle of the screen, the program's windows disabled while it is up.
void ShowNoticeBox(HWND owner, const std::u16string& text);
void ShowErrorBox(HWND owner, const std::u16string& text);

}  // namespace velkaro
