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

// Runs `program` through the system's shell with `arguments` (UTF-8) and
// collects its output and exit status; `scratch` holds the captured streams.
struct RunSettings {
    std::optional<std::filesystem::path> Input;
    // Where standard output goes instead of being collected, such as /dev/full.
    std::string OutputDevice;
    // The folder the program runs in, instead of the test's own.
    std::optional<std::filesystem::path> WorkingFolder;
};

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch, const RunSettings& settings = {});

}  // namespace velkaro::test
