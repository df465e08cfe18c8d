#pragma once

#include <cstddef>
#include <string_view>

#include "core/sjis.h"

// The text helpers over views, so the converter can cut a long list into
// lines and fields without copying each piece. Positions are 0-based here;
// npos means not found. Each is the helper of core/sjis.h named beside it,
// over a view; those helpers call these.
namespace velkaro::view {

std::string_view WithoutOuterSpaces(std::string_view text);  // TrimSpaces
// The 0-based offset of `needle` in `text`, or npos.
std::size_t OffsetOfBytes(std::string_view needle, std::string_view text);  // FindBytes
std::string_view WithoutLeadingIdeographicSpace(std::string_view text);  // StripLeadingIdeographicSpace
std::string_view WithoutTrailingIdeographicSpace(std::string_view text);  // StripTrailingIdeographicSpace

}  // namespace velkaro::view
