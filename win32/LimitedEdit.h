#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "win32/ControlSubclass.h"

namespace velkaro {

// An edit control whose text the user can make at most `byteLimit` bytes
// long in code page 932, by typing, input methods, paste, drop or undo.
// EM_LIMITTEXT counts UTF-16 units and can split a surrogate pair, so the
// limit is kept here instead: every change the edit reports (EN_CHANGE,
// passed on by the parent through TextChanged) is fitted through the
// shared FitEdit. Text that code page 932 lacks is mapped as it enters.
class LimitedEdit {
public:
    LimitedEdit(HWND edit, std::size_t byteLimit, bool multiLine);

    HWND Handle() const { return edit_; }
    std::size_t ByteLimit() const { return byteLimit_; }

    // Dropping a file replaces the whole text with the file's; a file that
    // is not text is refused through `showRefusal`, and the text stays.
    void SetAcceptsFiles(bool accepts, std::function<void(const std::u16string& report)> showRefusal = {});

    // The parent's EN_CHANGE for this edit.
    void TextChanged();

    // Shows `text` whole, beyond the limit too: a converted list must never
    // lose lines on its way to the file. Line breaks are CR LF.
    void SetTextUnlimited(std::u16string_view text);
    // Replaces the content of line `index` (0-based) in place, unlimited.
    void ReplaceLineUnlimited(std::size_t index, std::u16string_view text);
    // Replaces the whole text the way a paste would, within the limit.
    void ReplaceTextAsUser(std::u16string_view text);

private:
    friend class ControlSubclass<LimitedEdit>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paste();
    void DropFile(HDROP drop);

    HWND edit_;
    std::size_t byteLimit_;
    bool multiLine_;
    bool acceptsFiles_ = false;
    std::function<void(const std::u16string& report)> showRefusal_;
    // A text shown beyond the limit (a converted list) may be edited within
    // its own size, counted at the first edit so that showing it costs no more.
    std::u16string unlimitedText_;
    std::optional<std::size_t> unlimitedBytes_;
    // The text as last accepted; an edit is what differs from it.
    std::u16string accepted_;
    bool fixing_ = false;
    // Last, so that it goes first.
    ControlSubclass<LimitedEdit> subclass_{edit_, *this};
};

}  // namespace velkaro
