#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

// Where the save dialog opens: empty at the first save, then what the user
// last confirmed in this run.
struct SaveDialogStart {
    std::filesystem::path Path;
    // Into kSaveFilters.
    std::size_t FilterIndex = 0;
};

// What the user confirmed in the save dialog.
struct ChosenFile {
    std::filesystem::path Path;
    std::size_t FilterIndex = 0;
};

// What the main window's handlers need of a toolkit's window. Controls are
// named as in the layout table; texts are the toolkit's UTF-16 with its own
// line breaks.
class MainFormView {
public:
    virtual ~MainFormView() = default;

    virtual std::u16string Text(std::string_view control) const = 0;
    // Shows `text` whole, beyond the control's byte limit too; it takes
    // `bytes` bytes in code page 932.
    virtual void ShowWhole(std::string_view control, std::u16string_view text, std::size_t bytes) = 0;
    // Replaces the content of line `index` (0-based) in place, beyond the limit too.
    virtual void ReplaceLine(std::string_view control, std::size_t index, std::u16string_view text) = 0;
    // Sets a one-line edit's text, which the caller has fitted in its limit.
    virtual void SetText(std::string_view control, std::u16string_view text) = 0;
    virtual bool Checked(std::string_view control) const = 0;
    virtual void SetEnabled(std::string_view control, bool enabled) = 0;
    // Pastes the clipboard's text at the caret, within the byte limit.
    virtual void Paste(std::string_view control) = 0;

    // The save dialog; nullopt when cancelled.
    virtual std::optional<ChosenFile> ChooseSaveFile(const SaveDialogStart& start) = 0;
    // The notice and the error report: captioned with the program's name, one OK.
    virtual void ShowNotice(std::u16string_view text) = 0;
    virtual void ShowError(std::u16string_view text) = 0;
    // An exception's message, in the system's narrow encoding.
    virtual std::u16string SystemText(const char* text) const = 0;

    virtual void Close() = 0;
    // The About box, modal.
    virtual void ShowAbout() = 0;
};

}  // namespace velkaro
