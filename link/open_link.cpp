#include "link/open_link.h"

#include <algorithm>
#include <array>

namespace velkaro {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Every byte of the prefix is ASCII, so a match never runs into a
    // double-byte character, whose trail byte might look like a letter.
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [&](char p, char t) { return lower(p) == lower(t); });
}

}  // namespace

bool IsWebAddress(std::string_view caption) {
    constexpr std::array<std::string_view, 2> schemes{"http://", "https://"};
    return std::any_of(schemes.begin(), schemes.end(),
                       [&](std::string_view scheme) { return StartsWithIgnoringCase(caption, scheme); });
}

void OpenLink(LinkPlatform& platform, const std::string& caption) {
    if (IsWebAddress(caption))
        platform.OpenWebLink(caption);
    else
        platform.OpenMailLink(caption);
}

}  // namespace velkaro
