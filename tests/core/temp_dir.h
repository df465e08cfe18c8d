/*
 * Gives file tests a private directory: SetUp creates it under the system's temporary path, the
 * helpers move bytes in binary mode so contents compare exactly, and TearDown removes the whole
 * tree.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace velkaro::testing {

// A fresh directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // Two random draws go into the name, so runs sharing the temporary path are unlikely to
        // meet.
        dir_ = std::filesystem::temp_directory_path() /
               ("velkaro-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing.
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::filesystem::path& Dir() const { return dir_; }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Every entry of the directory: a failed save must leave no temporary behind.
    std::size_t EntryCount() const {
        // Counts direct children only.
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path dir_;
};

}  // namespace velkaro::testing
