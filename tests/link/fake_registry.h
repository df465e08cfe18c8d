/*
 * Stands in for the registry and the program launcher, so that link code can run against prepared
 * data and be checked by what it asked for. A test fills the keys first, runs the code under test
 * through the two interfaces, then looks at the recorded calls. Reads never add keys, so a missing
 * key or value stays distinguishable from an empty one.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "link/registry_access.h"

namespace velkaro::test {

// Keys and values in memory; a value named "" is the key's default value.
class FakeRegistry : public RegistryAccess {
public:
    using Key = std::pair<RegistryRoot, std::string>;

    void AddKey(RegistryRoot root, const std::string& path) { keys_[{root, path}]; }
    // Appends one null to the text, so "yes" is held as four characters and a reader has to cope
    // with the terminator. SetValue stores its value exactly as given.
    void SetText(RegistryRoot root, const std::string& path, const std::string& name, const std::string& text) {
        keys_[{root, path}][name] = RegistryValue{true, text + '\0'};
    }
    void SetValue(RegistryRoot root, const std::string& path, const std::string& name, RegistryValue value) {
        keys_[{root, path}][name] = std::move(value);
    }
    bool HasKey(RegistryRoot root, const std::string& path) const { return keys_.count({root, path}) != 0; }

    bool OpenOrCreateKey(RegistryRoot root, const std::string& path) override {
        // Noted even when the key already exists; being a set, it keeps one entry however often a
        // key is opened.
        created_.insert({root, path});
        keys_[{root, path}];
        return true;
    }

    std::optional<RegistryValue> ReadValue(RegistryRoot root, const std::string& path,
                                           const std::string& name) override {
        return Find(root, path, name);
    }

    std::optional<RegistryValue> ReadDefaultValue(RegistryRoot root, const std::string& path) override {
        // The path is recorded before the lookup, so failed reads count too. Order and repeats are
        // kept, but the root is not.
        defaultReads_.push_back(path);
        return Find(root, path, "");
    }

    const std::set<Key>& Created() const { return created_; }
    const std::vector<std::string>& DefaultReads() const { return defaultReads_; }

private:
    // Uses find rather than operator[], which would create the key. Paths and names have to match
    // exactly, including case.
    std::optional<RegistryValue> Find(RegistryRoot root, const std::string& path, const std::string& name) const {
        const auto key = keys_.find({root, path});
        if (key == keys_.end()) return std::nullopt;
        const auto value = key->second.find(name);
        if (value == key->second.end()) return std::nullopt;
        return value->second;
    }

    std::map<Key, std::map<std::string, RegistryValue>> keys_;
    std::set<Key> created_;
    std::vector<std::string> defaultReads_;
};

class FakeLauncher : public Launcher {
public:
    // False by default, so a test sees the path taken after a failed shell call unless it sets
    // this. The address is recorded either way.
    bool shellSucceeds = false;
    std::vector<std::string> shellOpened;
    std::vector<std::string> executed;

    bool ShellOpen(const std::string& address) override {
        shellOpened.push_back(address);
        return shellSucceeds;
    }
    void WinExec(const std::string& commandLine) override { executed.push_back(commandLine); }
};

}  // namespace velkaro::test
