#pragma once

#include <string>

namespace velkaro {

// The browser's link colours as the registry holds them: "R,G,B" texts and
// the "yes"/other switch for underlining under the pointer. Bytes of code
// page 932, like every registry text the program reads.
struct TSettings {
    std::string AnchorColor;
    std::string AnchorColorHover;
    std::string AnchorColorVisited;
    std::string UseAnchorHoverColor;
};

inline constexpr const char* DefaultAnchorColor = "0,0,255";
inline constexpr const char* DefaultAnchorColorHover = "255,0,0";
inline constexpr const char* DefaultAnchorColorVisited = "255,0,255";
inline constexpr const char* DefaultUseAnchorHoverColor = "no";

// What a system without the browser's settings uses.
TSettings DefaultSettings();

}  // namespace velkaro
