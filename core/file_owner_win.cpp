#include "core/file_owner.h"

namespace velkaro {

// A replaced file on Windows belongs to whoever wrote it, and its access comes
// from the folder it sits in.
void KeepOwner(const std::filesystem::path&, const std::filesystem::path&) {}

}  // namespace velkaro
