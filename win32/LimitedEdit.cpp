#include "win32/LimitedEdit.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <filesystem>

#include "forms/control_text.h"
#include "forms/dropped_text.h"
#include "forms/fit_edit.h"
#include "win32/Controls.h"

namespace velkaro {

namespace {

// Sets a flag for as long as it lives.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = was_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool was_;
};

// EM_REPLACESEL wants a terminated text, which a view need not be.
void ReplaceSelection(HWND edit, std::u16string_view text, bool undoable) {
    const std::wstring wide(Wide(text.data()), text.size());
    SendMessageW(edit, EM_REPLACESEL, undoable ? TRUE : FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::u16string ClipboardText(HWND owner) {
    std::u16string text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) {
        return text;
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const char16_t*>(GlobalLock(data))) {
            const std::size_t capacity = GlobalSize(data) / sizeof(char16_t);
            text.assign(units, std::find(units, units + capacity, u'\0'));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace

LimitedEdit::LimitedEdit(HWND edit, std::size_t byteLimit, bool multiLine)
    : edit_(edit), byteLimit_(byteLimit), multiLine_(multiLine), accepted_(WindowText(edit)) {
    // Units are no measure of bytes; the edit must only never stop a text
    // shown whole beyond the byte limit.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
}

void LimitedEdit::SetAcceptsFiles(bool accepts, std::function<void(const std::u16string& report)> showRefusal) {
    acceptsFiles_ = accepts;
    showRefusal_ = std::move(showRefusal);
    DragAcceptFiles(edit_, accepts ? TRUE : FALSE);
}

LRESULT LimitedEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE: {
        // A multi-line edit wants every key, Tab included; Tab moves on here.
        LRESULT code = DefSubclassProc(edit_, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (multiLine_ && key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_TAB) {
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
        }
        return code;
    }
    case WM_PASTE:
        Paste();
        return 0;
    case WM_DROPFILES:
        if (acceptsFiles_) {
            DropFile(reinterpret_cast<HDROP>(wParam));
            return 0;
        }
        break;
    default:
        break;
    }
    return DefSubclassProc(edit_, message, wParam, lParam);
}

void LimitedEdit::Paste() {
    std::u16string text = ClipboardText(edit_);
    if (text.empty()) {
        return;
    }
    // A huge paste is cut before it reaches the edit, which would take long
    // to hold it all only to lose most of it again. Two UTF-16 units make at
    // least one byte, so the head kept still holds all that can fit.
    const std::size_t headUnits = 2 * byteLimit_ + 2;
    if (text.size() > headUnits) {
        text.resize(headUnits);
    }
    // Undoable, like the edit's own paste; EN_CHANGE then fits it in.
    ReplaceSelection(edit_, text, true);
}

void LimitedEdit::DropFile(HDROP drop) {
    std::wstring path;
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    if (length > 0) {
        path.resize(length + 1);
        DragQueryFileW(drop, 0, path.data(), length + 1);
        path.resize(length);
    }
    DragFinish(drop);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
        return;
    }
    const DroppedFile dropped = ReadDroppedFile(std::filesystem::path(path), byteLimit_);
    if (dropped.Result == DroppedFile::Outcome::NotText && showRefusal_) {
        showRefusal_(NotTextFileReport(std::filesystem::path(path)));
    } else if (dropped.Result == DroppedFile::Outcome::Text) {
        ReplaceTextAsUser(dropped.Text);
    }
}

void LimitedEdit::ReplaceTextAsUser(std::u16string_view text) {
    const std::u16string fitting = DecodeControlText(EncodeControlTextWithin(text, byteLimit_), u"\r\n");
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    ReplaceSelection(edit_, fitting, true);
}

void LimitedEdit::SetTextUnlimited(std::u16string_view text) {
    FlagGuard guard(fixing_);
    SetControlText(edit_, text);
    accepted_ = WindowText(edit_);
    unlimitedText_ = text;
    unlimitedBytes_.reset();
}

void LimitedEdit::ReplaceLineUnlimited(std::size_t index, std::u16string_view text) {
    const auto start = SendMessageW(edit_, EM_LINEINDEX, index, 0);
    if (start < 0) {
        return;
    }
    const auto length = SendMessageW(edit_, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
    const std::u16string now = WindowText(edit_);
    if (now.compare(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text) == 0) {
        return;
    }
    FlagGuard guard(fixing_);
    SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(start), start + length);
    ReplaceSelection(edit_, text, false);
    accepted_ = WindowText(edit_);
}

void LimitedEdit::TextChanged() {
    if (fixing_ || subclass_.Control() == nullptr) {
        return;
    }
    const std::u16string now = WindowText(edit_);
    if (now == accepted_) {
        return;
    }
    if (!unlimitedBytes_) {
        unlimitedBytes_ = EncodeControlText(unlimitedText_).size();
        unlimitedText_.clear();
    }
    const FittedEdit fit = FitEdit(accepted_, now, std::max(byteLimit_, *unlimitedBytes_), !multiLine_, u"\r\n");
    if (!fit.NeedsFix) {
        accepted_ = now;
        return;
    }
    FlagGuard guard(fixing_);
    SendMessageW(edit_, EM_SETSEL, fit.Start, static_cast<LPARAM>(fit.Start + fit.Length));
    ReplaceSelection(edit_, fit.Inserted, false);
    accepted_ = WindowText(edit_);
}

}  // namespace velkaro
