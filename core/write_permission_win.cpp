#include "core/write_permission.h"

#include <windows.h>

namespace velkaro {

bool MayWriteFile(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return true;
    }
    return (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

}  // namespace velkaro
