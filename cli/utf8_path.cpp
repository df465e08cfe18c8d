/*
 * Goes through char8_t strings, which std::filesystem reads and writes as UTF-8 whatever the
 * platform's narrow encoding is.
 */
#include "cli/utf8_path.h"

namespace velkaro::cli {

std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace velkaro::cli
