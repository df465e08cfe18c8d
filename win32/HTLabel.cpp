/*
 * Makes a static control act as a link. The control's messages reach HandleMessage through the
 * subclass, which paints the caption, follows the pointer for the hover look, opens the link on a
 * completed left click and runs the menu on a right press. The caption is read from the window
 * each time it is needed, so what is drawn, opened and copied is the same current text. The
 * colours sit in settings shared with the form's other labels, while hover, press and underline
 * belong to the one label.
 */
#include "win32/HTLabel.h"

#include <commctrl.h>

#include <cstring>
#include <string>

#include "link/link_appearance.h"
#include "link/open_link.h"
#include "text/codec.h"
#include "win32/DesignedControls.h"

namespace velkaro {

THTLabel::THTLabel(HWND label, HFONT plainFont, HFONT underlinedFont, LinkPlatform& platform, TSettings& settings)
    : label_(label), plainFont_(plainFont), underlinedFont_(underlinedFont), platform_(platform), settings_(settings) {
    settings_ = platform_.ReadSettings();
    menu_ = CreatePopupMenu();
    AppendMenuW(menu_, MF_STRING, kOpenId, std::wstring(Wide(kLinkOpenText.data()), kLinkOpenText.size()).c_str());
    AppendMenuW(menu_, MF_STRING, kCopyId, std::wstring(Wide(kLinkCopyText.data()), kLinkCopyText.size()).c_str());
    // The default item is drawn in bold.
    SetMenuDefaultItem(menu_, kOpenId, FALSE);
}

THTLabel::~THTLabel() {
    DestroyMenu(menu_);
}

void THTLabel::Click() {
    OpenLink(platform_, EncodeUtf16(WindowText(label_)).Text);
}

void THTLabel::CopyCaption() {
    const std::u16string caption = WindowText(label_);
    // If another window holds the clipboard, the copy is dropped and the old content stays.
    if (!OpenClipboard(label_)) {
        return;
    }
    EmptyClipboard();
    // CF_UNICODETEXT must end in a null, so it is counted in: a caption of 10 units takes 22
    // bytes.
    const std::size_t bytes = (caption.size() + 1) * sizeof(char16_t);
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* units = GlobalLock(data)) {
            std::memcpy(units, caption.c_str(), bytes);
            GlobalUnlock(data);
            // Once this succeeds the memory belongs to the system and must not be freed here; on
            // failure it is still ours.
            if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) {
                GlobalFree(data);
            }
        } else {
            GlobalFree(data);
        }
    }
    CloseClipboard();
}

// A menu closed without a choice gives 0, which matches neither id and does nothing.
void THTLabel::MenuCommand(UINT id) {
    if (id == kOpenId) {
        Click();
    } else if (id == kCopyId) {
        CopyCaption();
    }
}

LRESULT THTLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    case WM_MOUSEMOVE:
        if (!hover_) {
            // One request brings one WM_MOUSELEAVE, so it is made again on each entry, and hover_
            // keeps further moves from repeating it.
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, label_, 0};
            TrackMouseEvent(&track);
            SetHover(true);
        }
        break;
    case WM_MOUSELEAVE:
        SetHover(false);
        return 0;
    case WM_LBUTTONDOWN:
        leftPressed_ = true;
        // With the capture, the release arrives here even when the pointer has left the label.
        SetCapture(label_);
        return 0;
    case WM_LBUTTONUP: {
        const bool wasPressed = leftPressed_;
        leftPressed_ = false;
        if (GetCapture() == label_) {
            ReleaseCapture();
        }
        RECT area{};
        GetClientRect(label_, &area);
        // Under capture the point can lie left of or above the label. The cast to short keeps the
        // sign: -5 would otherwise read as 65531.
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // Pressing inside, dragging out and letting go opens nothing, nor does a release whose
        // press began elsewhere.
        if (wasPressed && PtInRect(&area, at)) {
            Click();
        }
        return 0;
    }
    case WM_RBUTTONDOWN: {
        // At the pointer's place now, on the press, not the release.
        POINT at{};
        GetCursorPos(&at);
        // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND to the
        // label.
        const UINT chosen = static_cast<UINT>(TrackPopupMenuEx(
            menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, label_, nullptr));
        MenuCommand(chosen);
        return 0;
    }
    default:
        break;
    }
    return DefSubclassProc(label_, message, wParam, lParam);
}

void THTLabel::SetHover(bool hover) {
    // Set before the redraw, because RDW_UPDATENOW runs Paint before RedrawWindow returns.
    hover_ = hover;
    // Repainted at once, not when the queue gets to it.
    RedrawWindow(label_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

void THTLabel::Paint() {
    // The last underline state goes in and the new one is kept, so the result can depend on what
    // was drawn before.
    const LinkAppearance look = AppearanceFor(settings_, hover_, underline_);
    underline_ = look.Underline;
    drawnColor_ = RGB(look.Color.Red, look.Color.Green, look.Color.Blue);

    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(label_, &paint);
    RECT area{};
    GetClientRect(label_, &area);
    // The text is drawn without a background of its own, so an old underline or colour has to be
    // covered first.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ oldFont = SelectObject(dc, underline_ ? underlinedFont_ : plainFont_);
    SetTextColor(dc, drawnColor_);
    SetBkMode(dc, TRANSPARENT);
    const std::u16string caption = WindowText(label_);
    DrawTextW(dc, Wide(caption.c_str()), static_cast<int>(caption.size()), &area,
              DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
    // The form's font must not stay selected in the device context, as a selected font cannot be
    // deleted.
    SelectObject(dc, oldFont);
    EndPaint(label_, &paint);
}

}  // namespace velkaro
