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

// The controls the handlers act on, by what they hold. Each kind has its
// own type, so the compiler refuses an edit where a multi-line box is meant.
// The multi-line boxes: the list as pasted (BeforeMemo) and the converted
// lines that are saved (AfterMemo).
enum class TextBox { List, Result };
// The one-line edits: the disc's title and artist (TitleEdit, ArtistEdit),
// and the separators after the track number (TitleQuotationEdit) and before
// the artist (ArtistQuotationEdit).
enum class LineEdit { DiscTitle, DiscArtist, TitleSeparator, ArtistSeparator };
// The choices: every track takes the disc's artist (AllSetCheckBox), and the
// Japanese block (LanguageJapaneseRadio; unchecked is the English block).
enum class Choice { AllTracksDiscArtist, JapaneseBlock };

// What the main window's handlers need of a toolkit's window. Texts are the
// toolkit's UTF-16 with its own line breaks.
class MainFormView {
public:
    virtual ~MainFormView() = default;

    virtual std::u16string Text(TextBox box) const = 0;
    // Shows `text` whole, beyond the box's byte limit too; it takes `bytes`
    // bytes in code page 932.
    virtual void ShowWhole(TextBox box, std::u16string_view text, std::size_t bytes) = 0;
    // Replaces the content of line `index` (0-based) in place, beyond the limit too.
    virtual void ReplaceLine(TextBox box, std::size_t index, std::u16string_view text) = 0;
    // The box's own undo: takes back its last change.
    virtual void Undo(TextBox box) = 0;
    // True when a paste would replace the whole text: the selection holds
    // it all, or there is none.
    virtual bool SelectsAll(TextBox box) const = 0;
    // The box's own paste of the clipboard's text at the caret, within the limit.
    virtual void PasteAtCaret(TextBox box) = 0;
    // Replaces the whole text with `text` as one edit that the box's own undo
    // takes back, with the caret at the start. Shown whole, beyond the limit
    // too: `bytes` is how many bytes in code page 932 the box then allows,
    // enough for the text and for the one its undo brings back.
    virtual void ReplaceAllUndoably(TextBox box, std::u16string_view text, std::size_t bytes) = 0;

    virtual std::u16string Text(LineEdit edit) const = 0;
    // Sets the text, which the caller has fitted in the edit's limit.
    virtual void SetText(LineEdit edit, std::u16string_view text) = 0;
    virtual void SetEnabled(LineEdit edit, bool enabled) = 0;

    virtual bool Checked(Choice choice) const = 0;
    // Checks or unchecks the choice; unchecking the Japanese block checks
    // the English one.
    virtual void SetChecked(Choice choice, bool checked) = 0;

    // The clipboard's text, whole; empty when it holds none.
    virtual std::u16string ClipboardText() const = 0;

    // The save dialog; nullopt when cancelled.
    virtual std::optional<ChosenFile> ChooseSaveFile(const SaveDialogStart& start) = 0;
    // The open dialog, in the folder of `start` when it is not empty;
    // nullopt when cancelled.
    virtual std::optional<std::filesystem::path> ChooseOpenFile(const std::filesystem::path& start) = 0;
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
