#pragma once

#include <optional>
#include <string>

#include "link/link_settings.h"
#include "link/registry_access.h"

namespace velkaro {

inline constexpr const char* BrowserKeyPath = "Software\\Microsoft\\Internet Explorer";
inline constexpr const char* BrowserSettingsPath = "Software\\Microsoft\\Internet Explorer\\Settings";

// The four link colours under the current user's browser key, which is
// created empty when missing. A value that is missing or not text gives its
// default.
TSettings ReadSettings(RegistryAccess& registry);

// The default value of a key, as a 260-byte buffer would hold it: up to the
// first zero byte. nullopt when the key does not open, has no default value,
// holds no text, holds an empty text, or holds a text longer than 259 bytes
// (a cut-off handler name or command line must not be used).
std::optional<std::string> ReadDefaultValue(RegistryAccess& registry, RegistryRoot root, const std::string& path);

}  // namespace velkaro
