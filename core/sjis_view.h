#pragma once

#include <cstddef>
#include <string_view>

#include "core/sjis.h"

// The text helpers over views, so the converter can cut a long list into
// lines and fields without copying each piece. Positions are 0-based here;
// npos means not found. Each is the helper of core/sjis.h named beside it,
// over a view; those helpers call these. A blank is any byte up to 0x20.
namespace velkaro::view {

namespace detail {
inline constexpr unsigned char kIdeographicSpaceLead = 0x81;
inline constexpr unsigned char kIdeographicSpaceTrail = 0x40;

inline bool StartsWithIdeographicSpace(std::string_view text) {
    return text.size() >= 2 && static_cast<unsigned char>(text[0]) == kIdeographicSpaceLead &&
           static_cast<unsigned char>(text[1]) == kIdeographicSpaceTrail;
}

// `text` ends in the bytes of an ideographic space.
std::string_view WithoutEndingIdeographicSpace(std::string_view text);
}  // namespace detail

// These are inline: the converter calls them several times for every line of
// a list.

inline std::string_view WithoutOuterSpaces(std::string_view text) {  // TrimSpaces
    std::size_t first = 0;
    while (first < text.size() && static_cast<unsigned char>(text[first]) <= 0x20) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 0x20) {
        --last;
    }
    return {text.data() + first, last - first};
}

// The 0-based offset of `needle` in `text`, or npos.
inline std::size_t OffsetOfBytes(std::string_view needle, std::string_view text) {  // FindBytes
    const std::size_t at = FindBytes(needle, text);
    return at == 0 ? std::string_view::npos : at - 1;
}

inline std::string_view WithoutLeadingIdeographicSpace(std::string_view text) {  // StripLeadingIdeographicSpace
    return detail::StartsWithIdeographicSpace(text) ? text.substr(2) : text;
}

inline std::string_view WithoutTrailingIdeographicSpace(std::string_view text) {  // StripTrailingIdeographicSpace
    if (!detail::StartsWithIdeographicSpace(text.substr(text.size() < 2 ? 0 : text.size() - 2))) return text;
    return detail::WithoutEndingIdeographicSpace(text);
}

}  // namespace velkaro::view
