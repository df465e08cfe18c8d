#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

namespace velkaro {

// The open dialog as the user sees it: GetOpenFileNameW with the entries of
// kOpenFilters, in the folder of `start` when it is not empty.
std::optional<std::filesystem::path> RunOpenDialog(HWND owner, const std::filesystem::path& start);

}  // namespace velkaro
