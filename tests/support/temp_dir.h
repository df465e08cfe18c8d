#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace velkaro::test {

// A scratch directory, removed with its contents when it goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole file as bytes; throws when it cannot be read, so a missing file
// is not mistaken for an empty one.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// A fresh directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    const std::filesystem::path& Dir() const { return dir_.Path(); }

    static std::string ReadFile(const std::filesystem::path& path) { return ReadFileBytes(path); }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) { WriteFileBytes(path, bytes); }
    // Every entry of the directory: a failed save must leave no temporary behind.
    std::size_t EntryCount() const;

private:
    TempDir dir_;
};

}  // namespace velkaro::test
