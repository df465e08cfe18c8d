#include "core/write_permission.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace velkaro {

bool MayWriteFile(const std::filesystem::path& path) {
    // The effective user is the one that writes.
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) {
        return true;
    }
    return errno != EACCES && errno != EPERM && errno != EROFS;
}

}  // namespace velkaro
