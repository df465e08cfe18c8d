/*
 * Reads registry texts through RegistryAccess and cuts them at the first zero byte. A setting that
 * cannot be read as text is replaced by its default. A key's default value gives nullopt instead,
 * so the caller decides what to do without it.
 */
#include "link/registry_reading.h"

#include <cstddef>

namespace velkaro {

namespace {

constexpr std::size_t DefaultValueBufferSize = 260;

std::string UpToFirstZero(const std::string& data) {
    // Without a zero byte find gives npos, and substr then keeps the whole text.
    return data.substr(0, data.find('\0'));
}

std::string ReadSetting(RegistryAccess& registry, const char* name, const char* fallback) {
    const auto value = registry.ReadValue(RegistryRoot::CurrentUser, BrowserSettingsPath, name);
    if (!value || !value->IsText) return fallback;
    // An empty text is returned as it is; the fallback does not replace it.
    return UpToFirstZero(value->Data);
}

}  // namespace

TSettings ReadSettings(RegistryAccess& registry) {
    // The key is only made to exist; its settings live in a subkey that is
    // never created.
    registry.OpenOrCreateKey(RegistryRoot::CurrentUser, BrowserKeyPath);
    return TSettings{
        ReadSetting(registry, "Anchor Color", DefaultAnchorColor),
        ReadSetting(registry, "Anchor Color Hover", DefaultAnchorColorHover),
        ReadSetting(registry, "Anchor Color Visited", DefaultAnchorColorVisited),
        ReadSetting(registry, "Use Anchor Hover Color", DefaultUseAnchorHoverColor),
    };
}

std::optional<std::string> ReadDefaultValue(RegistryAccess& registry, RegistryRoot root, const std::string& path) {
    const auto value = registry.ReadDefaultValue(root, path);
    if (!value || !value->IsText) return std::nullopt;
    std::string text = UpToFirstZero(value->Data);
    // 259 bytes and their terminating zero just fill the 260-byte buffer, so 260 is already too
    // long.
    if (text.empty() || text.size() >= DefaultValueBufferSize) return std::nullopt;
    return text;
}

}  // namespace velkaro
