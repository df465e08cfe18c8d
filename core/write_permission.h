#pragma once

#include <filesystem>

namespace velkaro {

// False when the system says the user may not write the existing file at
// `path`: on Windows a file with the read-only attribute, elsewhere a file
// whose permissions forbid this user to write it (root may write anything).
// A path that names nothing may be written, as far as this check goes.
bool MayWriteFile(const std::filesystem::path& path);

}  // namespace velkaro
