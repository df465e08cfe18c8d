#pragma once

#include <windows.h>

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/limited_text.h"
#include "win32/ControlSubclass.h"

namespace velkaro {

// An edit control whose text the user can make at most `byteLimit` bytes
// long in code page 932, by typing, input methods, paste, drop or undo.
// EM_LIMITTEXT counts UTF-16 units and can split a surrogate pair, so the
// limit is kept here instead: every change the edit reports (EN_CHANGE,
// reflected back to it by the parent) is fitted in. Text that code page 932
// lacks is mapped as it enters.
class LimitedEdit {
public:
    LimitedEdit(HWND edit, std::size_t byteLimit, bool multiLine);

    HWND Handle() const { return edit_; }

    // Takes dropped files: each is handed to `handler` once the drop is over
    // (a posted message), so that what it shows does not keep the shell
    // waiting; the text it returns replaces the whole text, as a paste would.
    void SetFileDropHandler(std::function<std::optional<std::u16string>(const std::filesystem::path&)> handler);

    // Ctrl+Z calls `handler` instead of the edit's own undo, which the
    // handler may then run with EM_UNDO.
    void SetUndoHandler(std::function<void()> handler) { undoHandler_ = std::move(handler); }
    // Every paste (Ctrl+V, Shift+Insert, the context menu) calls `handler`
    // instead, which may then run PasteAtCaret.
    void SetPasteHandler(std::function<void()> handler) { pasteHandler_ = std::move(handler); }
    // The clipboard's text at the caret, within the limit, undoably.
    void PasteAtCaret();
    // True when a paste would replace the whole text.
    bool SelectsAll() const;
    // Called once the edit is over (a posted message) with the bytes of a
    // paste or drop that the limit left out.
    void SetCutHandler(std::function<void(std::size_t)> handler) { cutHandler_ = std::move(handler); }

    // Shows `text`, `bytes` bytes in code page 932, whole, beyond the limit
    // too: a converted list must never lose lines on its way to the file.
    // Line breaks are CR LF.
    void SetTextUnlimited(std::u16string_view text, std::size_t bytes);
    // Replaces the whole text as one edit that EM_UNDO takes back, and allows
    // `bytes` bytes from then on, beyond the limit too. The caret goes to the start.
    void ReplaceTextUndoably(std::u16string_view text, std::size_t bytes);
    // Replaces the content of line `index` (0-based) in place, unlimited.
    void ReplaceLineUnlimited(std::size_t index, std::u16string_view text);
    // Replaces the whole text the way a paste would, within the limit.
    void ReplaceTextAsUser(std::u16string_view text);

private:
    friend class ControlSubclass<LimitedEdit>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void TextChanged();
    void DropFile(HDROP drop);
    void TakeDroppedFile();

    HWND edit_;
    bool multiLine_;
    std::function<std::optional<std::u16string>(const std::filesystem::path&)> fileDropHandler_;
    std::function<void()> undoHandler_;
    std::function<void()> pasteHandler_;
    std::function<void(std::size_t)> cutHandler_;
    // Dropped files whose posted message has not come yet.
    std::deque<std::filesystem::path> droppedFiles_;
    LimitedText limit_;
    // Last, so that it goes first.
    ControlSubclass<LimitedEdit> subclass_{edit_, *this};
};

}  // namespace velkaro
