#include "core/save_error.h"

#include <utility>

namespace velkaro {

namespace {

// UTF-8 whatever the platform's narrow encoding, which cannot hold every name.
std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

SaveError::SaveError(SaveFailure failure, std::filesystem::path path, const std::string& reason)
    : std::runtime_error((failure == SaveFailure::CannotCreate ? "cannot create file " : "cannot write file ") +
                         PathText(path) + ": " + reason),
      failure_(failure),
      path_(std::move(path)) {}

}  // namespace velkaro
