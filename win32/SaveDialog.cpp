#include "win32/SaveDialog.h"

#include <commdlg.h>

#include <cwchar>
#include <string>

#include "forms/save_filters.h"
#include "win32/WideText.h"

namespace velkaro {

namespace {

// The dialog's buffer: long enough for any path the user can type.
constexpr std::size_t kPathUnits = 32768;

}  // namespace

std::optional<ChosenFile> RunSaveDialog(HWND owner, const SaveDialogStart& start) {
    const std::wstring filter = FileDialogFilter(kSaveFilters);
    std::wstring file = start.Path.wstring();
    file.resize(kPathUnits, L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    // One-based.
    dialog.nFilterIndex = static_cast<DWORD>(start.FilterIndex + 1);
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    // No lpstrDefExt: the dialog would append the same one under every
    // entry. The entry's own is appended below instead.
    // No overwrite prompt: an existing file is replaced without asking.
    // The working folder stays where it was.
    dialog.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) {
        return std::nullopt;
    }
    file.resize(std::wcslen(file.c_str()));
    const std::size_t filterIndex = dialog.nFilterIndex > 0 ? dialog.nFilterIndex - 1u : 0u;
    return ChosenFile{WithDefaultExtension(std::filesystem::path(file), filterIndex), filterIndex};
}

}  // namespace velkaro
