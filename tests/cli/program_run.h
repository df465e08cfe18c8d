#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velkaro::test {

struct ProgramRun {
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

// A scratch directory, removed with its contents at the end of the test.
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

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// Runs `program` through the system's shell with `arguments` (UTF-8) and
// collects its output and exit status; `scratch` holds the captured streams.
struct RunSettings {
    std::optional<std::filesystem::path> Input;
    // Goes before the program on the command line, for shell settings such
    // as a file-size limit.
    std::string ShellPrefix;
    // Where standard output goes instead of being collected, such as /dev/full.
    std::string OutputDevice;
};

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch, const RunSettings& settings = {});

}  // namespace velkaro::test
