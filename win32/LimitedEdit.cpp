#include "win32/LimitedEdit.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "win32/Clipboard.h"
#include "win32/DesignedControls.h"

namespace velkaro {

namespace {

// Posted to the edit by its drop, to take the file once the drop is over.
constexpr UINT kDroppedFileMessage = WM_APP + 2;
// Posted by a fit that left bytes out, to tell it once the edit is over.
constexpr UINT kCutMessage = WM_APP + 3;

// EM_REPLACESEL wants a terminated text, which a view need not be.
void ReplaceSelection(HWND edit, std::u16string_view text, bool undoable) {
    const std::wstring wide(Wide(text.data()), text.size());
    SendMessageW(edit, EM_REPLACESEL, undoable ? TRUE : FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
}

}  // namespace

// The subclass is the last member, so limit_ already holds the window's present text when the
// first message can reach HandleMessage.
LimitedEdit::LimitedEdit(HWND edit, std::size_t byteLimit, bool multiLine)
    : edit_(edit), multiLine_(multiLine), limit_(byteLimit, !multiLine, u"\r\n", WindowText(edit)) {
    // Units are no measure of bytes; the edit must only never stop a text
    // shown whole beyond the byte limit.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
}

void LimitedEdit::SetFileDropHandler(
    std::function<std::optional<std::u16string>(const std::filesystem::path&)> handler) {
    // An empty handler turns dropping off again.
    fileDropHandler_ = std::move(handler);
    DragAcceptFiles(edit_, fileDropHandler_ ? TRUE : FALSE);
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
        // A multi-line edit takes Escape as a dialog's cancel and closes
        // its parent, list and all: the dialog keys have it instead, and
        // the window does nothing with it.
        if (multiLine_ && key != nullptr && (key->message == WM_KEYDOWN || key->message == WM_CHAR) &&
            key->wParam == VK_ESCAPE) {
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        }
        return code;
    }
    case WM_KEYDOWN:
    case WM_CHAR:
        // The same for an Escape that reaches the edit without the dialog keys.
        if (multiLine_ && wParam == VK_ESCAPE) {
            return 0;
        }
        // Ctrl+Z types 0x1A, which the edit takes as its undo.
        if (message == WM_CHAR && wParam == 0x1A && undoHandler_) {
            undoHandler_();
            return 0;
        }
        break;
    case kReflectedCommand:
        if (HIWORD(wParam) == EN_CHANGE) {
            TextChanged();
        }
        return 0;
    case WM_PASTE:
        if (pasteHandler_) {
            pasteHandler_();
        } else {
            PasteAtCaret();
        }
        return 0;
    case WM_DROPFILES:
        if (fileDropHandler_) {
            DropFile(reinterpret_cast<HDROP>(wParam));
            return 0;
        }
        break;
    case kDroppedFileMessage:
        TakeDroppedFile();
        return 0;
    case kCutMessage:
        if (cutHandler_) cutHandler_(static_cast<std::size_t>(wParam));
        return 0;
    default:
        break;
    }
    return DefSubclassProc(edit_, message, wParam, lParam);
}

bool LimitedEdit::SelectsAll() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(edit_));
    return length == 0 || (start == 0 && end >= length);
}

void LimitedEdit::PasteAtCaret() {
    std::u16string text = ClipboardText(edit_);
    if (text.empty()) {
        return;
    }
    // A huge paste is cut before it reaches the edit.
    if (text.size() > limit_.PasteHeadUnits()) {
        text.resize(limit_.PasteHeadUnits());
    }
    // Undoable, like the edit's own paste; EN_CHANGE then fits it in.
    ReplaceSelection(edit_, text, true);
}

void LimitedEdit::DropFile(HDROP drop) {
    std::wstring path;
    // Index 0 takes just the first file of a drop. The length leaves out the terminator: a path of
    // 12 units needs a buffer of 13 and is cut back to 12.
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    if (length > 0) {
        path.resize(length + 1);
        DragQueryFileW(drop, 0, path.data(), length + 1);
        path.resize(length);
    }
    // This frees the drop's memory, so the path has to be copied out before it.
    DragFinish(drop);
    if (!path.empty()) {
        // Queued before the message is posted: one message stands for one path, and they are taken
        // in order.
        droppedFiles_.emplace_back(path);
        PostMessageW(edit_, kDroppedFileMessage, 0, 0);
    }
}

void LimitedEdit::TakeDroppedFile() {
    if (droppedFiles_.empty()) {
        return;
    }
    const std::filesystem::path path = std::move(droppedFiles_.front());
    // Out of the queue before the handler runs, since a handler that shows a box lets the next
    // posted message in, which must find the next file at the front.
    droppedFiles_.pop_front();
    // No text from the handler leaves the edit as it was.
    if (const std::optional<std::u16string> text = fileDropHandler_(path)) {
        ReplaceTextAsUser(*text);
    }
}

void LimitedEdit::ReplaceTextAsUser(std::u16string_view text) {
    // Cut to the limit beforehand. No Applying is held, so the EN_CHANGE that follows is checked
    // like any other.
    const std::u16string fitting = limit_.Fitting(text);
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    ReplaceSelection(edit_, fitting, true);
}

void LimitedEdit::SetTextUnlimited(std::u16string_view text, std::size_t bytes) {
    LimitedText::Applying applying(limit_);
    SetControlText(edit_, text);
    // The text is read back from the edit, so limit_ knows what the window really holds.
    limit_.ShownWhole(WindowText(edit_), bytes);
}

void LimitedEdit::ReplaceTextUndoably(std::u16string_view text, std::size_t bytes) {
    LimitedText::Applying applying(limit_);
    // WM_SETTEXT would empty the undo buffer; an undoable EM_REPLACESEL fills it.
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    ReplaceSelection(edit_, text, true);
    limit_.ShownWhole(WindowText(edit_), bytes);
    SendMessageW(edit_, EM_SETSEL, 0, 0);
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

void LimitedEdit::ReplaceLineUnlimited(std::size_t index, std::u16string_view text) {
    // The answer is -1 when there is no such line, and nothing is changed then.
    const auto start = SendMessageW(edit_, EM_LINEINDEX, index, 0);
    if (start < 0) {
        return;
    }
    const auto length = SendMessageW(edit_, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
    const std::u16string now = WindowText(edit_);
    // An unchanged line returns early, which leaves the user's selection in place.
    if (now.compare(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text) == 0) {
        return;
    }
    LimitedText::Applying applying(limit_);
    SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(start), start + length);
    ReplaceSelection(edit_, text, false);
    limit_.Accept(WindowText(edit_));
}

void LimitedEdit::TextChanged() {
    if (subclass_.Control() == nullptr) {
        return;
    }
    const std::optional<FittedEdit> fit = limit_.Changed(WindowText(edit_));
    if (!fit) {
        return;
    }
    LimitedText::Applying applying(limit_);
    SendMessageW(edit_, EM_SETSEL, fit->Start, static_cast<LPARAM>(fit->Start + fit->Length));
    ReplaceSelection(edit_, fit->Inserted, false);
    limit_.Accept(WindowText(edit_));
    if (fit->LeftOutBytes > 0 && cutHandler_) {
        PostMessageW(edit_, kCutMessage, fit->LeftOutBytes, 0);
    }
}

}  // namespace velkaro
