#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velkaro {

enum class SaveFailure { CannotCreate, CannotWrite };

// Thrown by WriteTextFile. what() is a technical English description with the
// system's reason; the window shows the Japanese text chosen by Failure().
class SaveError : public std::runtime_error {
public:
    SaveError(SaveFailure failure, std::filesystem::path path, const std::string& reason);
    SaveFailure Failure() const { return failure_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    SaveFailure failure_;
    std::filesystem::path path_;
};

}  // namespace velkaro
