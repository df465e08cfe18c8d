#pragma once

#include <filesystem>

namespace velkaro {

// Gives the new file at `replacement` the owner and group of the existing
// file `original` it is about to replace, as far as the user may: root keeps
// another user's file that user's, anyone else keeps at least its group when
// they belong to it. Nothing happens where files have no such owners
// (Windows) or `original` does not exist.
void KeepOwner(const std::filesystem::path& replacement, const std::filesystem::path& original);

}  // namespace velkaro
