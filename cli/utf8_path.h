#pragma once

#include <filesystem>
#include <string>

namespace velkaro::cli {

// Paths as the command line gives them (UTF-8) and back, with '/' between
// folders.
std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace velkaro::cli
