/*
 * Shows the About box as a Win32 window with a modal loop of its own. The constructor creates the
 * window hidden and fills it from the layout table. ShowModal disables the owner and pumps
 * messages until Close, called from HandleMessage, clears showing_. The window is then hidden, not
 * destroyed, so it can be shown again.
 */
#include "win32/About.h"

#include "forms/about_form_layout.h"
#include "win32/MessageLoop.h"

namespace velkaro {

namespace {

constexpr wchar_t kWindowClass[] = L"VelkaroAboutForm";
// Without WS_VISIBLE the window stays hidden until ShowModal.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

// A label sizes itself to its caption in its own font.
void FitToCaption(HWND label, HFONT font) {
    HDC dc = GetDC(label);
    if (dc == nullptr) {
        return;
    }
    // A fresh device context holds the system font, so the label's own font has to be selected
    // before measuring. The old one goes back before the context is released.
    const HGDIOBJ old = SelectObject(dc, font);
    const std::u16string caption = WindowText(label);
    SIZE size{};
    GetTextExtentPoint32W(dc, Wide(caption.c_str()), static_cast<int>(caption.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

TAboutForm::TAboutForm(HINSTANCE instance, HWND owner, LinkPlatform& platform, Scaler scaler)
    : owner_(owner), scaler_(scaler), fonts_(scaler) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &FormWindowProc<TAboutForm>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"IDI_ICON1");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour is its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    const std::wstring caption(Wide(kAboutFormCaption.data()), kAboutFormCaption.size());
    const Bounds place = kAboutFormFirstPlace;
    // Owned by the main window: above it, and gone with it.
    handle_ = CreateWindowExW(kExStyle, kWindowClass, caption.c_str(), kStyle, scaler_(place.Left), scaler_(place.Top),
                              scaler_(place.Width), scaler_(place.Height), owner, nullptr, instance, this);
    // If creation failed there are no controls, and ShowModal returns at once.
    if (handle_ != nullptr) {
        CreateControls(platform);
    }
}

TAboutForm::~TAboutForm() {
    // The links refer to label windows, so they go while those still exist.
    links_.clear();
    // Destroying the owner also destroys this window, so the handle may already be dead.
    if (handle_ != nullptr && IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
}

void TAboutForm::CreateControls(LinkPlatform& platform) {
    controls_ = MakeControls(handle_, AboutFormControls(), kFirstControlId, scaler_, fonts_);
    for (const MadeControl& control : controls_) {
        const ControlDesign& design = *control.Design;
        if (design.Kind == ControlKind::Label || design.Kind == ControlKind::LinkLabel) {
            FitToCaption(control.Handle, fonts_.Get(design.Font));
        }
        if (design.Kind == ControlKind::LinkLabel) {
            // The two fonts differ only in the underline, so the size fitted above suits both.
            FontDesign plain = design.Font;
            plain.Underline = false;
            FontDesign underlined = design.Font;
            underlined.Underline = true;
            links_.push_back(std::make_unique<THTLabel>(control.Handle, fonts_.Get(plain), fonts_.Get(underlined),
                                                        platform, linkSettings_));
        }
    }
}

void TAboutForm::ShowModal() {
    // A nested call would enable the owner again while the outer loop still runs.
    if (handle_ == nullptr || showing_) {
        return;
    }
    showing_ = true;
    EnableWindow(owner_, FALSE);
    ShowWindow(handle_, SW_SHOW);
    SetFocus(Control("BitBtn1"));
    // Close() clears showing_. A WM_QUIT on the way is left for the outer loop.
    while (showing_) {
        MSG message;
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        DispatchWithDialogKeys(message);
    }
    // The owner first, so that activation goes back to it.
    EnableWindow(owner_, TRUE);
    ShowWindow(handle_, SW_HIDE);
    // Still true when WM_QUIT broke the loop; left so, it would block the next call.
    showing_ = false;
    if (IsWindow(owner_)) {
        SetActiveWindow(owner_);
    }
}

void TAboutForm::Close() {
    showing_ = false;
}

LRESULT TAboutForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // OK and Enter close the box; there is no cancel, so Esc (IDCANCEL) does nothing.
        if (LOWORD(wParam) == IDOK) {
            Close();
        }
        return 0;
    case WM_CLOSE:
        // The default handling of WM_CLOSE would destroy the window, which is needed for the next
        // showing.
        Close();
        return 0;
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        const auto control = reinterpret_cast<HWND>(lParam);
        for (const MadeControl& made : controls_) {
            if (made.Handle == control && made.Design->Font.Color.Given) {
                const FontColor color = made.Design->Font.Color;
                SetTextColor(dc, RGB(color.Red, color.Green, color.Blue));
            }
        }
        // The text background has to match the brush, or each caption would stand on a patch of
        // another colour. The system owns that brush, so it is not deleted.
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace velkaro
