#pragma once

#include <optional>
#include <string_view>

#include "link/link_settings.h"

namespace velkaro {

struct RgbColor {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// "R,G,B", three decimal numbers 0-255 with optional blanks around each;
// nullopt for anything else.
std::optional<RgbColor> ParseColor(std::string_view text);

struct LinkAppearance {
    RgbColor Color;
    bool Underline = false;

    friend bool operator==(const LinkAppearance&, const LinkAppearance&) = default;
};

// The items of a link label's right-click menu.
inline constexpr std::u16string_view kLinkOpenText = u"開く(&O)";
inline constexpr std::u16string_view kLinkCopyText = u"コピー(&C)";

// How a link is drawn. `underlined` is the label's current underline, which
// the hover state keeps unless the hover colour switch is on.
LinkAppearance AppearanceFor(const TSettings& settings, bool hover, bool underlined);

}  // namespace velkaro
