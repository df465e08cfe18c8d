#pragma once

#include <optional>
#include <string>

namespace velkaro {

enum class RegistryRoot { CurrentUser, ClassesRoot };

struct RegistryValue {
    // REG_SZ or REG_EXPAND_SZ.
    bool IsText = false;
    // The bytes as stored, terminating zero included when the writer put one.
    std::string Data;
};

// The few registry calls the links make, so that the logic above them runs
// against a fake in tests. Paths are relative to the root, '\\'-separated.
class RegistryAccess {
public:
    virtual ~RegistryAccess() = default;

    // Opens the key with full access, creating it empty when it is missing.
    virtual bool OpenOrCreateKey(RegistryRoot root, const std::string& path) = 0;
    // A named value of a key opened with full access (never created);
    // nullopt when the key does not open or has no value of that name.
    virtual std::optional<RegistryValue> ReadValue(RegistryRoot root, const std::string& path,
                                                   const std::string& name) = 0;
    // The unnamed value of a key opened for querying only; nullopt when the
    // key does not open or has no default value.
    virtual std::optional<RegistryValue> ReadDefaultValue(RegistryRoot root, const std::string& path) = 0;
};

class Launcher {
public:
    virtual ~Launcher() = default;

    // The shell's "open" for a document or address, shown with SW_SHOW; true
    // when the shell reports success.
    virtual bool ShellOpen(const std::string& address) = 0;
    // Starts a command line with SW_SHOW; the outcome is not wanted.
    virtual void WinExec(const std::string& commandLine) = 0;
};

}  // namespace velkaro
