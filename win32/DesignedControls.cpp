/*
 * Turns rows of a design table into Win32 child windows, and scales them, gives them fonts and
 * reads or sets their text. MakeControls is the main path: it orders the rows, shifts a row by its
 * frame, picks window class and styles by kind, scales the place, creates the window and sends it
 * a font from the caller's Fonts. The entries it returns point into the row table, and the windows
 * use fonts they do not own, so both the table and the Fonts object must outlive the controls.
 */
#include "win32/DesignedControls.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velkaro {

namespace {

struct WindowKind {
    const wchar_t* Class;
    DWORD Style;
    DWORD ExStyle;
};

WindowKind KindOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Memo:
        // ES_WANTRETURN lets Enter break the line where dialog keys are handled, and ES_NOHIDESEL
        // keeps the selection visible while another control has the focus.
        return {L"EDIT",
                WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN |
                    ES_NOHIDESEL,
                WS_EX_CLIENTEDGE};
    case ControlKind::Edit:
        return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::PictureButton:
        return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::OkButton:
        return {L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0};
    case ControlKind::RadioGroup:
    case ControlKind::GroupBox:
        return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::RadioButton:
        // No WS_TABSTOP here: MakeControls adds it to the first radio button.
        return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case ControlKind::CheckBox:
        return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case ControlKind::Label:
        return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case ControlKind::LinkLabel:
        // Without SS_NOTIFY a static control is transparent to the mouse, and a link would get no
        // clicks or moves.
        return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, 0};
    }
    return {L"STATIC", 0, 0};
}

// Controls in tab order first, each frame before the controls it holds;
// then the rest in table order.
std::vector<const ControlDesign*> CreationOrder(std::span<const ControlDesign> rows) {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& row : rows) {
        order.push_back(&row);
    }
    // A negative TabOrder counts as 1000, which assumes real ones stay below that. Orders 2, -1,
    // 0, -1 come out as 0, 2 and then the two -1 rows, which the stable sort keeps as the table
    // has them.
    std::stable_sort(order.begin(), order.end(), [](const ControlDesign* a, const ControlDesign* b) {
        const int left = a->TabOrder < 0 ? 1000 : a->TabOrder;
        const int right = b->TabOrder < 0 ? 1000 : b->TabOrder;
        return left < right;
    });
    return order;
}

}  // namespace

Scaler Scaler::ForScreen() {
    int dpi = 96;
    if (HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    // The ratio follows the font height after rounding, not the DPI itself. With a 12 pixel font,
    // 144 DPI gives 18/12, so 100 design pixels become 150; 110 DPI gives 13.75, rounded to 14,
    // and the ratio is 14/12.
    return Scaler(MulDiv(kWindowFontPixels, dpi, 96), kWindowFontPixels);
}

Fonts::~Fonts() {
    // WM_SETFONT hands over no ownership, so the fonts are deleted here and the windows using them
    // should be gone by then.
    for (const Made& made : made_) {
        DeleteObject(made.Font);
    }
}

HFONT Fonts::Get(const FontDesign& font) {
    for (const Made& made : made_) {
        if (made.Design.Family == font.Family && made.Design.Pixels == font.Pixels && made.Design.Bold == font.Bold &&
            made.Design.Underline == font.Underline && made.Design.CharSet == font.CharSet) {
            return made.Font;
        }
    }
    const std::wstring family(Wide(font.Family.data()), font.Family.size());
    // A negative height asks for the character height, as the design gives it.
    HFONT made = CreateFontW(
        -scaler_(font.Pixels), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, font.Underline ? TRUE : FALSE, FALSE,
        font.CharSet == FontCharSet::ShiftJis ? SHIFTJIS_CHARSET : ANSI_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str());
    // The stock font stands in for one that cannot be made. It stays out of made_, so the
    // destructor does not delete it and the next request for this design tries again.
    if (made == nullptr) {
        made = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        return made;
    }
    made_.push_back({font, made});
    return made;
}

// When this throws, the controls made so far stay behind as children of the parent, and the caller
// gets rid of them by destroying the parent.
std::vector<MadeControl> MakeControls(HWND parent, std::span<const ControlDesign> rows, int firstId, Scaler scaler,
                                      Fonts& fonts) {
    std::vector<MadeControl> made;
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    bool firstRadio = true;
    for (const ControlDesign* row : CreationOrder(rows)) {
        Bounds place = row->Place;
        if (!row->Parent.empty()) {
            // The sum is taken in design pixels and scaled once afterwards. A frame at 10, 20 with
            // a control at 8, 16 gives 18, 36. Just one level is added: a Parent of the frame
            // itself is not followed.
            const Bounds frame = FindControl(rows, row->Parent).Place;
            place.Left += frame.Left;
            place.Top += frame.Top;
        }
        WindowKind kind = KindOf(row->Kind);
        // The radio buttons are one group and one tab stop.
        if (row->Kind == ControlKind::RadioButton && firstRadio) {
            kind.Style |= WS_GROUP | WS_TABSTOP;
            firstRadio = false;
        }
        // The OK button takes IDOK, but still uses up a number: with firstId 100 the third control
        // made gets 102, whether or not one before it was the OK button.
        const int id = row->Kind == ControlKind::OkButton ? IDOK : firstId + static_cast<int>(made.size());
        const std::wstring text(Wide(row->Text.data()), row->Text.size());
        HWND control = CreateWindowExW(kind.ExStyle, kind.Class, text.c_str(), WS_CHILD | WS_VISIBLE | kind.Style,
                                       scaler(place.Left), scaler(place.Top), scaler(place.Width), scaler(place.Height),
                                       parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (control == nullptr) {
            throw std::runtime_error("cannot create the control " + std::string(row->Name) + " (error " +
                                     std::to_string(GetLastError()) + ")");
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.Get(row->Font)), FALSE);
        made.push_back({row, control, id});
    }
    return made;
}

// The name must match exactly, case included; an unknown one gives null.
HWND FindMade(const std::vector<MadeControl>& made, std::string_view name) {
    for (const MadeControl& control : made) {
        if (control.Design->Name == name) {
            return control.Handle;
        }
    }
    return nullptr;
}

std::u16string WindowText(HWND window) {
    // The length leaves out the terminator, hence one unit more in the buffer. It may also be
    // larger than the real text, so the string is cut to the count that was copied; a failed or
    // empty read ends as an empty string.
    const int length = GetWindowTextLengthW(window);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    const int copied = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

void SetControlText(HWND window, std::u16string_view text) {
    // The copy supplies the terminator that a view may lack. A null character inside the text
    // would end it there.
    const std::wstring wide(Wide(text.data()), text.size());
    SetWindowTextW(window, wide.c_str());
}

}  // namespace velkaro
