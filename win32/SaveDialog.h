#pragma once

#include <windows.h>

#include <optional>

#include "forms/main_form_view.h"

namespace velkaro {

// The save dialog as the user sees it: GetSaveFileNameW with the filter
// entries of the save flow, opening at `start`.
std::optional<ChosenFile> RunSaveDialog(HWND owner, const SaveDialogStart& start);

}  // namespace velkaro
