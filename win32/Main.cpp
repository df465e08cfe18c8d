#include "win32/Main.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "forms/main_form_layout.h"
#include "win32/About.h"
#include "win32/Clipboard.h"
#include "win32/MessageBoxes.h"
#include "win32/OpenDialog.h"
#include "win32/SaveDialog.h"
#include "win32/WideText.h"

namespace velkaro {

namespace {

constexpr wchar_t kWindowClass[] = L"VelkaroMainForm";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

// The edits are released with the window.
LimitedEdit& Alive(const std::unique_ptr<LimitedEdit>& edit) {
    if (edit == nullptr) {
        throw std::logic_error("the window's edits are gone with the window");
    }
    return *edit;
}

}  // namespace

TMainForm::TMainForm(HINSTANCE instance, Scaler scaler)
    : scaler_(scaler),
      fonts_(scaler),
      showNotice_([this](const std::u16string& text) { ShowNoticeBox(handle_, text); }),
      showError_([this](const std::u16string& text) { ShowErrorBox(handle_, text); }) {
    icon_ = LoadIconW(instance, L"IDI_ICON1");
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &FormWindowProc<TMainForm>;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    // A second window in the same process (a test) finds the class there.
    RegisterClassExW(&windowClass);

    RECT frame{0, 0, scaler_(kMainFormClientWidth), scaler_(kMainFormClientHeight)};
    AdjustWindowRectEx(&frame, kStyle, TRUE, kExStyle);
    const std::wstring caption = WideOf(kMainFormCaption);
    handle_ = CreateWindowExW(kExStyle, kWindowClass, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (handle_ == nullptr) {
        throw std::runtime_error("cannot create the main window (error " + std::to_string(GetLastError()) + ")");
    }
    try {
        CreateMenu();
        CreateControls();
    } catch (...) {
        DestroyWindow(handle_);
        throw;
    }
    // The menu bar can take two rows on a narrow screen; the client area
    // keeps its designed size all the same.
    RECT client{};
    GetClientRect(handle_, &client);
    const int missing = scaler_(kMainFormClientHeight) - (client.bottom - client.top);
    if (missing != 0) {
        RECT outer{};
        GetWindowRect(handle_, &outer);
        SetWindowPos(handle_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + missing,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The input box has the focus whenever the window is first activated.
    lastFocus_ = BeforeMemo->Handle();
    SetFocus(lastFocus_);
}

TMainForm::~TMainForm() {
    if (handle_ != nullptr && IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
    for (HIMAGELIST pictures : pictures_) {
        ImageList_Destroy(pictures);
    }
    if (accelerators_ != nullptr) {
        DestroyAcceleratorTable(accelerators_);
    }
}

void TMainForm::CreateMenu() {
    MainMenu1 = ::CreateMenu();
    HMENU mFile = CreatePopupMenu();
    HMENU mEdit = CreatePopupMenu();
    HMENU mHelp = CreatePopupMenu();
    // A menu shows its item's key after a tab.
    const std::wstring open = WideOf(kFileOpenText) + L"\tCtrl+" + static_cast<wchar_t>(kFileOpenKey);
    AppendMenuW(mFile, MF_STRING, kFileOpenId, open.c_str());
    AppendMenuW(mFile, MF_STRING, kFileSaveId, WideOf(kFileSaveText).c_str());
    AppendMenuW(mFile, MF_STRING, kEndId, WideOf(kEndText).c_str());
    const std::wstring tidy = WideOf(kTidyListText) + L"\tCtrl+" + static_cast<wchar_t>(kTidyListKey);
    AppendMenuW(mEdit, MF_STRING, kUndoId, WideOf(kUndoListText).c_str());
    AppendMenuW(mEdit, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(mEdit, MF_STRING, kTidyId, tidy.c_str());
    AppendMenuW(mEdit, MF_STRING, kSwapId, WideOf(kSwapTitlesText).c_str());
    AppendMenuW(mHelp, MF_STRING, kAboutId, WideOf(kAboutText).c_str());
    AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(mFile), WideOf(kFileMenuText).c_str());
    AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(mEdit), WideOf(kEditMenuText).c_str());
    AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(mHelp), WideOf(kHelpMenuText).c_str());
    // Owned by the window from here on and destroyed with it.
    SetMenu(handle_, MainMenu1);

    // With FVIRTKEY, a letter's virtual key is its capital.
    ACCEL keys[2]{};
    keys[0].fVirt = FVIRTKEY | FCONTROL;
    keys[0].key = static_cast<WORD>(kFileOpenKey);
    keys[0].cmd = kFileOpenId;
    keys[1].fVirt = FVIRTKEY | FCONTROL;
    keys[1].key = static_cast<WORD>(kTidyListKey);
    keys[1].cmd = kTidyId;
    accelerators_ = CreateAcceleratorTableW(keys, 2);
    if (accelerators_ == nullptr) {
        throw std::runtime_error("cannot create the menu's keys (error " + std::to_string(GetLastError()) + ")");
    }
}

void TMainForm::CreateControls() {
    controls_ = MakeControls(handle_, MainFormControls(), kFirstControlId, scaler_, fonts_);
    BeforeMemo = MakeLimitedEdit("BeforeMemo");
    AfterMemo = MakeLimitedEdit("AfterMemo");
    ConvertButton = Control("ConvertButton");
    ArtistQuotationEdit = MakeLimitedEdit("ArtistQuotationEdit");
    TitleEdit = MakeLimitedEdit("TitleEdit");
    ArtistEdit = MakeLimitedEdit("ArtistEdit");
    BitBtn1 = Control("BitBtn1");
    LanguageRadioGroup = Control("LanguageRadioGroup");
    LanguageEnglishRadio = Control("LanguageEnglishRadio");
    LanguageJapaneseRadio = Control("LanguageJapaneseRadio");
    AllSetCheckBox = Control("AllSetCheckBox");
    BitBtn2 = Control("BitBtn2");
    TitleQuotationEdit = MakeLimitedEdit("TitleQuotationEdit");

    TitleEdit->SetCutHandler([this](std::size_t bytes) { handlers_.NoticeCutText(LineEdit::DiscTitle, bytes); });
    ArtistEdit->SetCutHandler([this](std::size_t bytes) { handlers_.NoticeCutText(LineEdit::DiscArtist, bytes); });
    // The handlers put what the file gives into the box themselves.
    BeforeMemo->SetFileDropHandler([this](const std::filesystem::path& path) {
        handlers_.TakeDroppedFile(path);
        return std::optional<std::u16string>();
    });
    // The list box's undo is the menu's, which puts back the separators a
    // tidy or a paste set with the list.
    BeforeMemo->SetUndoHandler([this] { mUndoClick(); });
    // A paste that replaces the list is the paste button's, told when cut.
    BeforeMemo->SetPasteHandler([this] { handlers_.PasteIntoList(); });
    BeforeMemo->SetCutHandler([this](std::size_t bytes) { handlers_.NoticeCutText(TextBox::List, bytes); });
    SendMessageW(LanguageEnglishRadio, BM_SETCHECK, BST_CHECKED, 0);
    SetPicture(ConvertButton, L"CONVERT", L"CONVERT_DISABLED");
    SetPicture(BitBtn1, L"SAVE", L"SAVE_DISABLED");
    SetPicture(BitBtn2, L"PASTE", L"PASTE_DISABLED");
}

std::unique_ptr<LimitedEdit> TMainForm::MakeLimitedEdit(std::string_view name) {
    const ControlDesign& design = FindControl(MainFormControls(), name);
    return std::make_unique<LimitedEdit>(Control(name), design.ByteLimit, design.Kind == ControlKind::Memo);
}

void TMainForm::SetPicture(HWND button, const wchar_t* picture, const wchar_t* greyed) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE));
    auto load = [instance](const wchar_t* name) {
        return static_cast<HBITMAP>(LoadImageW(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    };
    HBITMAP normal = load(picture);
    HBITMAP disabled = load(greyed);
    HIMAGELIST list = normal != nullptr && disabled != nullptr ? ImageList_Create(16, 16, ILC_COLOR32, 6, 0) : nullptr;
    if (list != nullptr) {
        // PBS_NORMAL, PBS_HOT, PBS_PRESSED, PBS_DISABLED, PBS_DEFAULTED, PBS_STYLUSHOT.
        for (HBITMAP state : {normal, normal, normal, disabled, normal, normal}) {
            ImageList_Add(list, state, nullptr);
        }
        BUTTON_IMAGELIST images{list, {4, 0, 4, 0}, BUTTON_IMAGELIST_ALIGN_LEFT};
        SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
        pictures_.push_back(list);
    }
    // The list holds copies.
    if (normal != nullptr) {
        DeleteObject(normal);
    }
    if (disabled != nullptr) {
        DeleteObject(disabled);
    }
}

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam), wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        // Focus goes back to the control that had it, as in a dialog.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus != nullptr && IsChild(handle_, focus)) {
                lastFocus_ = focus;
            }
        } else if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(handle_);
        return 0;
    case WM_DESTROY:
        for (auto* edit :
             {&BeforeMemo, &AfterMemo, &ArtistQuotationEdit, &TitleEdit, &ArtistEdit, &TitleQuotationEdit}) {
            edit->reset();
        }
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TMainForm::OnCommand(int id, int notification, HWND control, WPARAM wParam, LPARAM lParam) {
    if (control == nullptr) {
        switch (id) {
        case kFileOpenId:
            mFileOpenClick();
            break;
        case kFileSaveId:
            mFileSaveClick();
            break;
        case kEndId:
            mEndClick();
            break;
        case kAboutId:
            mAboutClick();
            break;
        case kTidyId:
            mTidyClick();
            break;
        case kSwapId:
            mSwapClick();
            break;
        case kUndoId:
            mUndoClick();
            break;
        case IDCANCEL:
            // The dialog keys' Escape: the window is no dialog to cancel, and
            // closing stays with the close box and the menu's 終了.
            break;
        default:
            break;
        }
        return;
    }
    if (notification != BN_CLICKED) {
        // The control's own notifications go back to it.
        SendMessageW(control, kReflectedCommand, wParam, lParam);
        return;
    }
    if (control == ConvertButton) {
        ConvertButtonClick();
    } else if (control == BitBtn1) {
        mFileSaveClick();
    } else if (control == BitBtn2) {
        BitBtn2Click();
    } else if (control == AllSetCheckBox) {
        AllSetCheckBoxClick();
    }
}

LimitedEdit& TMainForm::Box(TextBox box) const {
    switch (box) {
    case TextBox::List:
        return Alive(BeforeMemo);
    case TextBox::Result:
        return Alive(AfterMemo);
    }
    throw std::logic_error("no such text box");
}

LimitedEdit& TMainForm::Edit(LineEdit edit) const {
    switch (edit) {
    case LineEdit::DiscTitle:
        return Alive(TitleEdit);
    case LineEdit::DiscArtist:
        return Alive(ArtistEdit);
    case LineEdit::TitleSeparator:
        return Alive(TitleQuotationEdit);
    case LineEdit::ArtistSeparator:
        return Alive(ArtistQuotationEdit);
    }
    throw std::logic_error("no such edit");
}

HWND TMainForm::Button(Choice choice) const {
    switch (choice) {
    case Choice::AllTracksDiscArtist:
        return AllSetCheckBox;
    case Choice::JapaneseBlock:
        return LanguageJapaneseRadio;
    }
    throw std::logic_error("no such choice");
}

std::u16string TMainForm::Text(TextBox box) const {
    return WindowText(Box(box).Handle());
}

void TMainForm::ShowWhole(TextBox box, std::u16string_view text, std::size_t bytes) {
    Box(box).SetTextUnlimited(text, bytes);
}

void TMainForm::ReplaceLine(TextBox box, std::size_t index, std::u16string_view text) {
    Box(box).ReplaceLineUnlimited(index, text);
}

void TMainForm::Undo(TextBox box) {
    SendMessageW(Box(box).Handle(), EM_UNDO, 0, 0);
}

bool TMainForm::SelectsAll(TextBox box) const {
    return Box(box).SelectsAll();
}

void TMainForm::PasteAtCaret(TextBox box) {
    Box(box).PasteAtCaret();
}

void TMainForm::ReplaceAllUndoably(TextBox box, std::u16string_view text, std::size_t bytes) {
    Box(box).ReplaceTextUndoably(text, bytes);
}

std::u16string TMainForm::Text(LineEdit edit) const {
    return WindowText(Edit(edit).Handle());
}

void TMainForm::SetText(LineEdit edit, std::u16string_view text) {
    SetControlText(Edit(edit).Handle(), text);
}

void TMainForm::SetEnabled(LineEdit edit, bool enabled) {
    EnableWindow(Edit(edit).Handle(), enabled ? TRUE : FALSE);
}

bool TMainForm::Checked(Choice choice) const {
    return SendMessageW(Button(choice), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::u16string TMainForm::ClipboardText() const {
    return velkaro::ClipboardText(handle_);
}

void TMainForm::SetChecked(Choice choice, bool checked) {
    const WPARAM state = checked ? BST_CHECKED : BST_UNCHECKED;
    if (choice == Choice::JapaneseBlock) {
        // Set by message, the radios do not uncheck each other.
        SendMessageW(LanguageEnglishRadio, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    SendMessageW(Button(choice), BM_SETCHECK, state, 0);
}

std::optional<std::filesystem::path> TMainForm::ChooseOpenFile(const std::filesystem::path& start) {
    if (!chooseOpenFile_) {
        return RunOpenDialog(handle_, start);
    }
    const std::optional<std::wstring> path = chooseOpenFile_();
    if (!path) {
        return std::nullopt;
    }
    return std::filesystem::path(*path);
}

std::optional<ChosenFile> TMainForm::ChooseSaveFile(const SaveDialogStart& start) {
    if (!chooseFile_) {
        return RunSaveDialog(handle_, start);
    }
    const std::optional<std::wstring> path = chooseFile_();
    if (!path) {
        return std::nullopt;
    }
    return ChosenFile{std::filesystem::path(*path), start.FilterIndex};
}

void TMainForm::ShowNotice(std::u16string_view text) {
    showNotice_(std::u16string(text));
}

void TMainForm::ShowError(std::u16string_view text) {
    showError_(std::u16string(text));
}

std::u16string TMainForm::SystemText(const char* text) const {
    return FromAnsi(text);
}

void TMainForm::Close() {
    SendMessageW(handle_, WM_CLOSE, 0, 0);
}

void TMainForm::ShowAbout() {
    if (aboutForm_ != nullptr) {
        aboutForm_->ShowModal();
    }
}

}  // namespace velkaro
