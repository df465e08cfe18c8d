#include "win32/OpenDialog.h"

#include <commdlg.h>

#include <cwchar>
#include <string>

#include "forms/open_filters.h"
#include "win32/WideText.h"

namespace velkaro {

namespace {

// The dialog's buffer: long enough for any path the user can choose.
constexpr std::size_t kPathUnits = 32768;

}  // namespace

std::optional<std::filesystem::path> RunOpenDialog(HWND owner, const std::filesystem::path& start) {
    const std::wstring filter = FileDialogFilter(kOpenFilters);
    std::wstring file(kPathUnits, L'\0');
    const std::wstring folder = start.empty() ? std::wstring() : start.parent_path().wstring();

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    // The working folder stays where it was.
    dialog.Flags =
        OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog)) {
        return std::nullopt;
    }
    file.resize(std::wcslen(file.c_str()));
    return std::filesystem::path(file);
}

}  // namespace velkaro
