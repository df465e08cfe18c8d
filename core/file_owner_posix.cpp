#include "core/file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

namespace velkaro {

void KeepOwner(const std::filesystem::path& replacement, const std::filesystem::path& original) {
    struct stat existing {};
    if (stat(original.c_str(), &existing) != 0) return;
    // Not through a link somebody might have put in the temporary's place.
    // A user who may not give the file away keeps the group if they can; the
    // file is then theirs, as any replaced file of theirs would be.
    if (lchown(replacement.c_str(), existing.st_uid, existing.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = lchown(replacement.c_str(), static_cast<uid_t>(-1), existing.st_gid);
    }
}

}  // namespace velkaro
