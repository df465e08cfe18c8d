#pragma once

#include <cstddef>
#include <string_view>

#include "core/sjis.h"

// The text helpers over views, so the converter can cut a long list into
// lines and fields without copying each piece. Positions are 0-based here;
// npos means not found.
namespace velkaro::view {

std::string_view TrimSpaces(std::string_view text);
std::size_t FindBytes(std::string_view needle, std::string_view text);
std::string_view StripLeadingIdeographicSpace(std::string_view text);
std::string_view StripTrailingIdeographicSpace(std::string_view text);

}  // namespace velkaro::view
