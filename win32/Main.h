#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/main_form_handlers.h"
#include "forms/main_form_view.h"
#include "win32/DesignedControls.h"
#include "win32/LimitedEdit.h"

namespace velkaro {

class TAboutForm;

// The program's one working window as a native Win32 window: makes its
// controls from the layout table and its menu, and hands every command to
// the shared handlers. Throws std::runtime_error when the window or one of
// its controls cannot be created.
class TMainForm : private MainFormView {
public:
    // Menu command ids, clear of IDOK and IDCANCEL, which the dialog keys
    // send for Enter and Esc; the controls count up from kFirstControlId.
    enum : int {
        kFileSaveId = 1001,
        kEndId = 1002,
        kAboutId = 1003,
        kTidyId = 1004,
        kFileOpenId = 1005,
        kUndoId = 1006,
        kSwapId = 1007,
        kFirstControlId = 100
    };

    TMainForm(HINSTANCE instance, Scaler scaler);
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    HWND Handle() const { return handle_; }

    // What the window asks of the desktop, replaceable so that tests can stand in.
    using ChooseFileFunction = std::function<std::optional<std::wstring>()>;
    using ShowTextFunction = std::function<void(const std::u16string& text)>;
    void SetChooseFile(ChooseFileFunction chooseFile) { chooseFile_ = std::move(chooseFile); }
    void SetChooseOpenFile(ChooseFileFunction chooseOpenFile) { chooseOpenFile_ = std::move(chooseOpenFile); }
    void SetShowNotice(ShowTextFunction showNotice) { showNotice_ = std::move(showNotice); }
    void SetShowError(ShowTextFunction showError) { showError_ = std::move(showError); }

    // The About box, created hidden at start-up and shown by mAboutClick.
    void SetAboutForm(TAboutForm* aboutForm) { aboutForm_ = aboutForm; }

    // 0 for "英語", 1 for "日本語".
    int LanguageIndex() const { return handlers_.LanguageIndex(); }
    // The control made from the layout row `name`.
    HWND Control(std::string_view name) const { return FindMade(controls_, name); }

    HMENU MainMenu1 = nullptr;  // the menu bar
    // The menu items' keys (Ctrl+O, Ctrl+T), for the message loop to translate.
    HACCEL Accelerators() const { return accelerators_; }
    std::unique_ptr<LimitedEdit> BeforeMemo;  // the track list as pasted
    std::unique_ptr<LimitedEdit> AfterMemo;  // the converted lines, saved as the file
    HWND ConvertButton = nullptr;
    std::unique_ptr<LimitedEdit> ArtistQuotationEdit;  // the separator between title and artist
    std::unique_ptr<LimitedEdit> TitleEdit;  // the disc's title
    std::unique_ptr<LimitedEdit> ArtistEdit;  // the disc's artist
    HWND BitBtn1 = nullptr;  // saves
    HWND LanguageRadioGroup = nullptr;  // which block: English or Japanese
    HWND LanguageEnglishRadio = nullptr;
    HWND LanguageJapaneseRadio = nullptr;
    HWND AllSetCheckBox = nullptr;  // gives every track the disc's artist
    HWND BitBtn2 = nullptr;  // pastes the clipboard into BeforeMemo
    std::unique_ptr<LimitedEdit> TitleQuotationEdit;  // the separator between track number and title

    void ConvertButtonClick() { handlers_.Convert(); }
    void BitBtn2Click() { handlers_.PasteList(); }
    void mTidyClick() { handlers_.TidyList(); }
    void mSwapClick() { handlers_.SwapTitlesAndArtists(); }
    void mUndoClick() { handlers_.UndoList(); }
    void AllSetCheckBoxClick() { handlers_.FollowAllTracksDiscArtist(); }
    void mFileOpenClick() { handlers_.OpenFile(); }
    void mFileSaveClick() { handlers_.SaveResult(); }
    void mEndClick() { handlers_.Quit(); }
    void mAboutClick() { handlers_.ShowAbout(); }

private:
    friend LRESULT CALLBACK FormWindowProc<TMainForm>(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateMenu();
    void CreateControls();
    std::unique_ptr<LimitedEdit> MakeLimitedEdit(std::string_view name);
    void SetPicture(HWND button, const wchar_t* picture, const wchar_t* greyed);
    void OnCommand(int id, int notification, HWND control, WPARAM wParam, LPARAM lParam);

    // The window as the handlers see it.
    LimitedEdit& Box(TextBox box) const;
    LimitedEdit& Edit(LineEdit edit) const;
    HWND Button(Choice choice) const;
    std::u16string Text(TextBox box) const override;
    void ShowWhole(TextBox box, std::u16string_view text, std::size_t bytes) override;
    void ReplaceLine(TextBox box, std::size_t index, std::u16string_view text) override;
    void Undo(TextBox box) override;
    bool SelectsAll(TextBox box) const override;
    void PasteAtCaret(TextBox box) override;
    void ReplaceAllUndoably(TextBox box, std::u16string_view text, std::size_t bytes) override;
    std::u16string Text(LineEdit edit) const override;
    void SetText(LineEdit edit, std::u16string_view text) override;
    void SetEnabled(LineEdit edit, bool enabled) override;
    bool Checked(Choice choice) const override;
    std::u16string ClipboardText() const override;
    void SetChecked(Choice choice, bool checked) override;
    std::optional<std::filesystem::path> ChooseOpenFile(const std::filesystem::path& start) override;
    std::optional<ChosenFile> ChooseSaveFile(const SaveDialogStart& start) override;
    void ShowNotice(std::u16string_view text) override;
    void ShowError(std::u16string_view text) override;
    std::u16string SystemText(const char* text) const override;
    void Close() override;
    void ShowAbout() override;

    MainFormHandlers handlers_{*this, u"\r\n"};
    HWND handle_ = nullptr;
    Scaler scaler_;
    Fonts fonts_;
    HICON icon_ = nullptr;
    HACCEL accelerators_ = nullptr;
    // One list per picture button: its picture for every state but the
    // disabled one, which shows the greyed twin.
    std::vector<HIMAGELIST> pictures_;
    HWND lastFocus_ = nullptr;
    std::vector<MadeControl> controls_;
    TAboutForm* aboutForm_ = nullptr;
    ChooseFileFunction chooseFile_;
    ChooseFileFunction chooseOpenFile_;
    ShowTextFunction showNotice_;
    ShowTextFunction showError_;
};

}  // namespace velkaro
