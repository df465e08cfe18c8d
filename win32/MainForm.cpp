/*
 * Builds the main window with its menu, controls and button pictures, and carries out its
 * commands. Clicks and menu picks arrive as WM_COMMAND in HandleMessage, pass through OnCommand
 * and end in one of the click methods. Converting and saving read the controls as text, encode it,
 * give it to the shared core functions and write results back through the LimitedEdit wrapper of
 * the box concerned. Paste, convert and save run inside RunCommand, which turns exceptions into an
 * error report. CreateControls must have run before a command does, because the commands use the
 * handles and wrappers it fills in.
 */
#include "win32/MainForm.h"

#include <commctrl.h>
#include <commdlg.h>

#include <exception>
#include <filesystem>

#include "core/cdtext.h"
#include "forms/control_text.h"
#include "forms/main_form_commands.h"
#include "forms/main_form_layout.h"
#include "win32/AboutForm.h"

namespace velkaro {

namespace {

constexpr wchar_t kWindowClass[] = L"VelkaroMainForm";
// Without WS_THICKFRAME the user cannot resize the window. The constructor uses both style
// constants to work out the frame and again to create the window, so the computed size fits the
// real one.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
// The save dialog's buffer: long enough for any path the user can type.
constexpr std::size_t kPathUnits = 32768;

// Takes the length from the view, so the text needs no terminator and embedded nulls are kept.
std::wstring WideOf(std::u16string_view text) {
    return std::wstring(Wide(text.data()), text.size());
}

// The saving procedure's view of the result box.
class EditResultBox : public ResultBox {
public:
    // Keeps only a reference, so the edit must outlive this object; mFileSaveClick makes one on
    // the stack for a single save.
    explicit EditResultBox(LimitedEdit& edit) : edit_(edit) {}

    // Reads the control afresh on each call, so Lines() and Text() reflect lines already changed
    // by ReplaceLine.
    SjisString Text() const override { return EncodeControlText(WindowText(edit_.Handle())); }

    std::vector<SjisString> Lines() const override { return SplitLines(Text()); }

    void ReplaceLine(std::size_t index, const SjisString& content) override {
        edit_.ReplaceLineUnlimited(index, DecodeControlText(content, u"\r\n"));
    }

private:
    LimitedEdit& edit_;
};

std::u16string FromAnsi(const char* text) {
    // With -1 as input length the count includes the terminator: "abc" gives 4, the buffer gets 4
    // units and is then cut to 3. A count of 1 is an empty string and 0 a failed conversion; both
    // return empty text.
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 1) {
        return {};
    }
    std::u16string wide(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, reinterpret_cast<wchar_t*>(wide.data()), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

// An icon value of 0 shows the box without an icon, which is how the notice differs from the
// error.
void ShowBox(HWND owner, const std::u16string& text, UINT icon) {
    const std::wstring caption = WideOf(kMainFormCaption);
    MessageBoxW(owner, WideOf(text).c_str(), caption.c_str(), MB_OK | MB_APPLMODAL | icon);
}

}  // namespace

void ShowNoticeBox(HWND owner, const std::u16string& text) {
    ShowBox(owner, text, 0);
}

void ShowErrorBox(HWND owner, const std::u16string& text) {
    ShowBox(owner, text, MB_ICONERROR);
}

// The default callbacks capture this and read handle_ when called, not here where it is still
// null. That holds because the form can be neither copied nor moved.
TMainForm::TMainForm(HINSTANCE instance, Scaler scaler)
    : scaler_(scaler),
      fonts_(scaler),
      chooseFile_([this] { return RunSaveDialog(); }),
      showNotice_([this](const std::u16string& text) { ShowNoticeBox(handle_, text); }),
      showError_([this](const std::u16string& text) { ShowErrorBox(handle_, text); }) {
    icon_ = LoadIconW(instance, L"IDI_ICON1");
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &FormWindowProc<TMainForm>;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush given as a system colour must be the colour's index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    // A second window in the same process (a test) finds the class there.
    RegisterClassExW(&windowClass);

    // Starts from the client size and grows to the outer size. Left and top usually turn negative,
    // hence the subtractions below. TRUE reserves one menu row, although the menu is attached only
    // later.
    RECT frame{0, 0, scaler_(kMainFormClientWidth), scaler_(kMainFormClientHeight)};
    AdjustWindowRectEx(&frame, kStyle, TRUE, kExStyle);
    const std::wstring caption = WideOf(kMainFormCaption);
    handle_ = CreateWindowExW(kExStyle, kWindowClass, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
    // On failure the constructor still returns normally, with no menu or controls; a null Handle()
    // is the sign of it.
    if (handle_ == nullptr) {
        return;
    }
    CreateMenu();
    CreateControls();
    // The menu bar can take two rows on a narrow screen; the client area
    // keeps its designed size all the same.
    RECT client{};
    GetClientRect(handle_, &client);
    // If the menu wraps and its second row takes 20 pixels, the client area is 20 short and the
    // outer height grows by 20. A negative difference shrinks the window instead.
    const int missing = scaler_(kMainFormClientHeight) - (client.bottom - client.top);
    if (missing != 0) {
        RECT outer{};
        GetWindowRect(handle_, &outer);
        SetWindowPos(handle_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + missing,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The input box has the focus whenever the window is first activated.
    lastFocus_ = BeforeMemo;
    SetFocus(BeforeMemo);
}

TMainForm::~TMainForm() {
    // Closing the window destroys it before this object goes, so the handle may be stale by now.
    // The window goes before the image lists because its buttons still draw from them.
    if (handle_ != nullptr && IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
    for (HIMAGELIST pictures : pictures_) {
        ImageList_Destroy(pictures);
    }
}

void TMainForm::CreateMenu() {
    // The :: is needed because this method hides the Win32 function of the same name.
    MainMenu1 = ::CreateMenu();
    HMENU mFile = CreatePopupMenu();
    HMENU mHelp = CreatePopupMenu();
    AppendMenuW(mFile, MF_STRING, kFileSaveId, WideOf(kFileSaveText).c_str());
    AppendMenuW(mFile, MF_STRING, kEndId, WideOf(kEndText).c_str());
    AppendMenuW(mHelp, MF_STRING, kAboutId, WideOf(kAboutText).c_str());
    AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(mFile), WideOf(kFileMenuText).c_str());
    AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(mHelp), WideOf(kHelpMenuText).c_str());
    // Owned by the window from here on and destroyed with it.
    SetMenu(handle_, MainMenu1);
}

void TMainForm::CreateControls() {
    // Must come first: Control() searches controls_, so each lookup below depends on it being
    // filled.
    controls_ = MakeControls(handle_, MainFormControls(), kFirstControlId, scaler_, fonts_);
    BeforeMemo = Control("BeforeMemo");
    AfterMemo = Control("AfterMemo");
    ConvertButton = Control("ConvertButton");
    ArtistQuotationEdit = Control("ArtistQuotationEdit");
    TitleEdit = Control("TitleEdit");
    ArtistEdit = Control("ArtistEdit");
    BitBtn1 = Control("BitBtn1");
    LanguageRadioGroup = Control("LanguageRadioGroup");
    LanguageEnglishRadio = Control("LanguageEnglishRadio");
    LanguageJapaneseRadio = Control("LanguageJapaneseRadio");
    AllSetCheckBox = Control("AllSetCheckBox");
    BitBtn2 = Control("BitBtn2");
    TitleQuotationEdit = Control("TitleQuotationEdit");

    for (const MadeControl& control : controls_) {
        const ControlKind kind = control.Design->Kind;
        if (kind == ControlKind::Memo || kind == ControlKind::Edit) {
            // Only memos and edits get a wrapper, each with the byte limit from its layout row.
            limitedEdits_.push_back(
                std::make_unique<LimitedEdit>(control.Handle, control.Design->ByteLimit, kind == ControlKind::Memo));
        }
    }
    if (LimitedEdit* input = LimitedEditOf(BeforeMemo)) {
        // The lambda looks up showError_ at the time of the report, so a later SetShowError takes
        // effect here too.
        input->SetAcceptsFiles(true, [this](const std::u16string& report) { showError_(report); });
    }
    // Gives LanguageIndex() a starting value of 0.
    SendMessageW(LanguageEnglishRadio, BM_SETCHECK, BST_CHECKED, 0);
    SetPicture(ConvertButton, L"CONVERT", L"CONVERT_DISABLED");
    SetPicture(BitBtn1, L"SAVE", L"SAVE_DISABLED");
    SetPicture(BitBtn2, L"PASTE", L"PASTE_DISABLED");
}

void TMainForm::SetPicture(HWND button, const wchar_t* picture, const wchar_t* greyed) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE));
    auto load = [instance](const wchar_t* name) {
        return static_cast<HBITMAP>(LoadImageW(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    };
    HBITMAP normal = load(picture);
    HBITMAP disabled = load(greyed);
    // Six places, one per button state, since the button picks its image by state. If either
    // bitmap fails to load, no list is made and the button simply has no picture.
    HIMAGELIST list = normal != nullptr && disabled != nullptr ? ImageList_Create(16, 16, ILC_COLOR32, 6, 0) : nullptr;
    if (list != nullptr) {
        // PBS_NORMAL, PBS_HOT, PBS_PRESSED, PBS_DISABLED, PBS_DEFAULTED, PBS_STYLUSHOT.
        for (HBITMAP state : {normal, normal, normal, disabled, normal, normal}) {
            // The number of images added follows from the bitmap's width, so each must be 16
            // pixels wide; a 32-pixel one would add two and shift the later states.
            ImageList_Add(list, state, nullptr);
        }
        BUTTON_IMAGELIST images{list, {4, 0, 4, 0}, BUTTON_IMAGELIST_ALIGN_LEFT};
        SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
        // The button does not take ownership, so the list is kept here for the destructor to free.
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

// Returns null for a control without a wrapper. The pointer stays valid until WM_DESTROY empties
// the list.
LimitedEdit* TMainForm::LimitedEditOf(HWND control) const {
    for (const auto& edit : limitedEdits_) {
        if (edit->Handle() == control) {
            return edit.get();
        }
    }
    return nullptr;
}

// Tests only the Japanese button, so the answer is 0 even if neither is checked.
int TMainForm::LanguageIndex() const {
    return SendMessageW(LanguageJapaneseRadio, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_ACTIVATE:
        // Focus goes back to the control that had it, as in a dialog.
        if (LOWORD(wParam) == WA_INACTIVE) {
            // The focus has not moved yet at this point. Only a child of this window is
            // remembered, so focus elsewhere does not overwrite the last good one.
            if (HWND focus = GetFocus(); focus != nullptr && IsChild(handle_, focus)) {
                lastFocus_ = focus;
            }
        } else if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
            SetFocus(lastFocus_);
            // Skips DefWindowProcW, which would move the focus from the control to the window
            // itself.
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(handle_);
        return 0;
    case WM_DESTROY:
        // The parent gets WM_DESTROY before its children are destroyed, so the wrappers go while
        // their controls still exist.
        limitedEdits_.clear();
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TMainForm::OnCommand(int id, int notification, HWND control) {
    // Menu picks carry no control handle. IDOK and IDCANCEL from the dialog keys can also arrive
    // this way and fall to the default case, which ignores them.
    if (control == nullptr) {
        switch (id) {
        case kFileSaveId:
            mFileSaveClick();
            break;
        case kEndId:
            mEndClick();
            break;
        case kAboutId:
            mAboutClick();
            break;
        default:
            break;
        }
        return;
    }
    if (notification == EN_CHANGE) {
        // Null while CreateControls has not yet made the wrappers, or after WM_DESTROY has dropped
        // them; the change is then ignored.
        if (LimitedEdit* edit = LimitedEditOf(control)) {
            edit->TextChanged();
        }
        return;
    }
    if (notification != BN_CLICKED) {
        return;
    }
    // Compares handles rather than ids, because control ids depend on the layout's order. The
    // language buttons need no branch: their state is read when converting.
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

void TMainForm::ConvertButtonClick() {
    RunCommand([this] {
        OptionControls options;
        options.LanguageIndex = LanguageIndex();
        options.Title = EncodeControlText(WindowText(TitleEdit));
        options.Artist = EncodeControlText(WindowText(ArtistEdit));
        options.AllSet = SendMessageW(AllSetCheckBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
        options.TitleQuotation = EncodeControlText(WindowText(TitleQuotationEdit));
        options.ArtistQuotation = EncodeControlText(WindowText(ArtistQuotationEdit));

        // Both boxes are written only after this returns, so an exception here leaves their text
        // as it was.
        const ConvertedBoxes boxes = ConvertBoxes(options, EncodeControlText(WindowText(BeforeMemo)));
        if (boxes.BeforeText) {
            LimitedEditOf(BeforeMemo)->SetTextUnlimited(DecodeControlText(*boxes.BeforeText, u"\r\n"));
        }
        // Setting the result replaces the earlier one, which is the clearing.
        LimitedEditOf(AfterMemo)->SetTextUnlimited(DecodeControlText(boxes.AfterText, u"\r\n"));
    });
}

void TMainForm::BitBtn2Click() {
    RunCommand([this] {
        // WM_PASTE inserts at the selection, so without this the new list would be mixed into the
        // old one.
        LimitedEditOf(BeforeMemo)->SetTextUnlimited(u"");
        SendMessageW(BeforeMemo, WM_PASTE, 0, 0);
    });
}

void TMainForm::AllSetCheckBoxClick() {
    const bool checked = SendMessageW(AllSetCheckBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // Only the enabled state changes; the separator's text stays and is still read when
    // converting.
    EnableWindow(ArtistQuotationEdit, ArtistQuotationEnabled(checked) ? TRUE : FALSE);
}

void TMainForm::mFileSaveClick() {
    RunCommand([this] {
        EditResultBox resultBox(*LimitedEditOf(AfterMemo));
        // Failures arrive in two ways: as the returned report, shown below, or as an exception,
        // which RunCommand reports. An empty path from the chooser is passed on as no path.
        const std::optional<std::u16string> report = SaveWithReport(
            resultBox,
            [this]() -> std::optional<std::filesystem::path> {
                const std::optional<std::wstring> path = chooseFile_();
                if (!path) {
                    return std::nullopt;
                }
                return std::filesystem::path(*path);
            },
            [this](const SjisString& message) { showNotice_(DecodeControlText(message, u"\r\n")); });
        if (report) {
            showError_(*report);
        }
    });
}

void TMainForm::mEndClick() {
    // Goes through WM_CLOSE so that the menu item and the window's close button end the program by
    // the same route.
    SendMessageW(handle_, WM_CLOSE, 0, 0);
}

void TMainForm::mAboutClick() {
    if (aboutForm_ != nullptr) {
        aboutForm_->ShowModal();
    }
}

std::optional<std::wstring> TMainForm::RunSaveDialog() {
    std::wstring filter;
    // Builds caption, null, pattern, null for each entry. The dialog expects one more null at the
    // end of the list, which c_str() supplies.
    for (const SaveFilter& entry : kSaveFilters) {
        filter += WideOf(entry.Caption);
        filter += L'\0';
        filter += WideOf(entry.Pattern);
        filter += L'\0';
    }
    std::wstring file = savedPath_;
    // The last path stays at the front as the suggested name, and the null padding gives the
    // dialog room to write a longer one.
    file.resize(kPathUnits, L'\0');
    const std::wstring extension = WideOf(kDefaultSaveExtension);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = handle_;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = savedFilterIndex_;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = extension.c_str();
    // No overwrite prompt: an existing file is replaced without asking.
    // The working folder stays where it was.
    dialog.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_NOCHANGEDIR;
    // Cancelling and a failed dialog both return nothing and leave the remembered path and filter
    // unchanged.
    if (!GetSaveFileNameW(&dialog)) {
        return std::nullopt;
    }
    // Cuts the padding off at the first null; otherwise the path would keep all 32768 units.
    file.resize(wcslen(file.c_str()));
    savedPath_ = file;
    savedFilterIndex_ = dialog.nFilterIndex;
    return savedPath_;
}

// Keeps these exceptions from unwinding into the window procedure. SaveError is caught first so
// that it gets its own wording, and the report is shown after the handler has finished. Exceptions
// of other types are not caught.
void TMainForm::RunCommand(const std::function<void()>& command) {
    std::u16string report;
    try {
        command();
        return;
    } catch (const SaveError& error) {
        report = SaveErrorReport(error);
    } catch (const std::exception& error) {
        report = WithFullStop(FromAnsi(error.what()));
    }
    showError_(report);
}

}  // namespace velkaro
