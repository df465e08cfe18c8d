// The Win32 side of the links: the registry and the shell, nothing more.
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "link/link_platform.h"
#include "link/registry_access.h"
#include "link/registry_link_platform.h"

namespace velkaro {

namespace {

// These are predefined handles, so nobody has to close them.
HKEY RootKey(RegistryRoot root) {
    return root == RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT;
}

// Holds one key handle for a scope and closes it at the end. A failed open leaves it null, so
// callers test Get() before querying.
class OpenKey {
public:
    OpenKey(RegistryRoot root, const std::string& path, REGSAM access) {
        if (RegOpenKeyExA(RootKey(root), path.c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~OpenKey() {
        if (key_) RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// The whole value, whatever its size; a null name reads the default value.
std::optional<RegistryValue> QueryValue(HKEY key, const char* name) {
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer this call only reports the type and the size in bytes.
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::string data(size, '\0');
    // The value may grow between the two calls; retry once it is known.
    LONG status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    // A failed call leaves the needed size in `size`. If 10 bytes were announced and the value has
    // grown to 14, the buffer becomes 14 and the read is repeated, as often as the value keeps
    // growing.
    while (status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    }
    if (status != ERROR_SUCCESS) return std::nullopt;
    // The value may also have shrunk since its size was asked; this drops the unused tail.
    data.resize(size);
    // REG_EXPAND_SZ counts as text, but its %NAME% variables stay unexpanded.
    return RegistryValue{type == REG_SZ || type == REG_EXPAND_SZ, std::move(data)};
}

class WinRegistry : public RegistryAccess {
public:
    bool OpenOrCreateKey(RegistryRoot root, const std::string& path) override {
        HKEY key = nullptr;
        // Opens the key if it exists and creates it otherwise. The handle is closed at once, since
        // callers only learn whether this worked.
        if (RegCreateKeyExA(RootKey(root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    std::optional<RegistryValue> ReadValue(RegistryRoot root, const std::string& path,
                                           const std::string& name) override {
        const OpenKey key(root, path, KEY_ALL_ACCESS);
        if (!key.Get()) return std::nullopt;
        return QueryValue(key.Get(), name.c_str());
    }

    std::optional<RegistryValue> ReadDefaultValue(RegistryRoot root, const std::string& path) override {
        // Asking only for the query right lets this open class keys that an ordinary account may
        // not write to.
        const OpenKey key(root, path, KEY_QUERY_VALUE);
        if (!key.Get()) return std::nullopt;
        // RegQueryValueA would hide the value's type; the named-value call
        // with no name reads the same default value and tells it.
        return QueryValue(key.Get(), nullptr);
    }
};

class WinLauncher : public Launcher {
public:
    bool ShellOpen(const std::string& address) override {
        const auto result =
            reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW));
        // ShellExecute returns a number dressed as a handle: above 32 means success, while 2, for
        // example, means the file was not found.
        return static_cast<UINT_PTR>(result) > 32;
    }

    // The leading :: reaches the Win32 function; a bare WinExec would name this method.
    void WinExec(const std::string& commandLine) override { ::WinExec(commandLine.c_str(), SW_SHOW); }
};

// Owns the real registry and launcher and passes each call on to the shared link logic.
class WinLinkPlatform : public LinkPlatform {
public:
    TSettings ReadSettings() override { return links_.ReadSettings(); }
    void OpenWebLink(const std::string& address) override { links_.OpenWebLink(address); }
    void OpenMailLink(const std::string& address) override { links_.OpenMailLink(address); }

private:
    WinRegistry registry_;
    WinLauncher launcher_;
    // Must stay declared after the two members it refers to: members are built in declaration
    // order and destroyed in reverse, so both outlive it.
    RegistryLinkPlatform links_{registry_, launcher_};
};

}  // namespace

std::unique_ptr<LinkPlatform> MakeSystemLinkPlatform() {
    return std::make_unique<WinLinkPlatform>();
}

}  // namespace velkaro
