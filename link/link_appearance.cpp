/*
 * Turns "R,G,B" setting texts into colours and picks a link's colour and underline for its hover
 * state. AppearanceFor takes the text from the settings and uses the built-in default when
 * ParseColor rejects it. Nothing is kept between calls, so the caller passes the current underline
 * in.
 */
#include "link/link_appearance.h"

#include <charconv>

namespace velkaro {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> ParseComponent(std::string_view text) {
    text = TrimBlanks(text);
    // The cap applies after trimming: " 255 " passes, "0255" does not.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit without an error, so the end check is what rejects
    // "12x".
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > 255) return std::nullopt;
    return value;
}

RgbColor ColorOrDefault(const std::string& text, const char* fallback) {
    if (auto color = ParseColor(text)) return *color;
    return *ParseColor(fallback);
}

}  // namespace

std::optional<RgbColor> ParseColor(std::string_view text) {
    const auto firstComma = text.find(',');
    if (firstComma == std::string_view::npos) return std::nullopt;
    const auto secondComma = text.find(',', firstComma + 1);
    if (secondComma == std::string_view::npos) return std::nullopt;
    const auto red = ParseComponent(text.substr(0, firstComma));
    const auto green = ParseComponent(text.substr(firstComma + 1, secondComma - firstComma - 1));
    // A further comma stays in this part: "1,2,3,4" leaves "3,4", which ParseComponent rejects.
    const auto blue = ParseComponent(text.substr(secondComma + 1));
    if (!red || !green || !blue) return std::nullopt;
    return RgbColor{*red, *green, *blue};
}

LinkAppearance AppearanceFor(const TSettings& settings, bool hover, bool underlined) {
    // Only an exact "yes" counts; it removes the underline at rest and shows it under the pointer.
    const bool hoverSwitch = settings.UseAnchorHoverColor == "yes";
    if (hover) return {ColorOrDefault(settings.AnchorColorHover, DefaultAnchorColorHover), hoverSwitch || underlined};
    return {ColorOrDefault(settings.AnchorColor, DefaultAnchorColor), !hoverSwitch};
}

}  // namespace velkaro
